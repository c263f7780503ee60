/*
 * Saves a desktop in two phases so that an interrupted save can be either undone or finished. Save
 * has the new files written into a hidden staging folder (Stage), turns the folder's record into a
 * journal (Commit), then moves the files into place (Apply). The journal's write is the dividing
 * line: Recover rolls back a save that stopped before it and runs Apply again for one that stopped
 * after it. Recorded digests tell the desktop's own unchanged files from changed or foreign ones.
 * Target carries the records from step to step, and `told` collects the messages for the caller.
 */
#include "app/DesktopSave.h"

#include "platform/threading/Log.h"
#include "platform/util/FileDigest.h"
#include "platform/util/Guid.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/util/UserTrash.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kSource = L"Valmoro 4";
// The leading dot hides the staging folder; Stage adds eight characters of a new GUID to it.
constexpr const wchar_t* kStagingPrefix = L".valmoro-zapis-";

DesktopSave::StepHook& Hook()
{
    static DesktopSave::StepHook hook;
    return hook;
}

fs::path Under(const std::wstring& folder, const std::wstring& relative)
{
    return OPath::ToFsPath(folder) / OPath::ToFsPath(relative);
}

// Never follows a link: a link is what stands there.
fs::file_status StatusOf(const fs::path& path)
{
    std::error_code ec;
    return fs::symlink_status(path, ec);
}

std::wstring Reason(const std::error_code& ec)
{
    return TextHelper::FromUtf8(ec.message());
}

bool IsWritableFolder(const fs::path& folder)
{
    // Making, renaming or deleting an entry needs both the write and the search right on the
    // folder that holds it.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::wstring JoinPaths(const std::vector<std::wstring>& paths)
{
    std::wstring text;
    for (const std::wstring& path : paths)
        text += (text.empty() ? L"" : L", ") + path;
    return text;
}

// The regular files and folders under `root`, relative to it.
void Scan(const fs::path& root, const std::wstring& relative, DesktopRecord& record)
{
    std::error_code ec;
    const fs::path folder = relative.empty() ? root : root / OPath::ToFsPath(relative);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::wstring name = OPath::FromFsPath(it->path().filename());
        const std::wstring path = relative.empty() ? name : relative + L'/' + name;
        const fs::file_status status = StatusOf(it->path());
        // Links and special files fall through both tests: they are not recorded, so Apply does
        // not move them and they go with the staging folder.
        if (fs::is_directory(status)) {
            record.folders.insert(path);
            Scan(root, path, record);
        } else if (fs::is_regular_file(status))
            record.files[path] = FileDigest::Of(OPath::FromFsPath(it->path()));
    }
}

// Makes the folders of `relative` in `folder` that are missing; false when
// one of them is a file or a link (never followed out of the folder).
bool MakeRealFolders(const std::wstring& folder, const std::wstring& relative)
{
    fs::path path = OPath::ToFsPath(folder);
    // For "Ekran 1/Wykresy/W1.v4sCH" the loop checks "Ekran 1" and then "Ekran 1/Wykresy". A file
    // directly in the folder has no parent part and passes at once.
    const fs::path inner = OPath::ToFsPath(relative).parent_path();
    for (const fs::path& name : inner) {
        path /= name;
        std::error_code ec;
        if (!fs::exists(StatusOf(path)))
            fs::create_directory(path, ec);
        if (!fs::is_directory(StatusOf(path)))
            return false;
    }
    return true;
}

// The folder of a desktop saved by an older version: with its empty mark,
// or (older still) holding nothing but what its desktop names.
bool IsOlderVersionFolder(const fs::path& folder, const DesktopSave::Adopted& adopted)
{
    std::error_code ec;
    if (fs::is_regular_file(StatusOf(folder / OPath::ToFsPath(DesktopRecord::kFileName))))
        return true;
    // Only first names are compared: "Ekran 1/Wykresy/W1.v4sCH" counts as "Ekran 1".
    std::set<std::wstring> named;
    for (const auto* paths : {&adopted.files, &adopted.folders})
        for (const std::wstring& path : *paths)
            named.insert(path.substr(0, path.find(L'/')));
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (!named.contains(OPath::FromFsPath(it->path().filename())))
            return false;
    // An empty folder passes; a listing that broke off does not, because an unread entry might be
    // foreign.
    return !ec;
}

} // namespace

