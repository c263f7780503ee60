#pragma once
#include "platform/modules/formula/FormulaError.h"
#include "platform/modules/formula/FormulaProgram.h"
#include "platform/modules/formula/ScriptFileInfo.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The formula-language library as the program sees it: the scripts kept as
// files in the user's folder ("OFL" in the product's data folder, one folder
// level, "<name>.ofl" files in UTF-8), the selection of the script explorer,
// the script open in the editor with its syntax check, and the user-defined
// indicators the chart can draw. One instance per process; every operation
// may be called from any thread.
//
// Names the user types become file and folder names only when
// OPath::IsSafePathComponent accepts them, and every save is atomic.
class IGenericModule;
class OFLEditorWnd;
class StrategyTesterWnd;
class Wnd;
struct PriceBar;

class OFLFasade {
public:
    static OFLFasade& Instance();

    // The module the editor's ribbon tab belongs to.
    static IGenericModule* GenericModuleInterface();
    // Shows the editor's tab (the editor is the user's window now) or hides
    // it again (the editor went): UI thread only.
    static void NotifyEditorActive(bool active);

    static std::wstring GetScriptsFolder();
    // A script's name must make a safe file name and may not be a word of
    // the language, which a formula would read as that word.
    static bool IsScriptFileNameValid(const std::wstring& name);
    // Parses a script's text: false with the first error.
    static bool CheckSyntax(std::wstring_view text, FormulaError& error);

    // The script open in the editor. THIS's start value lives in the script
    // ("THIS = <number>" on a line of its own); setting it rewrites that line
    // or adds it first. 0 when the script has none or none is open.
    void SetThisStartValue(double value);
    double GetThisStartValue() const;
    bool HasActiveScript() const;
    std::wstring GetActiveScriptName() const;
    std::wstring GetActiveScriptText() const;
    void SetActiveScriptText(const std::wstring& text);
    bool IsActiveScriptModified() const;
    // Takes the new name (renaming the file) unless it is unsafe or taken.
    bool RenameActiveScript(const std::wstring& name);
    // Saves the open script, then checks it. False when it could not be
    // saved (error at line 0) or does not parse (the parser's error).
    bool SaveAndCheckActiveScript(FormulaError& error);
    // Opens the selected script in the editor.
    bool OpenSelectedScript();

    // The script explorer: one selected item, a folder or a script.
    std::vector<std::wstring> GetFolders() const;
    std::vector<std::wstring> GetScripts(const std::wstring& folder) const;
    bool SelectFolder(const std::wstring& folder);
    bool SelectScript(const std::wstring& folder, const std::wstring& name);
    bool IsFolderSelected() const;
    bool IsScriptSelected() const;
    std::wstring GetSelectedFolderName() const;
    // The selected item: its folder and script (empty for a folder).
    std::pair<std::wstring, std::wstring> GetSelection() const;
    // What the explorer starts from: with no folder yet "Moje formuły" is
    // made, and with nothing selected the first folder is selected, so a
    // new formula can be written at once.
    void PrepareExplorer();
    // "Nowy folder" (numbered when taken), selected.
    void NewFolder();
    // Removes the folder's scripts, then the folder unless files of others remain.
    void DeleteSelectedFolder();
    bool RenameSelectedFolder(const std::wstring& name);
    // "Nowa formuła" (numbered when taken) in the selected folder or the
    // selected script's folder, selected and opened.
    void NewScript();
    void DeleteSelectedScript();

    // Every script of every folder, by folder and name.
    void ForEachAvailableUDI(const std::function<void(const ScriptFileInfo&)>& callback) const;
    std::optional<ScriptFileInfo> ScriptAlias2ScriptInfo(const std::wstring& alias) const;
    // Reads and parses a script for drawing; false with the error, which is logged.
    bool LoadScript(const ScriptFileInfo& info, FormulaProgram& program, FormulaError& error) const;

    // Closes the open script and forgets the selection (at shutdown).
    void CleanupOFLLibrary();

    // The editor and strategy-tester windows: UI thread only. `parentView`
    // is the active panel view; the windows are top-level tool windows
    // owned by its top-level window.
    void ToggleIDE(Wnd* parentView);
    bool IsIDEOpended() const;
    // Opens the editor (when closed) with the script of this alias, selected.
    bool EditScript(const std::wstring& alias, Wnd* parentView);
    // Opens (or brings forward and runs again) the tester on the history the
    // source gives: the active chart's bars.
    using HistorySource = std::function<bool(std::vector<PriceBar>& bars, std::wstring& caption)>;
    void SetHistorySource(HistorySource source);
    void OpenStrategyTesterIDE(Wnd* parentView);
    OFLEditorWnd* GetEditorWnd() const;
    StrategyTesterWnd* GetStrategyTesterWnd() const;
    void CloseIDEWindows();
    // Grows with every change of the scripts' files, so windows can follow them.
    static unsigned GetScriptsChangeCount();

private:
    OFLFasade();
    ~OFLFasade();

    struct ActiveScript {
        std::wstring folder;
        std::wstring name;
        std::wstring text;
        bool modified = false;
    };

    std::optional<ScriptFileInfo> InfoOf(const std::wstring& folder, const std::wstring& name) const;
    static void NotifyScriptsChanged();

    std::unique_ptr<OFLEditorWnd> m_editor;
    std::unique_ptr<StrategyTesterWnd> m_tester;
    HistorySource m_historySource;

    mutable std::mutex m_lock;
    std::optional<ActiveScript> m_active;
    std::wstring m_selectedFolder; // the selected folder, or the selected script's folder
    std::wstring m_selectedScript; // empty when a folder is selected
};
