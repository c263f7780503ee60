/*
 * Keeps the library of formula scripts: folders of .ofl files on disk, the selected folder and
 * script, and the one script open for editing with its unsaved text. Selecting and opening are
 * separate steps, so the open script may differ from the selected one. m_lock guards the selection
 * and the open script; methods that change the library announce it through NotifyScriptsChanged
 * after letting the lock go. Scripts for charts are read from disk and parsed anew, so edits show
 * there once saved. The last part opens and closes the editor and the strategy tester, whose
 * window objects may outlive their windows.
 */
#include "platform/modules/formula/OFLFasade.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/UpdateRibbonContext.h"
#include "platform/modules/formula/FormulaParser.h"
#include "platform/modules/formula/OFLEditorWnd.h"
#include "platform/modules/formula/OFLModule.h"
#include "platform/modules/formula/StrategyTesterWnd.h"
#include "platform/util/Number2String.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <filesystem>
#include <regex>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kSource = L"OFL";
constexpr const wchar_t* kExtension = L".ofl";
constexpr std::size_t kMaxScriptBytes = 1u << 20;
constexpr const wchar_t* kNewFolder = L"Nowy folder";
constexpr const wchar_t* kDefaultFolder = L"Moje formuły";
constexpr const wchar_t* kNewScript = L"Nowa formuła";
constexpr const wchar_t* kNewScriptText = L"// Nowa formuła\nplot: MA(C, 20)\n";

// Joins the name as it is given. Callers that take names from outside check them with
// IsSafePathComponent first, so that a name cannot lead out of the scripts folder.
std::wstring FolderPath(const std::wstring& folder)
{
    return OPath::Combine(OFLFasade::GetScriptsFolder(), folder);
}

std::wstring ScriptPath(const std::wstring& folder, const std::wstring& name)
{
    return OPath::Combine(FolderPath(folder), name + kExtension);
}

// Names in the scripts folder (sub-folders, or the scripts of a folder), sorted.
std::vector<std::wstring> List(const std::wstring& path, bool folders)
{
    std::vector<std::wstring> names;
    std::error_code error;
    // Errors go into a code instead of being thrown: a missing folder gives an empty list, and a
    // step that fails ends the loop with the names found so far.
    for (fs::directory_iterator it(OPath::ToFsPath(path), error), end; !error && it != end; it.increment(error)) {
        const fs::path& entry = it->path();
        if (folders && it->is_directory(error))
            names.push_back(OPath::FromFsPath(entry.filename()));
        else if (!folders && it->is_regular_file(error) && OPath::FromFsPath(entry.extension()) == kExtension)
            names.push_back(OPath::FromFsPath(entry.stem()));
    }
    // The directory's own order is unspecified. Sorting keeps the explorer steady and decides
    // which folder PrepareExplorer takes as the first.
    std::sort(names.begin(), names.end());
    return names;
}

bool ReadScript(const std::wstring& path, std::wstring& text)
{
    std::string bytes;
    if (!OFiles::ReadFile(path, bytes, kMaxScriptBytes))
        return false;
    text = TextHelper::FromUtf8(bytes);
    return true;
}

// `base`, or "base 2", "base 3"... whichever is free.
template <typename Taken>
std::wstring FreeName(const std::wstring& base, Taken taken)
{
    std::wstring name = base;
    for (int number = 2; taken(name); ++number)
        name = base + L" " + std::to_wstring(number);
    return name;
}

// fs::rename can replace an existing file, so callers check that the new name is free before they
// call this.
bool Rename(const std::wstring& from, const std::wstring& to)
{
    std::error_code error;
    fs::rename(OPath::ToFsPath(from), OPath::ToFsPath(to), error);
    if (error)
        PluginBase::LogError(kSource, L"Rename", __LINE__,
                             L"Nie udało się zmienić nazwy " + from + L": " + TextHelper::FromUtf8(error.message()));
    return !error;
}

// The line "THIS = <number>" of a script.
const std::wregex& ThisLine()
{
    // Matched against a whole line, in any letter case. "this = -1.5; // start" matches with
    // "-1.5" as group 1, while "THIS = C" does not. The optional \r at the end allows for CRLF
    // text, as Lines splits at \n and leaves the \r on the line.
    static const std::wregex line(L"[ \\t]*THIS[ \\t]*=[ \\t]*(-?[0-9][0-9.eE+-]*)[ \\t]*;?[ \\t]*(//.*)?\\r?",
                                  std::regex_constants::icase);
    return line;
}

