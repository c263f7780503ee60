/*
 * Holds the named styles by id, finds them by id, GUID or name, and keeps them in a folder with
 * one file per style. Loading takes two passes: the first makes and registers the styles, the
 * second reads their stored forms again so references resolve. Saving builds a whole folder beside
 * the live one, marks it complete and swaps it in by renaming; the next save or user load finishes
 * or drops an interrupted one. Load the installed folder before the user's, whose files then
 * overlay installed styles of the same GUID.
 */
#include "platform/core/StylesContainer.h"

#include "platform/core/Settings.h"
#include "platform/core/SettingsFile.h"
#include "platform/threading/Log.h"
#include "platform/util/Guid.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <filesystem>

namespace {

const wchar_t kSource[] = L"ValmoroCore";

// Undo keys of own styles: below every style id.
constexpr int kOwnUndoKeyBase = -1000;

// `listed` tells a folder that cannot be opened from an empty one. Sorting fixes the read order,
// which decides which of two files claiming the same id keeps it.
std::vector<std::wstring> ListStyleFiles(const std::wstring& folder, bool& listed)
{
    std::vector<std::wstring> files;
    std::error_code ec;
    listed = false;
    std::filesystem::directory_iterator it(OPath::ToFsPath(folder), ec);
    if (ec)
        return files;
    listed = true;
    for (const auto& entry : it) {
        const std::wstring path = OPath::FromFsPath(entry.path());
        if (entry.is_regular_file(ec) && OPath::GetExtension(path) == StylesContainer::kFileExtension)
            files.push_back(path);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Returns where the file now lies: the new path, or the old one when the rename failed. LoadStyles
// passes it on through `setAside`.
std::wstring SetAside(const std::wstring& path, const std::wstring& why)
{
    const std::wstring kept = path + StylesContainer::kBrokenEnding;
    std::error_code ec;
    std::filesystem::rename(OPath::ToFsPath(path), OPath::ToFsPath(kept), ec);
    const std::wstring text = L"Nie udało się odczytać pliku stylu " + path + L" (" + why + L"). " +
                              (ec ? L"Nie udało się go odłożyć" : L"Odłożono go jako " + kept) +
                              L"; obowiązują ustawienia domyślne stylu.";
    Log::WriteError(text, kSource, L"StylesContainer::LoadStyles", __LINE__);
    return ec ? path : kept;
}

namespace fs = std::filesystem;

// Marks a staged set of style files as whole.
constexpr wchar_t kCompleteMark[] = L".complete";

// A sibling of the live folder, "styles" giving "styles.new", so the swap can be done by renaming
// instead of copying files.
fs::path StagingFolder(const fs::path& live)
{
    return fs::path(live.native() + ".new");
}

fs::path OldFolder(const fs::path& live)
{
    return fs::path(live.native() + ".old");
}

std::function<bool(StylesContainer::SaveStep)>& SaveStepHook()
{
    static std::function<bool(StylesContainer::SaveStep)> hook;
    return hook;
}

// Without a hook each step passes; a hook that answers false stops the save at that step.
bool SaveStepAllowed(StylesContainer::SaveStep step)
{
    return !SaveStepHook() || SaveStepHook()(step);
}

// The complete staged folder takes the live one's place; the old set goes
// last, so at every moment one whole set is there to be found.
bool SwapInStagedFolder(const fs::path& live)
{
    const fs::path staging = StagingFolder(live);
    const fs::path old = OldFolder(live);
    std::error_code ec;
    fs::remove_all(old, ec);
    // The live folder may be missing when an earlier swap stopped between its two renames; the
    // staged set then just moves in.
    if (fs::exists(live, ec)) {
        if (!SaveStepAllowed(StylesContainer::SaveStep::OldMovedAside))
            return false;
        fs::rename(live, old, ec);
        if (ec)
            return false;
    }
    if (!SaveStepAllowed(StylesContainer::SaveStep::NewInPlace))
        return false;
    fs::rename(staging, live, ec);
    if (ec) {
        // Puts the old set back. The staged folder keeps its mark, so the next
        // CompleteInterruptedSave tries the swap again.
        fs::rename(old, live, ec);
        return false;
    }
    // The new set is already live here, so a failure to clear up does not fail the save.
    fs::remove(live / kCompleteMark, ec);
    fs::remove_all(old, ec);
    return true;
}

// A null GUID counts as none, so a style that carries one is given a new GUID.
bool IsValidGuid(const std::wstring& text)
{
    Guid guid;
    return Guid::Convert(text, guid) && !guid.IsNull();
}

} // namespace

StylesContainer& StylesContainer::Instance()
{
    static StylesContainer container;
    return container;
}

int StylesContainer::AddStyle(const std::shared_ptr<StyleBase>& style)
{
    if (!style)
        return 0;
    // Adding the same object again returns the id it already has and changes nothing.
    for (const auto& [id, entry] : m_styles)
        if (entry.style == style)
            return id;
    // One above the highest id in use, so gaps stay empty: with 1, 4 and 9 the next is 10. The
    // highest id is handed out again once its style is removed.
    const int id = m_styles.empty() ? 1 : std::max(1, m_styles.rbegin()->first + 1);
    // A style read from a file keeps its GUID unless another style has it.
    const std::wstring guid = style->m_guid;
    style->SetId(id);
    // The style is not in the map yet, so a match here can only be a different style.
    if (!IsValidGuid(guid) || FindStyle(guid) != 0)
        style->SetGuid(Guid::Convert(Guid::Create()));
    m_styles[id] = Entry{style, false, nullptr};
    return id;
}

bool StylesContainer::RemoveStyle(const std::shared_ptr<StyleBase>& style)
{
    for (auto it = m_styles.begin(); it != m_styles.end(); ++it)
        if (it->second.style == style) {
            m_styles.erase(it);
            return true;
        }
    return false;
}

// RemoveStyle does not ask this itself; a caller that must spare installed styles has to check
// first.
bool StylesContainer::CanRemoveStyle(int id) const
{
    const auto found = m_styles.find(id);
    return found != m_styles.end() && !found->second.installed;
}

// The style being named is passed over, so it may keep its own name, and so are styles of another
// kind. Without `style` the names of all kinds count.
bool StylesContainer::CheckIfNameExists(const std::wstring& name, const std::shared_ptr<StyleBase>& style,
                                        const std::wstring& reservedName) const
{
    if (SameName(name, reservedName))
        return true;
    for (const auto& [id, entry] : m_styles) {
        if (entry.style == style || (style && !entry.style->IsKindOf(style->GetType())))
            continue;
        if (SameName(entry.style->GetName(), name))
            return true;
    }
    return false;
}

bool StylesContainer::SameName(std::wstring_view a, std::wstring_view b)
{
    return TextHelper::EqualsNoCase(TextHelper::Trim(a), TextHelper::Trim(b));
}

// A null `type` accepts a style of any class; a style of the wrong kind is reported as not found.
std::shared_ptr<StyleBase> StylesContainer::FindStyle(int id, StyleType type) const
{
    const auto found = m_styles.find(id);
    if (found == m_styles.end() || (type && !found->second.style->IsKindOf(type)))
        return nullptr;
    return found->second.style;
}

// All GUIDs are tried before any name, so a style named like another's GUID cannot hide it. GUIDs
// match in any letter case, names only exactly; among equal names the lowest id wins, and 0 means
// none.
int StylesContainer::FindStyle(const std::wstring& guidOrName) const
{
    if (guidOrName.empty())
        return 0;
    for (const auto& [id, entry] : m_styles)
        if (TextHelper::EqualsNoCase(entry.style->GetGuid(), guidOrName))
            return id;
    for (const auto& [id, entry] : m_styles)
        if (entry.style->GetName() == guidOrName)
            return id;
    return 0;
}

std::wstring StylesContainer::GetStyleGuid(int id) const
{
    const auto style = FindStyle(id);
    return style ? style->GetGuid() : std::wstring();
}

std::vector<std::shared_ptr<StyleBase>> StylesContainer::GetAllStyles() const
{
    std::vector<std::shared_ptr<StyleBase>> styles;
    for (const auto& [id, entry] : m_styles)
        styles.push_back(entry.style);
    return styles;
}

std::vector<std::shared_ptr<StyleBase>> StylesContainer::GetAllStylesOfKind(StyleType type) const
{
    std::vector<std::shared_ptr<StyleBase>> styles;
    for (const auto& [id, entry] : m_styles)
        if (entry.style->IsKindOf(type))
            styles.push_back(entry.style);
    return styles;
}

// Own styles share the id -2, so they are filed by binding key instead: key 3 goes under -1003.
// try_emplace keeps the first copy, so calling again with the same point does not overwrite the
// earlier state.
void StylesContainer::CreateUndoPoint(const std::shared_ptr<StyleBase>& style, UndoPoint& point) const
{
    if (!style)
        return;
    point.try_emplace(style->GetId(), style->Copy());
    for (int key : style->GetRelatedStyleKeys()) {
        const auto related = style->GetRelatedStyle(key);
        if (related && related != style->GetOwnStyle(key))
            point.try_emplace(related->GetId(), related->Copy());
        else if (related)
            point.try_emplace(kOwnUndoKeyBase - key, related->Copy());
    }
}

void StylesContainer::RestoreFromUndoPoint(const UndoPoint& point, const std::shared_ptr<StyleBase>& style) const
{
    if (!style)
        return;
    for (const auto& [key, recorded] : point) {
        std::shared_ptr<StyleBase> target;
        // Reverses the filing of CreateUndoPoint: -1003 gives -1000 - (-1003) = 3, the binding
        // key. A named style removed in the meantime is not found and is skipped.
        if (key == style->GetId())
            target = style;
        else if (key <= kOwnUndoKeyBase)
            target = style->GetOwnStyle(kOwnUndoKeyBase - key);
        else
            target = FindStyle(key);
        if (target)
            Restore(*target, *recorded);
    }
    // The edited style last, so its bindings are the recorded ones.
    if (const auto found = point.find(style->GetId()); found != point.end())
        Restore(*style, *found->second);
}

void StylesContainer::Restore(StyleBase& target, const StyleBase& recorded)
{
    // A copy keeps the target's name; a restored style has its old one.
    target.CopyFrom(recorded);
    target.SetName(recorded.GetName());
}

// Afterwards the styles no longer share settings through their bindings: changing one named style
// does not reach those that used it.
void StylesContainer::MakeAllRelatedStylesAsOwn()
{
    for (const auto& [id, entry] : m_styles)
        entry.style->CopyRelatedStyleSettingsToOwn();
}

// Unlike MakeAllRelatedStylesAsOwn this leaves the bindings alone; only the own styles behind them
// are brought up to date.
void StylesContainer::CopyRelatedStylesToOwn()
{
    for (const auto& [id, entry] : m_styles)
        entry.style->RefreshOwnStylesFromRelated();
}

bool StylesContainer::LoadStyles(const std::wstring& folder, bool installed, std::vector<std::wstring>* setAside,
                                 std::vector<std::pair<std::wstring, std::wstring>>* unknownKind)
{
    // An installed folder is only read; finishing a save would rename and delete folders beside
    // it.
    if (!installed)
        CompleteInterruptedSave(folder);
    bool listed = false;
    const std::vector<std::wstring> files = ListStyleFiles(folder, listed);
    if (!listed)
        return false;
    std::vector<std::pair<std::shared_ptr<StyleBase>, std::shared_ptr<Settings>>> read;
    for (const std::wstring& path : files) {
        auto node = std::make_shared<Settings>();
        std::wstring error;
        if (!SettingsFile::Read(*node, path, kFileRoot, error)) {
            const std::wstring kept = SetAside(path, error);
            if (setAside)
                setAside->push_back(kept);
            continue;
        }
        const std::wstring typeName = static_cast<std::wstring>((*node)[L"StyleType"]);
        // The made style is thrown away: this only asks whether the kind is registered. It comes
        // before LoadStyle, which also gives null for an unknown kind, because such a file stays
        // where it is while an unreadable one is set aside.
        if (!StyleBase::CreateStyleFromTypeName(typeName)) {
            // A library that is not loaded now may know it next time.
            Log::WriteWarning(L"Pominięto plik stylu nieznanego rodzaju \"" + typeName + L"\": " + path, kSource,
                              L"StylesContainer::LoadStyles", __LINE__);
            if (unknownKind)
                unknownKind->emplace_back(path, typeName);
            continue;
        }
        auto style = StyleBase::LoadStyle(*node);
        if (!style) {
            const std::wstring kept = SetAside(path, L"niepoprawne wartości stylu");
            if (setAside)
                setAside->push_back(kept);
            continue;
        }
        // Only files noted here can be dropped by a later SaveStyles with `clean`. Unknown kinds
        // and files set aside never get this far.
        if (!installed)
            m_knownFiles.insert(path);
        const std::wstring guid = static_cast<std::wstring>((*node)[L"StyleGuid"]);
        const int existing = IsValidGuid(guid) ? FindStyle(guid) : 0;
        if (existing != 0) {
            // The user's copy of an installed style.
            read.emplace_back(FindStyle(existing), node);
            continue;
        }
        AddReadStyle(style, static_cast<int>((*node)[L"Id"]), installed, installed ? node : nullptr);
        read.emplace_back(style, node);
    }
    // Read again now that every style is there, so references between the
    // files find their styles whatever the order.
    for (const auto& [style, node] : read)
        style->Unserialize(*node);
    return true;
}

// Keeps the stored id when it is positive and free, since references name styles by id as well as
// by GUID. Otherwise AddStyle picks the next id: if 5 is taken and 8 is the highest, the style
// gets 9.
void StylesContainer::AddReadStyle(const std::shared_ptr<StyleBase>& style, int storedId, bool installed,
                                   std::shared_ptr<Settings> form)
{
    if (storedId > 0 && m_styles.count(storedId) == 0) {
        style->SetId(storedId);
        if (!IsValidGuid(style->GetGuid())) {
            Log::WriteWarning(L"Styl \"" + style->GetName() + L"\" bez poprawnego identyfikatora GUID dostaje nowy.",
                              kSource, L"StylesContainer::LoadStyles", __LINE__);
            style->SetGuid(Guid::Convert(Guid::Create()));
        }
        m_styles[storedId] = Entry{style, false, nullptr};
    } else {
        if (storedId > 0)
            Log::WriteWarning(L"Identyfikator stylu " + std::to_wstring(storedId) + L" jest zajęty; styl \"" +
                                  style->GetName() + L"\" dostaje nowy.",
                              kSource, L"StylesContainer::LoadStyles", __LINE__);
        style->SetId(StyleBase::OWN_STYLE_ID);
        AddStyle(style);
    }
    // Both branches have set the style's id by now, so the entry exists and this lookup does not
    // create an empty one.
    Entry& entry = m_styles[style->GetId()];
    entry.installed = installed;
    entry.installedForm = std::move(form);
}

// Used both for the file and for the comparison with installedForm, so a key added here makes
// unchanged installed styles look changed until their files hold it too.
std::shared_ptr<Settings> StylesContainer::StoredForm(const StyleBase& style)
{
    auto node = std::make_shared<Settings>();
    (*node)[L"Id"] = style.GetId();
    (*node)[L"StyleType"] = style.GetTypeName();
    style.Serialize(*node);
    return node;
}

// Named by GUID without the braces, so renaming a style does not move its file and two styles with
// one name do not collide.
std::wstring StylesContainer::FileNameFor(const StyleBase& style)
{
    std::wstring name = style.GetGuid();
    name.erase(std::remove_if(name.begin(), name.end(), [](wchar_t c) { return c == L'{' || c == L'}'; }),
               name.end());
    return name + kFileExtension;
}

bool StylesContainer::SaveStyles(const std::wstring& folder, bool clean)
{
    constexpr const wchar_t* kFunction = L"StylesContainer::SaveStyles";
    // Has to come before the staging folder is cleared: a complete set left there by an
    // interrupted save may be newer than the live one.
    CompleteInterruptedSave(folder);
    const fs::path live = OPath::ToFsPath(folder);
    const fs::path staging = StagingFolder(live);
    std::error_code ec;
    fs::remove_all(staging, ec);
    if (!OFiles::CreateFolders(folder) || !OFiles::CreateFolders(OPath::FromFsPath(staging)) || !SaveStepAllowed(SaveStep::Staged)) {
        Log::WriteError(L"Nie udało się utworzyć folderu stylów " + folder, kSource, kFunction, __LINE__);
        fs::remove_all(staging, ec);
        return false;
    }
    std::set<std::wstring> written;
    bool ok = true;
    for (const auto& [id, entry] : m_styles) {
        const auto form = StoredForm(*entry.style);
        // An installed style that still equals its installed form gets no file, so the user's
        // folder holds only what differs from the installed set.
        if (entry.installed && entry.installedForm && *form == *entry.installedForm)
            continue;
        const std::wstring name = FileNameFor(*entry.style);
        std::string bytes;
        // Everything goes to the staging folder, so stopping at the first failure leaves the live
        // files as they were.
        if (!form->SaveToUtf8(kFileRoot, bytes) ||
            !OFiles::WriteFileAtomic(OPath::FromFsPath(staging / OPath::ToFsPath(name)), bytes)) {
            Log::WriteError(L"Nie udało się zapisać stylu \"" + entry.style->GetName() + L"\" do pliku " +
                                OPath::FromFsPath(staging / OPath::ToFsPath(name)),
                            kSource, kFunction, __LINE__);
            ok = false;
            break;
        }
        // Noted by its path in the live folder, not in staging, because the loop below compares it
        // with the live files and it becomes m_knownFiles after the swap.
        written.insert(OPath::Combine(folder, name));
    }
    // Files this run did not read (styles of modules not loaded, files set
    // aside) always stay; without `clean` so do the files of removed styles.
    for (const fs::directory_entry& file : fs::directory_iterator(live, ec)) {
        const std::wstring path = OPath::FromFsPath(file.path());
        // A file written above must not be covered by its older live copy. With `clean`, a known
        // file that was not written is left out and disappears with the old folder. After a
        // failure nothing more is copied.
        if (!ok || !file.is_regular_file(ec) || written.count(path) != 0 || (clean && m_knownFiles.count(path) != 0))
            continue;
        if (!OFiles::CopyFileOver(path, OPath::FromFsPath(staging / file.path().filename()))) {
            Log::WriteError(L"Nie udało się przenieść pliku stylu " + path, kSource, kFunction, __LINE__);
            ok = false;
        }
    }
    // The mark is written after the files, so a crash before this point leaves a set that is
    // discarded, not swapped in.
    if (!ok || !SaveStepAllowed(SaveStep::Written) ||
        !OFiles::WriteFileAtomic(OPath::FromFsPath(staging / kCompleteMark), "") ||
        !SaveStepAllowed(SaveStep::Marked)) {
        fs::remove_all(staging, ec);
        return false;
    }
    // The staging folder is not removed here: it is complete, and the next load or save can still
    // put it in place.
    if (!SwapInStagedFolder(live)) {
        Log::WriteError(L"Nie udało się podmienić folderu stylów " + folder, kSource, kFunction, __LINE__);
        return false;
    }
    // Taken over only after the swap; a failed save leaves the record matching the files still in
    // the live folder.
    m_knownFiles = std::move(written);
    return true;
}

void StylesContainer::SetSaveStepHook(std::function<bool(SaveStep)> hook)
{
    SaveStepHook() = std::move(hook);
}

void StylesContainer::CompleteInterruptedSave(const std::wstring& folder)
{
    const fs::path live = OPath::ToFsPath(folder);
    const fs::path staging = StagingFolder(live);
    const fs::path old = OldFolder(live);
    std::error_code ec;
    // A marked set is carried forward, even if the live folder was already moved aside;
    // SwapInStagedFolder deals with the old folder itself.
    if (fs::exists(staging / kCompleteMark, ec)) {
        Log::WriteWarning(L"Dokończono przerwany zapis stylów w " + folder, kSource,
                          L"StylesContainer::CompleteInterruptedSave", __LINE__);
        SwapInStagedFolder(live);
        return;
    }
    // Without the mark the set may lack files, so it is dropped and the older one stays in force.
    if (fs::exists(staging, ec)) {
        Log::WriteWarning(L"Odrzucono niedokończony zapis stylów w " + folder, kSource,
                          L"StylesContainer::CompleteInterruptedSave", __LINE__);
        fs::remove_all(staging, ec);
    }
    // The new set was in place; only the old one was left to remove.
    if (fs::exists(old, ec)) {
        // With no live folder the old set is the only one left, so it is moved back instead of
        // deleted.
        if (fs::exists(live, ec))
            fs::remove_all(old, ec);
        else
            fs::rename(old, live, ec);
    }
}

void StylesContainer::Unserialize(const Settings& node)
{
    std::vector<std::pair<std::shared_ptr<StyleBase>, const Settings*>> read;
    // The iterator is only offered on a mutable node; nothing is written through it.
    SettingsIterator it = const_cast<Settings&>(node).Iterator();
    while (it.Iterate()) {
        const Settings& child = it.Current();
        auto style = StyleBase::LoadStyle(child);
        const std::wstring guid = static_cast<std::wstring>(child[L"StyleGuid"]);
        // A style whose GUID is already known is left as it is, unlike in LoadStyles, where the
        // file read later overlays it. This also drops the second of two children with one GUID.
        if (!style || (IsValidGuid(guid) && FindStyle(guid) != 0))
            continue;
        AddReadStyle(style, static_cast<int>(child[L"Id"]), false, nullptr);
        read.emplace_back(style, &child);
    }
    for (const auto& [style, child] : read)
        style->Unserialize(*child);
}

// The file record goes with the styles: if it stayed, a later save with `clean` would drop the
// files of styles that are no longer held. Styles still referenced elsewhere live on.
void StylesContainer::Release()
{
    m_styles.clear();
    m_knownFiles.clear();
}