// What one save carries through its steps. Prepare fills `old`, Stage adds the staging name to it
// and fills `next` and `trashed`, Commit completes `next` as the journal, and Apply works from
// that.
struct DesktopSave::Target {
    std::wstring path;
    std::wstring folder;
    // What the desktop owns now; while staging, it names the staging folder.
    DesktopRecord old;
    DesktopRecord next;
    std::vector<std::wstring> trashed;

    fs::path Staging() const { return Under(folder, old.staging); }
};

void DesktopSave::SetStepHook(StepHook hook)
{
    Hook() = std::move(hook);
}

void DesktopSave::Notify(Step step)
{
    // Without a hook this does nothing. Each step is reported after its change to the disk has
    // been tried.
    if (Hook())
        Hook()(step);
}

namespace {

// Why the desktop may not be saved at `target.path`, or empty; fills what
// it owns there now (making its folder when there is none).
std::wstring Prepare(const std::wstring& path, const std::wstring& folder, const DesktopSave::Adopter& adopt,
                     DesktopRecord& owned)
{
    const fs::path file = OPath::ToFsPath(path);
    const fs::file_status fileStatus = StatusOf(file);
    // A rename onto a link would replace the link and leave its target untouched, so a link is
    // refused.
    if (fs::is_symlink(fileStatus))
        return L"plik pulpitu jest dowiązaniem symbolicznym; pulpit zapisuje się tylko jako zwykły plik";
    if (fs::exists(fileStatus) && !fs::is_regular_file(fileStatus))
        return L"w miejscu pliku pulpitu jest folder lub plik specjalny";
    // Only the desktop's own folder is made, never the one it sits in.
    if (!fs::is_directory(StatusOf(file.parent_path())))
        return L"folder " + OPath::FromFsPath(file.parent_path()) + L" nie istnieje";
    if (!IsWritableFolder(file.parent_path()))
        return L"folder " + OPath::FromFsPath(file.parent_path()) + L" jest tylko do odczytu";
    const fs::path own = OPath::ToFsPath(folder);
    const fs::file_status status = StatusOf(own);
    if (fs::is_symlink(status))
        return L"folder pulpitu " + folder +
               L" jest dowiązaniem symbolicznym; pulpit zapisuje się tylko do zwykłego folderu";
    if (fs::exists(status) && !fs::is_directory(status))
        return L"w miejscu folderu pulpitu " + folder + L" jest plik";
    if (!fs::exists(status)) {
        // A folder made just now leaves `owned` empty: the desktop owns nothing there yet.
        std::error_code ec;
        fs::create_directory(own, ec);
        return ec ? L"nie udało się utworzyć folderu " + folder + L" (" + Reason(ec) + L")" : L"";
    }
    if (!IsWritableFolder(own))
        return L"folder pulpitu " + folder + L" jest tylko do odczytu";
    if (std::optional<DesktopRecord> record = DesktopRecord::Read(folder)) {
        owned = std::move(*record);
        return {};
    }
    // Without an adopter nothing is named, so a folder that has no mark passes only when it is
    // empty.
    const DesktopSave::Adopted adopted = adopt ? adopt(path) : DesktopSave::Adopted{};
    if (!IsOlderVersionFolder(own, adopted))
        return L"folder " + folder + L" nie został zapisany przez program, a są w nim inne pliki";
    // Only what the older desktop's files name, as it is now, and the empty
    // marks the older version left in the folders it made (the record takes
    // the place of the folder's own).
    std::set<std::wstring> files = adopted.files;
    for (const std::wstring& relative : adopted.folders) {
        if (!fs::is_directory(StatusOf(Under(folder, relative))))
            continue;
        owned.folders.insert(relative);
        files.insert(relative + L'/' + DesktopRecord::kFileName);
    }
    for (const std::wstring& relative : files) {
        std::error_code ec;
        const fs::path file = Under(folder, relative);
        const bool mark = OPath::GetFileName(relative) == DesktopRecord::kFileName;
        // Under the mark's name only an empty file is taken over. The digest is taken now, so the
        // content found here is what later counts as unchanged.
        if (fs::is_regular_file(StatusOf(file)) && (!mark || fs::file_size(file, ec) == 0))
            owned.files[relative] = FileDigest::Of(OPath::FromFsPath(file));
    }
    return {};
}

// What stands where the new desktop must put a file or a folder and is not
// the old desktop's own, unchanged, to be replaced or removed: each path
// relative to the folder, an outer one before what it holds. Empty with
// `refusal` set when a folder to write into is read-only.
std::vector<std::wstring> InTheWay(const std::wstring& folder, const DesktopRecord& old, const DesktopRecord& next,
                                   std::wstring& refusal)
{
    std::vector<std::wstring> inTheWay;
    // Once an outer path is listed, what lies in it goes along to the trash. The sorted set yields
    // "Ekran 1" before "Ekran 1/Wykresy", so the outer one is listed first.
    const auto under = [&](const std::wstring& path) {
        return std::any_of(inTheWay.begin(), inTheWay.end(),
                           [&](const std::wstring& outer) { return path.starts_with(outer + L'/'); });
    };
    // Removed before the new files are placed.
    const auto goes = [&](const std::wstring& path) {
        // Such a file, standing where a folder is to be, is left to Apply, which deletes old files
        // before it makes folders.
        return !next.files.contains(path) && DesktopRecord::HoldsRecorded(folder, path, old.files);
    };
    for (const std::wstring& path : next.folders) {
        const fs::file_status status = StatusOf(Under(folder, path));
        if (under(path) || !fs::exists(status))
            continue;
        if (fs::is_directory(status)) {
            if (!IsWritableFolder(Under(folder, path)))
                refusal = L"folder " + OPath::Combine(folder, path) + L" jest tylko do odczytu";
        } else if (!goes(path))
            inTheWay.push_back(path);
    }
    // A file that holds the very bytes the new desktop writes there loses
    // nothing by being replaced.
    for (const auto& [path, digest] : next.files) {
        // Here a folder or a link is in the way whatever it holds, and so is a regular file that
        // matches neither the old digest nor the new one.
        const fs::file_status status = StatusOf(Under(folder, path));
        if (!under(path) && fs::exists(status) &&
            !(fs::is_regular_file(status) && (DesktopRecord::HoldsRecorded(folder, path, old.files) ||
                                              DesktopRecord::HoldsRecorded(folder, path, next.files))))
            inTheWay.push_back(path);
    }
    // With a refusal the list is emptied, so Stage moves nothing to the trash before it gives up.
    return refusal.empty() ? inTheWay : std::vector<std::wstring>{};
}

} // namespace

