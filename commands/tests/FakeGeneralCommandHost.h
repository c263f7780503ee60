/*
 * Test doubles for the interfaces the general and display commands talk to. Actions are written as
 * text lines into a CallLog shared by reference, so one log can show the order of calls across
 * several fakes and has to outlive them. Queries answer from public fields that a test sets
 * beforehand, and they leave no line in the log. Actions mostly do not feed back into those
 * fields: a logged toggle does not change what the matching query answers.
 */
#pragma once
#include "commands/ICommandDialogs.h"
#include "commands/IDisplayOptionsModule.h"
#include "commands/IGeneralCommandHost.h"
#include "platform/core/IGenericModule.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/ui/Wnd.h"
#include "sessionstatistics/ISessionStatisticsModule.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <map>
#include <string>
#include <vector>

// Records every call as one line, in order.
struct CallLog {
    // Public so that a test can compare the whole sequence or clear it halfway through.
    std::vector<std::wstring> calls;
    void Add(const std::wstring& call) { calls.push_back(call); }
    // Matches a complete line, not a part of one: "change 2" is not found when the log holds
    // "change 2 5 255".
    bool Has(const std::wstring& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

// A module that can save and open windows, with its texts built from the name it is given. A
// module named "abc" has the extension ".v4sabc" and the filter "open abc" or "save abc", so a
// logged dialog line tells which module was asked and for which direction.
class FakeModule : public IGenericModule {
public:
    FakeModule(CallLog& log, std::wstring name) : m_log(log), m_name(std::move(name)) {}
    std::wstring GetModuleName() const override { return m_name; }
    std::wstring GetFileExtension() const override { return L".v4s" + m_name; }
    std::wstring GetSaveFileFilter(bool forOpening) const override
    {
        return (forOpening ? L"open " : L"save ") + m_name;
    }
    std::wstring GetWindowFileName(const ModuleWndBase*) const override { return L"okno"; }
    bool CanSaveWindow() const override { return canSave; }
    // Touches no file and always succeeds. A call with flags 1 and embedding logs "save <path> 1
    // embed"; without embedding the last word is left out.
    bool SaveWindowToFile(Wnd*, const std::wstring& path, int flags, bool embed) override
    {
        m_log.Add(L"save " + path + L" " + std::to_wstring(flags) + (embed ? L" embed" : L""));
        return true;
    }
    // Differs from the plain save by its "saveV5" prefix, which is how a test sees which format
    // was chosen.
    bool SaveWindowToV5File(Wnd*, const std::wstring& path, int flags, bool embed) override
    {
        m_log.Add(L"saveV5 " + path + L" " + std::to_wstring(flags) + (embed ? L" embed" : L""));
        return true;
    }
    bool OpenWindowFromFile(Wnd*, const std::wstring& path, int flag) override
    {
        // The module name is part of the line because several modules may share one log.
        m_log.Add(L"open " + m_name + L" " + path + L" " + std::to_wstring(flag));
        return true;
    }
    bool canSave = true;

private:
    CallLog& m_log;
    std::wstring m_name;
};

// A module window: a child of the panel view.
class FakeModuleWnd : public Wnd, public ModuleWndBase {
public:
    // Neither the log nor the module is owned; both have to outlive the window.
    FakeModuleWnd(CallLog& log, IGenericModule* module) : m_log(log), m_module(module) {}
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override { return m_module; }
    // The window text serves as the name, so setting the text also decides what the close line
    // says.
    std::wstring GetWindowName() const override { return GetWindowText(); }
    bool CanBeCloseOnCommand() const override { return closable; }
    bool Visible() const override { return true; }
    void ForceActivate() override {}
    bool IsPrintable() const override { return printable; }
    void PrintWindowContent() override { m_log.Add(L"print"); }
    // Just the answer to CanBeCloseOnCommand; OnClose does not look at it and closes the window
    // regardless.
    bool closable = true;
    bool printable = true;

protected:
    void OnClose() override
    {
        // Logged first, while the window and its text still exist.
        m_log.Add(L"close " + GetWindowText());
        DestroyWindow();
    }

private:
    CallLog& m_log;
    IGenericModule* m_module;
};

// Statistics module whose window state is set by the test. ToggleWindow logs the request but
// leaves `visible` and `active` as they were, so a test that needs the state after a toggle sets
// it itself.
class FakeStatistics : public ISessionStatisticsModule {
public:
    explicit FakeStatistics(CallLog& log) : m_log(log) {}
    void ToggleWindow() override { m_log.Add(L"statistics toggle"); }
    Wnd* GetWindow() const override { return window; }
    bool IsWindowVisible() const override { return visible; }
    bool IsWindowActive() const override { return active; }
    bool IsTopPaneVisible() const override { return true; }
    bool IsBottomPaneVisible() const override { return true; }
    // The pane toggles leave no line, and both panes keep answering that they are visible.
    void ToggleTopPane() override {}
    void ToggleBottomPane() override {}
    std::shared_ptr<StyleBase> DefaultStyle() const override { return nullptr; }
    void RefreshAll() override { m_log.Add(L"statistics refresh"); }
    // Not owned; null until a test supplies a window.
    Wnd* window = nullptr;
    bool visible = true;
    bool active = true;

private:
    CallLog& m_log;
};

// Display options module that logs changes without storing them. Reading a parameter after
// ChangeParam still gives the computed value below, never the one just written.
class FakeDisplay : public IDisplayOptionsModule {
public:
    explicit FakeDisplay(CallLog& log) : m_log(log) {}
    void ChangeParam(int part, int param, int value) override
    {
        m_log.Add(L"change " + std::to_wstring(part) + L" " + std::to_wstring(param) + L" " + std::to_wstring(value));
    }
    // Encodes the question in the answer: part 2, parameter 5 gives 2005. The pairs stay distinct
    // as long as parameters are from 0 to 999.
    int GetParam(int part, int param) const override { return part * 1000 + param; }
    void ApplyParams() override { m_log.Add(L"apply"); }
    void CancelParams() override { m_log.Add(L"cancel"); }
    void Restore(int part) override { m_log.Add(L"restore " + std::to_wstring(part)); }
    void RestoreAll() override { m_log.Add(L"restore all"); }
    // Gives the same id for whichever part is asked.
    int GetStyleId(int) const override { return styleId; }
    bool PreviewStyle(int, int id) override
    {
        m_log.Add(L"preview " + std::to_wstring(id));
        // Tells the caller whether the look changed; set the field to false to follow the path
        // without a redraw.
        return previewChanges;
    }
    void CancelPreviewStyle(int) override { m_log.Add(L"preview cancel"); }
    void ApplyPreviewStyle(int) override { m_log.Add(L"preview apply"); }
    std::shared_ptr<StyleBase> GetDefaultStyle(int) const override { return style; }
    void Redraw(int part) override { m_log.Add(L"redraw " + std::to_wstring(part)); }
    int styleId = 7;
    bool previewChanges = true;
    // Null until a test sets it, which stands for a module without a default style.
    std::shared_ptr<StyleBase> style;

private:
    CallLog& m_log;
};

// Answers the user's dialogs at once. The single `answer` flag decides for the file dialogs and
// the yes/no question together, so one test cannot accept a file and refuse a question without
// changing the flag in between.
class FakeDialogs : public ICommandDialogs {
public:
    explicit FakeDialogs(CallLog& log) : m_log(log) {}
    std::optional<SaveChoice> AskSaveWindowFileName(const std::wstring& fileName, const std::wstring& filter,
                                                    const std::wstring& extension) override
    {
        m_log.Add(L"ask save window " + fileName + L" [" + filter + L"] [" + extension + L"]");
        // The path carries no extension, so one that shows up in a later log line was added by the
        // command. `embed` becomes the second member of the choice.
        return answer ? std::optional<SaveChoice>({L"/d/plik", embed}) : std::nullopt;
    }
    // Takes the extension before the filter, the reverse of the save dialogs. Both are strings, so
    // swapped arguments would compile; the log prints the filter first in either case, which makes
    // a mix-up visible.
    std::optional<std::wstring> AskOpenWindowFileName(const std::wstring& extension,
                                                      const std::wstring& filter) override
    {
        m_log.Add(L"ask open window [" + filter + L"] [" + extension + L"]");
        return answer ? std::optional<std::wstring>(L"/d/okno") : std::nullopt;
    }
    std::optional<std::wstring> AskOpenDesktopFileName(const std::wstring& filter) override
    {
        m_log.Add(L"ask open desktop [" + filter + L"]");
        // Unlike the save answers, this path already has its extension, as a file picked from disk
        // would.
        return answer ? std::optional<std::wstring>(L"/d/pulpit.v4s") : std::nullopt;
    }
    std::optional<SaveChoice> AskSaveDesktopFileName(const std::wstring& filter,
                                                     const std::wstring& extension) override
    {
        m_log.Add(L"ask save desktop [" + filter + L"] [" + extension + L"]");
        return answer ? std::optional<SaveChoice>({L"/d/pulpit", embed}) : std::nullopt;
    }
    bool AskYesNo(const std::wstring& text) override
    {
        m_log.Add(L"ask " + text);
        return answer;
    }
    void RunOptionsDialog() override { m_log.Add(L"options"); }
    bool answer = true;
    bool embed = false;

private:
    CallLog& m_log;
};

// A frame where everything exists: a chart consumer, a table consumer, the
// orders sheet, the files generator, two screens and an active window.
class FakeGeneralCommandHost : public IGeneralCommandHost {
public:
    // The log is held by reference; windows, galleries and modules set later are plain pointers
    // that the test keeps alive.
    explicit FakeGeneralCommandHost(CallLog& log) : m_log(log) {}

    bool IsNewsPanelActive() const override { return news; }
    int GetPanelCount() const override { return panels; }
    // Null by default, so a test has to set a window before it reaches commands that work on the
    // active one.
    ModuleWndBase* GetActiveModuleWnd() const override { return activeWindow; }
    Wnd* GetActivePanelView() const override { return view; }
    bool HasVisibleModuleWnd() const override { return visibleWindows; }
    void UpdateRibbonContextWithoutModule() override { m_log.Add(L"context"); }
    void NotifySelectedTabChanged() override { m_log.Add(L"tab changed"); }
    // Reads no file and always returns 1.
    int LoadDesktopFile(const std::wstring& path) override
    {
        m_log.Add(L"load " + path);
        return 1;
    }
    bool SaveCurrentSession(const std::wstring& path, bool embed) override
    {
        m_log.Add(L"save desktop " + path + (embed ? L" embed" : L""));
        return true;
    }
    bool SaveDesktopToV5Format(const std::wstring& path) override
    {
        m_log.Add(L"save desktop v5 " + path);
        return true;
    }
    void CloseMainWindow() override { m_log.Add(L"close main"); }

    bool IsRibbonMinimized() const override { return minimized; }
    // Records the request without changing `minimized`, so IsRibbonMinimized keeps its earlier
    // answer.
    void SetRibbonMinimized(bool on) override { m_log.Add(on ? L"minimize" : L"expand"); }
    // Kept in a map and not in the log: the last visibility set for an id wins, and a missing id
    // means the control was never touched.
    void ShowRibbonControl(unsigned id, bool visible) override { shown[id] = visible; }
    ControlGallery* FindGallery(unsigned id) const override
    {
        const auto found = galleries.find(id);
        // An id without an entry gives null, as if the ribbon had no such gallery.
        return found == galleries.end() ? nullptr : found->second;
    }
    ApplicationThemes* GetApplicationThemes() const override { return themes; }

    int GetEditionCode() const override { return edition; }
    void RunUpdater() override { m_log.Add(L"updater"); }
    void ShowHelp() override { m_log.Add(L"help"); }
    void DiscardStyleChanges() override { m_log.Add(L"discard style"); }
    // The title is the whole record; the style passed in is ignored.
    void EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>&) override
    {
        m_log.Add(L"edit style " + title);
    }

    IGenericModule* GetSavedWindowModule(SavedWindowModule module) const override
    {
        // Uses find because operator[] would insert a null entry and cannot be called on the map
        // in a const method.
        const auto found = modules.find(module);
        return found == modules.end() ? nullptr : found->second;
    }
    void ShowNewModuleWindow(NewWindowModule module, Wnd*) override
    {
        // The enum is written as its number, so reordering its values would change the expected
        // lines.
        m_log.Add(L"new window " + std::to_wstring(static_cast<int>(module)));
    }
    void OpenNewChart(Wnd*) override { m_log.Add(L"new chart"); }
    bool HasTableConsumer() const override { return tableConsumer; }
    void ShowNewTable(Wnd*) override
    {
        // Logged before the hook runs, so the call is on record even when the hook throws.
        m_log.Add(L"new table");
        // An empty std::function tests as false; calling it without this check would itself throw.
        if (throwOnTable)
            throwOnTable();
    }
    bool HasOrdersSheetManager() const override { return true; }
    void ShowSheetWindow(Wnd*) override { m_log.Add(L"new sheet"); }
    bool IsSheetWindowVisible() const override { return true; }
    bool HasFilesGenerator() const override { return filesGenerator; }
    bool IsFilesGeneratorOpened() const override { return filesGeneratorOpen; }
    void ShowFilesGeneratorDlg(Wnd*) override { m_log.Add(L"files generator"); }
    bool HasChartConsumer() const override { return chartConsumer; }
    bool IsInspectorTurnOn() const override { return inspector; }
    void TurnOnInspector(bool on, Wnd* parent) override
    {
        // The first literal is wrapped in a wstring because two character pointers cannot be
        // joined with +. The trailing " view" tells that a parent window was passed, for example
        // "inspector on view".
        m_log.Add(std::wstring(L"inspector ") + (on ? L"on" : L"off") + (parent ? L" view" : L""));
    }
    bool InspectorCrossVisible() const override { return true; }
    void ShowHideInspectorCross() override { m_log.Add(L"cross"); }
    bool IsRulerOn() const override { return true; }
    void SwitchRuler(Wnd*) override { m_log.Add(L"ruler"); }
    void NewAlert() override { m_log.Add(L"new alert"); }
    bool IsAlertsManagerVisible() const override { return alertsManagerVisible; }
    // The requested direction is in the line itself, since `alertsManagerVisible` does not follow
    // the call.
    void ShowAlertsManager(bool show) override { m_log.Add(show ? L"alerts manager show" : L"alerts manager hide"); }
    bool IsCloudAlertDialogVisible() const override { return false; }
    void ShowCloudAlertDefinitionDialog(bool show) override { m_log.Add(show ? L"cloud show" : L"cloud hide"); }
    // Null unless a test sets it, which stands for a program without the statistics module;
    // GetSessionStatisticsDisplay works the same way with `display`.
    ISessionStatisticsModule* GetSessionStatisticsModule() const override { return statistics; }
    IDisplayOptionsModule* GetSessionStatisticsDisplay() const override { return display; }
    void ToggleFormulaEditor(Wnd*) override { m_log.Add(L"formula editor"); }
    bool IsFormulaEditorOpen() const override { return true; }
    void OpenStrategyTester(Wnd*) override { m_log.Add(L"tester"); }
    void ToggleIndicatorTests() override { m_log.Add(L"indicator tests"); }
    bool IsIndicatorTestsVisible() const override { return true; }

    bool news = false;
    int panels = 2;
    ModuleWndBase* activeWindow = nullptr;
    Wnd* view = nullptr;
    bool visibleWindows = true;
    bool minimized = false;
    // Written by ShowRibbonControl and read directly by tests.
    std::map<unsigned, bool> shown;
    std::map<unsigned, ControlGallery*> galleries;
    ApplicationThemes* themes = nullptr;
    int edition = 2;
    std::map<SavedWindowModule, IGenericModule*> modules;
    bool tableConsumer = true;
    // Lets a test make opening a table fail with an exception of its own choice.
    std::function<void()> throwOnTable;
    bool filesGenerator = true;
    bool filesGeneratorOpen = false;
    bool chartConsumer = true;
    bool inspector = false;
    bool alertsManagerVisible = false;
    ISessionStatisticsModule* statistics = nullptr;
    IDisplayOptionsModule* display = nullptr;

private:
    CallLog& m_log;
};
