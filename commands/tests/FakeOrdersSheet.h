/*
 * Fakes for the orders sheet commands: a sheet window and the program around it. One object plays
 * the window, the command destination and the module's window, so calls through the first two end
 * up in one `calls` list and one set of settings. The settings are real objects, so a mode or
 * column change is seen by later queries, while the other visibility setters are merely logged.
 * The host hands out whichever sheets the test assigns and gives its prepared answers.
 */
#pragma once
#include "commands/IOrdersSheetCommandHost.h"
#include "orderssheet/IOrdersSheetCommandWindow.h"
#include "orderssheet/IOrdersSheetMenuCmdDestination.h"
#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/core/StyleTextField.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// A sheet window that writes every call the ribbon's commands make into
// `calls` and keeps real settings. Display options live in `values` by
// (option, parameter).
class FakeOrdersSheet : public IOrdersSheetCommandWindow,
                        public IOrdersSheetMenuCmdDestination,
                        public IOrdersSheetWindow {
public:
    std::vector<std::string> calls;
    OrdersSheetSettings settings;
    FocusedCell focus{3, 1, 1};
    std::map<std::pair<int, int>, int> values;
    std::shared_ptr<StyleBase> columnStyle = StyleTextField::CreateInstance();
    std::shared_ptr<StyleBase> rowStyle = StyleTextField::CreateInstance();
    std::shared_ptr<StyleBase> cellStyle = StyleTextField::CreateInstance();

    // IOrdersSheetCommandWindow
    std::shared_ptr<StyleBase> GetStyle() const override { return settings.GetStyle(); }
    int GetDisplayOptionValue(int option, int parameter) const override
    {
        const auto found = values.find({option, parameter});
        // A value that was never set reads as 0, the same as one set to 0.
        return found == values.end() ? 0 : found->second;
    }
    // Parameter comes first here but second in the getter, and both are ints. The key is turned
    // back round: a call with (5, 2, 9) logs "set 5 2 9" and is read with GetDisplayOptionValue(2,
    // 5).
    void SetDisplayOptionValue(int parameter, int option, int value) override
    {
        Log("set " + std::to_string(parameter) + " " + std::to_string(option) + " " + std::to_string(value));
        values[{option, parameter}] = value;
    }
    void ApplyStyleChange(bool) override { Log("apply"); }
    void RestoreAllDisplayParameters() override { Log("restoreAll"); }
    // Differs from the row's 8, so a test can tell which of the two styles a command asked for.
    int GetFocusedColumnStyleId() const override { return 7; }
    int GetFocusedRowStyleId() const override { return 8; }
    std::shared_ptr<StyleBase> GetFocusedColumnStyle() override { return columnStyle; }
    std::shared_ptr<StyleBase> GetFocusedRowStyle() override { return rowStyle; }
    std::shared_ptr<StyleBase> GetFocusedCellStyle() override { return cellStyle; }
    // Recorded without being applied: the focused column id stays 7 and `columnStyle` stays as it
    // was.
    void SetFocusedColumnStyle(int id, bool preview) override { Log(Styled("column", id, preview)); }
    void SetFocusedRowStyle(int id, bool preview) override { Log(Styled("row", id, preview)); }
    // Appears in the log as "rowApply", which is the text to expect in a test.
    void ResetFocusedRowStyle() override { Log("rowApply"); }
    std::wstring GetFocusedRowKey() const override { return L"K1"; }
    // Hands out the fake's own settings by reference, so what a command writes stays readable in
    // `settings`.
    OrdersSheetSettings& GetSheetSettings() override { return settings; }
    // The sheet is its own destination, which keeps menu commands in the same list and order as
    // the direct calls.
    IOrdersSheetMenuCmdDestination& GetCmdDestination() override { return *this; }
    FocusedCell GetFocusedCell() const override { return focus; }
    void RedrawAllPanes() override { Log("redraw"); }
    void UpdateRowHeights() override { Log("heights"); }

    // IOrdersSheetMenuCmdDestination: null toggles.
    void SetMode(const int* mode) override
    {
        Log(Toggle("SetMode", mode));
        auto& table = settings.GetTableSettings();
        // Mode 1 becomes 2 and other modes become 1, whatever `mode` points to; the pointer shows
        // up in the log alone.
        table.SetMode(table.GetMode() == 1 ? 2 : 1);
    }
    // Like the setters after it up to SetCursorVisibility, this leaves the settings untouched, so
    // a test checks the log line.
    void SetChartVisibility(const bool* value) override { Log(Toggle("SetChartVisibility", value)); }
    void SetColumnsLock(const bool* value) override { Log(Toggle("SetColumnsLock", value)); }
    void SetSummWndVisibility(const bool* value) override { Log(Toggle("SetSummWndVisibility", value)); }
    void SetRowCurrValueVisibility(const bool* value) override { Log(Toggle("SetRowCurrValueVisibility", value)); }
    void SetOrdersWndVisibility(const bool* value) override { Log(Toggle("SetOrdersWndVisibility", value)); }
    void SetVScrollVisibility(const bool* value) override { Log(Toggle("SetVScrollVisibility", value)); }
    void SetCursorVisibility(const bool* value) override { Log(Toggle("SetCursorVisibility", value)); }
    void SetRealBorder(int, float) override {}
    void MoveColumn(int, int) override {}
    void SetColumnVisibility(int position, bool visible) override
    {
        Log("column " + std::to_string(position) + (visible ? " shown" : " hidden"));
        auto& table = settings.GetTableSettings();
        // The position counts within the present mode's columns, so the same number can mean
        // another column after SetMode.
        table.GetColumnAt(table.GetMode(), position).SetVisible(visible);
    }

    // IOrdersSheetWindow: what the module's last-window record needs.
    WndHandle GetWindowHandle() const override { return {}; }
    int GetCurrentWindowId() const override { return 1; }
    int GetSheetNumber() const override { return 1; }
    int GetStyleId() const override { return 0; }
    OSBorderSettings GetBorderSettings() const override { return {}; }
    void PruneRowStyles(const std::set<std::wstring>&, int) override {}
    void SetInstance(OrdersSheetAssetInstance*) override {}
    void SetAlertArgument(const std::shared_ptr<AlertExprArgList>&) override {}

private:
    void Log(std::string call) { calls.push_back(std::move(call)); }
    template <class T>
    static std::string Toggle(const std::string& name, const T* value)
    {
        // Shows whether a value was passed, not which one: null gives "SetColumnsLock", while
        // pointers to true and to false both give "SetColumnsLock set".
        return value ? name + " set" : name;
    }
    static std::string Styled(const std::string& what, int id, bool preview)
    {
        // For example, id 8 previewed on a row gives "row 8 preview" and the final choice gives
        // "row 8".
        return what + " " + std::to_string(id) + (preview ? " preview" : "");
    }
};