// The last newline ends a line and does not start another: "a\nb\n" gives two lines, just as
// "a\nb" does.
std::vector<std::wstring> Lines(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::wistringstream stream(text);
    for (std::wstring line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Atomic, so the editor can poll it without taking the library's lock.
std::atomic<unsigned> g_scriptsChanges{0};

} // namespace

OFLFasade::OFLFasade() = default;

OFLFasade::~OFLFasade()
{
    // At exit the UI loop may be gone: windows still open are left to the process's end.
    (void)m_editor.release();
    (void)m_tester.release();
}

OFLFasade& OFLFasade::Instance()
{
    static OFLFasade instance;
    return instance;
}

std::wstring OFLFasade::GetScriptsFolder()
{
    return OPath::Combine(OPath::GetProductAppDataFolder(), L"OFL");
}

// The parsed program is thrown away; only the verdict and the error are of use here.
bool OFLFasade::CheckSyntax(std::wstring_view text, FormulaError& error)
{
    FormulaProgram program;
    return FormulaParser::Parse(text, program, error);
}

void OFLFasade::SetThisStartValue(double value)
{
    std::lock_guard lock(m_lock);
    if (!m_active)
        return;
    const std::wstring line = L"THIS = " + Number2String::ToString(value, -1);
    std::vector<std::wstring> lines = Lines(m_active->text);
    // The first THIS line is replaced as a whole, including a comment at its end. When there is
    // none, the new line goes to the top of the script.
    auto found = std::find_if(lines.begin(), lines.end(),
                              [](const std::wstring& text) { return std::regex_match(text, ThisLine()); });
    if (found != lines.end())
        *found = line;
    else
        lines.insert(lines.begin(), line);
    // Each line gets a newline back, so the text ends with one even if it did not before. The
    // change stays in memory, marked as modified, until the script is saved.
    std::wstring text;
    for (const std::wstring& each : lines)
        text += each + L"\n";
    m_active->text = text;
    m_active->modified = true;
}

double OFLFasade::GetThisStartValue() const
{
    std::lock_guard lock(m_lock);
    if (!m_active)
        return 0.0;
    std::wsmatch match;
    for (const std::wstring& line : Lines(m_active->text))
        if (std::regex_match(line, match, ThisLine())) {
            const std::string number = TextHelper::ToUtf8(match[1].str());
            double value = 0.0;
            // from_chars reads a point as the decimal sign whatever the locale. A number out of
            // range, such as 1e999, leaves the value at 0. The first matching line counts, the
            // same one that SetThisStartValue replaces.
            std::from_chars(number.data(), number.data() + number.size(), value);
            return value;
        }
    return 0.0;
}

bool OFLFasade::HasActiveScript() const
{
    std::lock_guard lock(m_lock);
    return m_active.has_value();
}

std::wstring OFLFasade::GetActiveScriptName() const
{
    std::lock_guard lock(m_lock);
    return m_active ? m_active->name : std::wstring();
}

std::wstring OFLFasade::GetActiveScriptText() const
{
    std::lock_guard lock(m_lock);
    return m_active ? m_active->text : std::wstring();
}

void OFLFasade::SetActiveScriptText(const std::wstring& text)
{
    std::lock_guard lock(m_lock);
    // Equal text is ignored, so the script is not marked as modified when the editor hands back
    // what it was given.
    if (m_active && m_active->text != text) {
        m_active->text = text;
        m_active->modified = true;
    }
}

bool OFLFasade::IsActiveScriptModified() const
{
    std::lock_guard lock(m_lock);
    return m_active && m_active->modified;
}

// Besides being usable as a file name, the name must not be a word of the language: RSI is refused
// in any letter case.
bool OFLFasade::IsScriptFileNameValid(const std::wstring& name)
{
    return OPath::IsSafePathComponent(name, kExtension) && !FormulaParser::IsReservedName(name);
}

bool OFLFasade::RenameActiveScript(const std::wstring& name)
{
    {
        // The lock covers just this block. The change is announced after it, so that a listener
        // calling back into the library does not find the lock held.
        std::lock_guard lock(m_lock);
        if (!m_active)
            return false;
        if (name == m_active->name)
            return true;
        if (!IsScriptFileNameValid(name))
            return false;
        const std::wstring from = ScriptPath(m_active->folder, m_active->name);
        const std::wstring to = ScriptPath(m_active->folder, name);
        // A taken name is refused. If the script's own file is gone from disk there is nothing to
        // move, so only the name changes and the next save creates the file.
        if (OFiles::FileExists(to) || (OFiles::FileExists(from) && !Rename(from, to)))
            return false;
        // Compared while m_active still has the old name; after the assignment below the selection
        // would no longer match.
        if (m_selectedFolder == m_active->folder && m_selectedScript == m_active->name)
            m_selectedScript = name;
        m_active->name = name;
    }
    NotifyScriptsChanged();
    return true;
}

bool OFLFasade::SaveAndCheckActiveScript(FormulaError& error)
{
    std::wstring text;
    {
        std::lock_guard lock(m_lock);
        if (!m_active) {
            error = FormulaError{0, 0, L"Żadna formuła nie jest otwarta"};
            return false;
        }
        const std::wstring path = ScriptPath(m_active->folder, m_active->name);
        if (!OFiles::CreateFolders(FolderPath(m_active->folder)) ||
            !OFiles::WriteFileAtomic(path, TextHelper::ToUtf8(m_active->text))) {
            error = FormulaError{0, 0, L"Nie udało się zapisać formuły " + m_active->name};
            PluginBase::LogError(kSource, L"SaveAndCheckActiveScript", __LINE__, error.message + L": " + path);
            return false;
        }
        // The flag tells whether the text is on disk, not whether it parses. A script with a
        // syntax error is saved too, and the result is then false with the error's position.
        m_active->modified = false;
        // A copy, so that parsing runs without the lock.
        text = m_active->text;
    }
    NotifyScriptsChanged();
    return CheckSyntax(text, error);
}

bool OFLFasade::OpenSelectedScript()
{
    std::lock_guard lock(m_lock);
    // Read into a local first, so a failed read leaves the open script as it was. A successful one
    // replaces it together with its unsaved edits, which is why the editor's OnExplorerSelection
    // saves before it comes here.
    ActiveScript script{m_selectedFolder, m_selectedScript, {}, false};
    if (m_selectedScript.empty() || !ReadScript(ScriptPath(script.folder, script.name), script.text))
        return false;
    m_active = std::move(script);
    return true;
}

std::vector<std::wstring> OFLFasade::GetFolders() const
{
    return List(GetScriptsFolder(), true);
}

std::vector<std::wstring> OFLFasade::GetScripts(const std::wstring& folder) const
{
    if (!OPath::IsSafePathComponent(folder))
        return {};
    return List(FolderPath(folder), false);
}

bool OFLFasade::SelectFolder(const std::wstring& folder)
{
    if (!OPath::IsSafePathComponent(folder) || !OFiles::FolderExists(FolderPath(folder)))
        return false;
    std::lock_guard lock(m_lock);
    m_selectedFolder = folder;
    // An empty script name next to a folder name is what marks a folder as selected. The open
    // script is not touched.
    m_selectedScript.clear();
    return true;
}

// Only moves the selection; OpenSelectedScript has to follow to load the text.
bool OFLFasade::SelectScript(const std::wstring& folder, const std::wstring& name)
{
    if (!OPath::IsSafePathComponent(folder) || !OPath::IsSafePathComponent(name, kExtension) ||
        !OFiles::FileExists(ScriptPath(folder, name)))
        return false;
    std::lock_guard lock(m_lock);
    m_selectedFolder = folder;
    m_selectedScript = name;
    return true;
}

bool OFLFasade::IsFolderSelected() const
{
    std::lock_guard lock(m_lock);
    // The disk is asked as well, so a folder removed from outside no longer counts as selected and
    // its menu entries turn gray.
    return !m_selectedFolder.empty() && m_selectedScript.empty() && OFiles::FolderExists(FolderPath(m_selectedFolder));
}

bool OFLFasade::IsScriptSelected() const
{
    std::lock_guard lock(m_lock);
    return !m_selectedScript.empty() && OFiles::FileExists(ScriptPath(m_selectedFolder, m_selectedScript));
}

std::wstring OFLFasade::GetSelectedFolderName() const
{
    std::lock_guard lock(m_lock);
    return m_selectedScript.empty() ? m_selectedFolder : std::wstring();
}

std::pair<std::wstring, std::wstring> OFLFasade::GetSelection() const
{
    std::lock_guard lock(m_lock);
    // Both names are copied under one lock, so they belong to the same selection.
    return {m_selectedFolder, m_selectedScript};
}

void OFLFasade::PrepareExplorer()
{
    std::vector<std::wstring> folders = GetFolders();
    // With no folders yet, as on a first start, a default one is created so that new scripts have
    // a place to go.
    if (folders.empty()) {
        if (!OFiles::CreateFolders(FolderPath(kDefaultFolder))) {
            PluginBase::LogError(kSource, L"PrepareExplorer", __LINE__,
                                 L"Nie udało się utworzyć folderu " + FolderPath(kDefaultFolder));
            return;
        }
        folders.push_back(kDefaultFolder);
        NotifyScriptsChanged();
    }
    std::lock_guard lock(m_lock);
    // A selection that still exists is kept, so opening the editor for a given script does not
    // lose it.
    if (m_selectedFolder.empty() || !OFiles::FolderExists(FolderPath(m_selectedFolder))) {
        m_selectedFolder = folders.front();
        m_selectedScript.clear();
    }
}

void OFLFasade::NewFolder()
{
    {
        std::lock_guard lock(m_lock);
        // The free name is found and the folder created under the same lock, so two calls cannot
        // settle on one name.
        const std::wstring name =
            FreeName(kNewFolder, [](const std::wstring& each) { return OFiles::FolderExists(FolderPath(each)); });
        if (!OFiles::CreateFolders(FolderPath(name))) {
            PluginBase::LogError(kSource, L"NewFolder", __LINE__, L"Nie udało się utworzyć folderu " + FolderPath(name));
            return;
        }
        m_selectedFolder = name;
        m_selectedScript.clear();
    }
    NotifyScriptsChanged();
}

void OFLFasade::DeleteSelectedFolder()
{
    {
        std::lock_guard lock(m_lock);
        // A selected script means that the folder is just its container, so nothing is deleted.
        if (m_selectedFolder.empty() || !m_selectedScript.empty())
            return;
        const std::wstring folder = FolderPath(m_selectedFolder);
        for (const std::wstring& name : List(folder, false))
            OFiles::DeleteFile(ScriptPath(m_selectedFolder, name));
        std::error_code error;
        // fs::remove takes away only an empty folder. If other files are left the folder stays on
        // disk and in the list, though its scripts are gone.
        if (!fs::remove(OPath::ToFsPath(folder), error))
            PluginBase::LogWarning(kSource, L"DeleteSelectedFolder", __LINE__,
                                   L"Folder " + folder + L" zawiera inne pliki niż formuły i pozostaje na dysku");
        // Done before the selection is cleared, as the comparison needs it. Unsaved text of an
        // open script in this folder goes too.
        if (m_active && m_active->folder == m_selectedFolder)
            m_active.reset();
        m_selectedFolder.clear();
    }
    NotifyScriptsChanged();
}

bool OFLFasade::RenameSelectedFolder(const std::wstring& name)
{
    {
        std::lock_guard lock(m_lock);
        if (m_selectedFolder.empty() || !m_selectedScript.empty())
            return false;
        if (name == m_selectedFolder)
            return true;
        if (!OPath::IsSafePathComponent(name) || OFiles::FolderExists(FolderPath(name)) ||
            !Rename(FolderPath(m_selectedFolder), FolderPath(name)))
            return false;
        // The open script has to follow the folder; with the old name its next save would create
        // the old folder again.
        if (m_active && m_active->folder == m_selectedFolder)
            m_active->folder = name;
        m_selectedFolder = name;
    }
    NotifyScriptsChanged();
    return true;
}

void OFLFasade::NewScript()
{
    {
        std::lock_guard lock(m_lock);
        if (m_selectedFolder.empty())
            return;
        const std::wstring folder = m_selectedFolder;
        const std::wstring name = FreeName(
            kNewScript, [&folder](const std::wstring& each) { return OFiles::FileExists(ScriptPath(folder, each)); });
        // The file is written before the state changes, so after a failure the selection and the
        // open script are as they were.
        if (!OFiles::CreateFolders(FolderPath(folder)) ||
            !OFiles::WriteFileAtomic(ScriptPath(folder, name), TextHelper::ToUtf8(kNewScriptText))) {
            PluginBase::LogError(kSource, L"NewScript", __LINE__, L"Nie udało się utworzyć formuły w " + folder);
            return;
        }
        m_selectedScript = name;
        // The new script becomes both the selected and the open one. It starts unmodified, because
        // this same text has just been written to disk.
        m_active = ActiveScript{folder, name, kNewScriptText, false};
    }
    NotifyScriptsChanged();
}

void OFLFasade::DeleteSelectedScript()
{
    {
        std::lock_guard lock(m_lock);
        if (m_selectedScript.empty())
            return;
        OFiles::DeleteFile(ScriptPath(m_selectedFolder, m_selectedScript));
        // A different open script stays open. The comparison must come before the name is cleared;
        // after that the folder itself is what is selected.
        if (m_active && m_active->folder == m_selectedFolder && m_active->name == m_selectedScript)
            m_active.reset();
        m_selectedScript.clear();
    }
    NotifyScriptsChanged();
}

// Reads and parses each script on every call. Unreadable files are skipped, while scripts with a
// syntax error are still passed on, with drawable false. The lock is not held during the callback.
void OFLFasade::ForEachAvailableUDI(const std::function<void(const ScriptFileInfo&)>& callback) const
{
    for (const std::wstring& folder : GetFolders())
        for (const std::wstring& name : GetScripts(folder))
            if (auto info = InfoOf(folder, name))
                callback(*info);
}

std::optional<ScriptFileInfo> OFLFasade::ScriptAlias2ScriptInfo(const std::wstring& alias) const
{
    // The alias is split at the first slash: "Moje formuły/Trend" gives the folder "Moje formuły"
    // and the name "Trend". An alias without a slash names no script.
    const std::size_t slash = alias.find(L'/');
    if (slash == std::wstring::npos)
        return std::nullopt;
    const std::wstring folder = alias.substr(0, slash);
    const std::wstring name = alias.substr(slash + 1);
    if (!OPath::IsSafePathComponent(folder) || !OPath::IsSafePathComponent(name, kExtension))
        return std::nullopt;
    return InfoOf(folder, name);
}

// Reads the file, not the text in the editor, so unsaved edits have no effect. Either failure is
// logged under the script's alias and leaves its reason in the error.
bool OFLFasade::LoadScript(const ScriptFileInfo& info, FormulaProgram& program, FormulaError& error) const
{
    std::wstring text;
    if (!ReadScript(info.path, text)) {
        error = FormulaError{0, 0, L"Nie można odczytać pliku formuły"};
    } else if (FormulaParser::Parse(text, program, error)) {
        return true;
    }
    PluginBase::LogWarning(kSource, L"LoadScript", __LINE__, L"Formuła " + info.alias + L": " + error.ToString());
    return false;
}

void OFLFasade::CleanupOFLLibrary()
{
    // Windows go first, since their handlers still read the library's state. The files on disk are
    // not touched.
    CloseIDEWindows();
    std::lock_guard lock(m_lock);
    m_active.reset();
    m_selectedFolder.clear();
    m_selectedScript.clear();
}

std::optional<ScriptFileInfo> OFLFasade::InfoOf(const std::wstring& folder, const std::wstring& name) const
{
    ScriptFileInfo info{folder + L"/" + name, folder, name, ScriptPath(folder, name), false};
    std::wstring text;
    if (!ReadScript(info.path, text))
        return std::nullopt;
    FormulaProgram program;
    FormulaError error;
    // A script that does not parse still gets its info and just counts as not drawable; an empty
    // result means that the file could not be read.
    info.drawable = FormulaParser::Parse(text, program, error) && program.IsDrawable();
    return info;
}

unsigned OFLFasade::GetScriptsChangeCount() { return g_scriptsChanges.load(); }

void OFLFasade::NotifyScriptsChanged()
{
    // Counted before the gallery is refreshed, and also when there is no mediator, so the editor's
    // timer notices the change either way.
    ++g_scriptsChanges;
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->RefreshUdiGallery();
}

namespace {
Wnd* OwnerOf(Wnd* parentView) { return parentView ? parentView->GetTopLevelParent() : nullptr; }

template <class Window>
bool IsOpen(const std::unique_ptr<Window>& window)
{
    // Both tests are needed: when the user closes a window its object is still held here, but its
    // handle is no longer a window.
    return window && Wnd::IsWindow(window->GetSafeHwnd());
}
} // namespace

IGenericModule* OFLFasade::GenericModuleInterface()
{
    static OFLModule module;
    return &module;
}

void OFLFasade::NotifyEditorActive(bool active)
{
    // Without a module the frame falls back to the active module window's tabs.
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->UpdateRibbonContext(true, active ? UpdateRibbonContext(GenericModuleInterface(), false, L"OFL")
                                                   : UpdateRibbonContext(nullptr, false));
}

void OFLFasade::ToggleIDE(Wnd* parentView)
{
    if (IsIDEOpended()) {
        // Destroyed while the object is whole, so that its own OnDestroy runs and gives the ribbon
        // back; from the base destructor the override would no longer be reached.
        m_editor->DestroyWindow();
        m_editor.reset();
        return;
    }
    // This also replaces the object of an editor that the user closed. Without a parent the room
    // is empty and the editor takes its default place.
    m_editor = std::make_unique<OFLEditorWnd>();
    // Over the panel, below the ribbon.
    if (!m_editor->CreateEditor(OwnerOf(parentView), parentView ? parentView->GetWindowRect() : CRect{})) {
        PluginBase::LogError(kSource, L"ToggleIDE", __LINE__, L"Nie udało się otworzyć edytora formuł");
        m_editor.reset();
    }
}

bool OFLFasade::IsIDEOpended() const { return IsOpen(m_editor); }

bool OFLFasade::EditScript(const std::wstring& alias, Wnd* parentView)
{
    const std::optional<ScriptFileInfo> info = ScriptAlias2ScriptInfo(alias);
    if (!info || !SelectScript(info->folder, info->name) || !OpenSelectedScript()) {
        PluginBase::LogWarning(kSource, L"EditScript", __LINE__, L"Formuła \"" + alias + L"\" nie istnieje");
        return false;
    }
    // The script is already open in the library at this point. A new editor shows it as part of
    // its creation, while one that is open has to be told to reload.
    if (!IsIDEOpended())
        ToggleIDE(parentView);
    else
        m_editor->Reload();
    return IsIDEOpended();
}

void OFLFasade::SetHistorySource(HistorySource source) { m_historySource = std::move(source); }

void OFLFasade::OpenStrategyTesterIDE(Wnd* parentView)
{
    // Unlike the editor this is no toggle: an open tester runs again and is shown.
    if (IsOpen(m_tester)) {
        m_tester->Run();
        m_tester->ShowWindow(SW_SHOW);
        return;
    }
    m_tester = std::make_unique<StrategyTesterWnd>();
    if (!m_tester->CreateTester(OwnerOf(parentView), m_historySource)) {
        PluginBase::LogError(kSource, L"OpenStrategyTesterIDE", __LINE__, L"Nie udało się otworzyć testera strategii");
        m_tester.reset();
    }
}

OFLEditorWnd* OFLFasade::GetEditorWnd() const { return IsOpen(m_editor) ? m_editor.get() : nullptr; }

StrategyTesterWnd* OFLFasade::GetStrategyTesterWnd() const { return IsOpen(m_tester) ? m_tester.get() : nullptr; }

// Either pointer may be null, when that window was not opened. Both windows are destroyed before
// the objects are released.
void OFLFasade::CloseIDEWindows()
{
    for (Wnd* window : {static_cast<Wnd*>(m_editor.get()), static_cast<Wnd*>(m_tester.get())})
        if (window)
            window->DestroyWindow();
    m_editor.reset();
    m_tester.reset();
}