bool DesktopSave::Save(const std::wstring& path, const Writer& write, const Adopter& adopt,
                       std::vector<std::wstring>& told)
{
    // Must come before Prepare, which takes the folder's record as the desktop's present state.
    Recover(path, told);
    Target target{path, OPath::Combine(OPath::GetFolder(path), OPath::GetFileNameWithoutExtension(path)), {}, {}, {}};
    const std::wstring refusal = Prepare(path, target.folder, adopt, target.old);
    if (!refusal.empty()) {
        Log::WriteError(L"Nie zapisano pulpitu " + path + L": " + refusal, kSource, L"DesktopSave::Save", __LINE__);
        told.push_back(L"Nie zapisano pulpitu " + path + L": " + refusal + L".");
        return false;
    }
    const bool staged = Stage(target, write, told);
    // Told also when the save went no further: it stays in the trash.
    if (!target.trashed.empty())
        told.push_back(L"Zapisując pulpit " + path + L", przeniesiono do kosza to, co stało w miejscu jego plików, "
                       L"a nie było zapisane przez pulpit albo zostało zmienione po zapisie: " +
                       JoinPaths(target.trashed) + L".");
    if (!staged || !Commit(target, told))
        return false;
    // From here the save counts as done: Apply may leave moves for later, and reports that through
    // `told`, but the result stays true.
    Apply(path, target.next, told);
    return true;
}

