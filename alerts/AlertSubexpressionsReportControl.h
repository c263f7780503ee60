#pragma once
#include "platform/kit/ReportControl.h"
#include "platform/ui/IToolTipSource.h"

#include <functional>
#include <memory>
#include <vector>

class AlertDefinitionModel;
class AlertExprArgDesc;
class AlertOperatorComboBox;

// The expression rows of one alert side: the left operand, the operator,
// the right operand (an argument or a typed number) and the remove button,
// shown from the definition model and changed through it. By keys: Up and
// Down choose a row, a number typed (or F2) edits its value, Delete removes
// it. Tab goes through the rows as they read, each row's operator box, then
// its value (the rows with the row chosen; a value being typed is kept),
// and on out of the rows; Shift+Tab the other way. UI thread only.
class AlertSubexpressionsReportControl : public ReportControl, public IToolTipSource {
public:
    static constexpr int kRowHeight = 34;
    // Control ids of the rows' operator boxes, from the first row on.
    static constexpr unsigned kFirstOperatorBoxId = 2000;
    enum EColumn { LeftName = 0, LeftValue = 1, Operator = 2, RightName = 3, RightValue = 4, Remove = 5 };

    // `changed` runs after each change of the rows (counts, arguments).
    AlertSubexpressionsReportControl(AlertDefinitionModel& model, int side, std::function<void()> changed);
    ~AlertSubexpressionsReportControl() override;

    // Columns fitted to the control's width.
    void Initialize();
    // An argument dropped at a point of the control (client coordinates):
    // on an operand it takes its place; refused elsewhere or when invalid.
    bool DropArgumentAt(CPoint point, const AlertExprArgDesc& argument);
    void AddExpressionRow();
    // A name cell asks for a dragged series, a value cell for a number typed
    // or a dragged series.
    std::wstring GetToolTipText(CPoint point, CRect& area) const override;
    // The operator box over a row's operator cell; null before it is placed.
    AlertOperatorComboBox* GetOperatorBox(int row) const;
    // Tab comes in at the first row's operator box, Shift+Tab at the last
    // row's value.
    Wnd* GetTabEntry(bool backwards) override;

protected:
    int GetRowCount() const override;
    int GetRowHeight(int row) const override;
    void DrawRow(Graphics& dc, int row, const CRect& rect) override;
    void OnItemClick(int row, int column, CPoint point) override;
    bool IsItemEditable(int row, int column) const override;
    std::wstring GetEditText(int row, int column) const override;
    void OnEditDone(int row, int column, const std::wstring& text) override;
    void OnBeginChange() override;
    void PlaceCellWindows() override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    unsigned OnGetDlgCode() override;
    void OnSetFocus(Wnd* other) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    bool PreTranslateMessage(Msg& message) override;

private:
    void DrawOperand(Graphics& dc, const CRect& rect, const std::wstring& name, const std::wstring& value,
                     bool placeholder, bool invalid);
    void ShowOperatorMenu(int row, CPoint point);
    void SetOperator(int row, unsigned op);
    // The row the keys act on, the first when none is chosen; -1 without rows.
    int KeyRow();
    // Tab (Shift+Tab) from `window`, one of the rows' places: on to the
    // next place and true, or false past the first or last, where the
    // window's own order goes on from the rows.
    bool MoveByTab(const Wnd* window, bool backwards);
    // Place 2 × row is the row's operator box, 2 × row + 1 its value.
    void ShowPlace(int place);

    AlertDefinitionModel& m_model;
    int m_side;
    std::function<void()> m_changed;
    std::vector<std::unique_ptr<AlertOperatorComboBox>> m_operatorBoxes;
};