// The program as the target sees it: which sheets there are and the user's answers.
class FakeOrdersSheetHost : public IOrdersSheetCommandHost {
public:
    // Neither sheet is owned. They are separate so that a test can offer one without the other;
    // null means there is none.
    IOrdersSheetCommandWindow* managerSheet = nullptr;
    IOrdersSheetCommandWindow* activeSheet = nullptr;
    std::shared_ptr<StyleBase> defaultStyle;
    bool answerYes = true;
    // Empty by default, which stands for the user leaving the colour dialog without a choice.
    std::optional<COLORREF> colour;
    std::vector<std::wstring> questions;
    std::vector<std::wstring> edited;

    IOrdersSheetCommandWindow* GetManagerSheet() const override { return managerSheet; }
    IOrdersSheetCommandWindow* GetActiveSheet() const override { return activeSheet; }
    std::shared_ptr<StyleBase> GetDefaultSheetStyle() const override { return defaultStyle; }
    bool AskYesNo(const std::wstring& caption, const std::wstring& text) override
    {
        // Caption and text are joined with a bar, so one comparison covers both.
        questions.push_back(caption + L"|" + text);
        return answerYes;
    }
    std::optional<COLORREF> ChooseColour(COLORREF) override { return colour; }
    // Keeps the title and ignores the style.
    void EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>&) override { edited.push_back(title); }
};