bool DesktopSave::Stage(Target& target, const Writer& write, std::vector<std::wstring>& told)
{
    const auto refuse = [&](const std::wstring& why) {
        RollBack(target.folder, target.old);
        Log::WriteError(L"Nie zapisano pulpitu " + target.path + L": " + why, kSource, L"DesktopSave::Save", __LINE__);
        told.push_back(L"Nie zapisano pulpitu " + target.path + L": " + why + L". Poprzedni pozostał bez zmian.");
        return false;
    };
    // The record names the staging folder before it exists: whatever a
    // kill leaves of it, the next start finds by that name alone.
    std::error_code ec;
    do {
        target.old.staging = kStagingPrefix + Guid::Convert(Guid::Create()).substr(1, 8);
    } while (fs::exists(StatusOf(target.Staging())));
    if (!target.old.Write(target.folder) || !fs::create_directory(target.Staging(), ec))
        return refuse(L"nie udało się utworzyć folderu tymczasowego w " + target.folder);
    Notify(Step::Staged);
    const std::wstring name = OPath::GetFileName(target.path);
    const fs::path stagedFile = target.Staging() / OPath::ToFsPath(name);
    if (!write(OPath::FromFsPath(stagedFile)) || !fs::is_regular_file(StatusOf(stagedFile)))
        return refuse(L"nie udało się zapisać wszystkich jego plików");
    Notify(Step::Written);
    // For "X.v4s" the staged folder is "X" inside the staging folder, and scanning from there
    // gives paths as they will read in the final folder, such as "Ekran 1.v4s". The desktop file
    // lies beside "X" and is not recorded.
    Scan(target.Staging() / OPath::ToFsPath(OPath::GetFileNameWithoutExtension(name)), L"", target.next);
    std::wstring readOnly;
    // Runs only after the new desktop is fully written, so a failed write costs nothing that
    // stands in the folder.
    for (const std::wstring& path : InTheWay(target.folder, target.old, target.next, readOnly)) {
        std::wstring error;
        const std::wstring full = OPath::Combine(target.folder, path);
        if (!UserTrash::Move(full, error))
            return refuse(full + L" stoi w miejscu jego pliku i nie udało się go przenieść do kosza (" + error + L")");
        Log::WriteWarning(L"Przeniesiono do kosza " + full + L": stało w miejscu pliku pulpitu " + target.path, kSource,
                          L"DesktopSave::Save", __LINE__);
        target.trashed.push_back(full);
    }
    if (!readOnly.empty())
        return refuse(readOnly);
    Notify(Step::Trashed);
    return true;
}

bool DesktopSave::Commit(Target& target, std::vector<std::wstring>& told)
{
    DesktopRecord& next = target.next;
    next.staging = target.old.staging;
    next.committed = true;
    next.stagedDesktop = OPath::GetFileName(target.path);
    // Kept so that Apply, in this run or after a restart, still knows which old files to remove
    // and which content they should have.
    next.oldFiles = target.old.files;
    next.oldFolders = target.old.folders;
    // This one write decides the save. With the journal on disk, Recover finishes the moves;
    // without it, Recover discards the staging folder.
    if (!next.Write(target.folder)) {
        RollBack(target.folder, target.old);
        Log::WriteError(L"Nie zapisano pulpitu " + target.path + L": nie udało się zapisać rejestru jego plików",
                        kSource, L"DesktopSave::Save", __LINE__);
        told.push_back(L"Nie zapisano pulpitu " + target.path +
                       L": nie udało się zapisać rejestru jego plików. Poprzedni pozostał bez zmian.");
        return false;
    }
    Notify(Step::Committed);
    return true;
}

// Can be run again after a stop: each step first checks what is still there, so work an earlier
// run finished is passed over.
void DesktopSave::Apply(const std::wstring& path, DesktopRecord& record, std::vector<std::wstring>& told)
{
    constexpr const wchar_t* kFunction = L"DesktopSave::Apply";
    const std::wstring folder = OPath::Combine(OPath::GetFolder(path), OPath::GetFileNameWithoutExtension(path));
    const fs::path staging = Under(folder, record.staging);
    const fs::path stagedFolder = staging / OPath::ToFsPath(OPath::GetFileNameWithoutExtension(record.stagedDesktop));
    std::vector<std::wstring> left;
    bool whole = true;
    std::error_code ec;
    for (const auto& [relative, digest] : record.oldFiles) {
        // A path the new desktop also uses is skipped, because the rename below replaces it.
        if (record.files.contains(relative) || !fs::exists(StatusOf(Under(folder, relative))))
            continue;
        // Deleted only while the content still matches the record; a file changed since is left
        // and reported at the end.
        if (DesktopRecord::HoldsRecorded(folder, relative, record.oldFiles)) {
            fs::remove(Under(folder, relative), ec);
            Notify(Step::Removed);
        } else
            left.push_back(OPath::Combine(folder, relative));
    }
    // Inner folders first; only an empty one goes.
    for (auto it = record.oldFolders.rbegin(); it != record.oldFolders.rend(); ++it)
        if (!record.folders.contains(*it) && fs::is_directory(StatusOf(Under(folder, *it))))
            fs::remove(Under(folder, *it), ec);
    const auto place = [&](const fs::path& from, const fs::path& to) {
        // A file the user protected stays protected.
        const fs::file_status replaced = StatusOf(to);
        // Set on the staged file before the rename, so the file arrives with the old permissions.
        if (fs::is_regular_file(replaced))
            fs::permissions(from, replaced.permissions(), ec);
        std::error_code renamed;
        fs::rename(from, to, renamed);
        if (renamed) {
            Log::WriteError(L"Nie udało się przenieść " + OPath::FromFsPath(from) + L" do " + OPath::FromFsPath(to) +
                                L": " + Reason(renamed),
                            kSource, kFunction, __LINE__);
            whole = false;
        }
    };
    for (const auto& [relative, digest] : record.files) {
        const fs::path from = stagedFolder / OPath::ToFsPath(relative);
        // No longer in staging means an earlier run has placed it.
        if (!fs::is_regular_file(StatusOf(from)))
            continue;
        if (!MakeRealFolders(folder, relative)) {
            Log::WriteError(L"Nie przeniesiono " + OPath::FromFsPath(from) + L": w drodze do " +
                                OPath::Combine(folder, relative) + L" stoi plik lub dowiązanie",
                            kSource, kFunction, __LINE__);
            whole = false;
            continue;
        }
        place(from, Under(folder, relative));
        Notify(Step::Placed);
    }
    const fs::path stagedFile = staging / OPath::ToFsPath(record.stagedDesktop);
    if (fs::is_regular_file(StatusOf(stagedFile))) {
        place(stagedFile, OPath::ToFsPath(path));
        Notify(Step::DesktopPlaced);
    }
    if (!whole) {
        // The journal stays: the next open or save of the desktop goes on.
        told.push_back(L"Zapis pulpitu " + path + L" nie został dokończony; zostanie dokończony przy jego następnym "
                       L"otwarciu lub zapisie. Szczegóły w pliku Log.txt.");
        return;
    }
    // Staging goes before the journal is replaced. A stop between the two leaves a journal whose
    // Apply finds nothing to move and clears it; the other order could leave a staging folder that
    // no record names.
    fs::remove_all(staging, ec);
    DesktopRecord finished;
    finished.files = std::move(record.files);
    finished.folders = std::move(record.folders);
    // A fresh record drops the staging name, the commit flag and the old lists, so Recover sees
    // nothing pending.
    record = std::move(finished);
    record.Write(folder);
    Notify(Step::Finished);
    // These files are in no record any more, so later saves treat them as not the desktop's.
    if (!left.empty()) {
        Log::WriteWarning(L"Pozostawiono pliki zmienione po zapisie pulpitu " + path + L": " + JoinPaths(left), kSource,
                          kFunction, __LINE__);
        told.push_back(L"Pulpit " + path + L" już nie używa plików, które zmieniono po jego zapisie; pozostały na "
                       L"miejscu: " +
                       JoinPaths(left) + L".");
    }
}

void DesktopSave::RollBack(const std::wstring& folder, DesktopRecord& record)
{
    std::error_code ec;
    // record.staging must not be empty: Under would then give the desktop's folder itself, and
    // remove_all would delete it. The callers set or check the name first.
    fs::remove_all(Under(folder, record.staging), ec);
    record.staging.clear();
    // Written last, so that a stop in between still leaves the name for the next Recover to clear
    // up.
    record.Write(folder);
}

void DesktopSave::Recover(const std::wstring& path, std::vector<std::wstring>& told)
{
    const std::wstring folder = OPath::Combine(OPath::GetFolder(path), OPath::GetFileNameWithoutExtension(path));
    std::optional<DesktopRecord> record = DesktopRecord::Read(folder);
    if (!record || record->staging.empty())
        return;
    // Committed means the staging folder held the whole new desktop, so the save can go forward;
    // otherwise it may be incomplete and the old desktop stands.
    if (record->committed) {
        Log::WriteInfo(L"Kończenie przerwanego zapisu pulpitu " + path, kSource, L"DesktopSave::Recover", __LINE__);
        Apply(path, *record, told);
    } else {
        Log::WriteInfo(L"Usunięto pliki tymczasowe przerwanego zapisu pulpitu " + path, kSource,
                       L"DesktopSave::Recover", __LINE__);
        RollBack(folder, *record);
    }
}
