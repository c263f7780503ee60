#pragma once
#include "platform/ui/Wnd.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class InplaceEdit;

// The kit's report control as a plain owner-drawn list: columns of fixed
// widths (a hidden column takes no room), rows of the owner's height, group
// rows that expand and collapse, rows that host a child window over their
// whole width, cells the user edits in place (what the text validator
// refuses cannot be typed) and cells that act on a click, like buttons.
// The owner answers through the virtual operations. UI thread only.
class ReportControl : public Wnd {
public:
    struct Column {
        int width = 0;
        bool visible = true;
    };
    struct Hit {
        int row = -1;
        int column = -1;
        bool operator==(const Hit&) const = default;
    };

    ReportControl();
    ~ReportControl() override;

    void SetColumns(std::vector<Column> columns) { m_columns = std::move(columns); }
    const std::vector<Column>& GetColumns() const { return m_columns; }
    // Rebuilds the rows' places after the owner's rows changed.
    void Populate();
    // Every row's height together.
    int GetTotalRowsHeight() const;
    Hit HitTest(CPoint point) const;
    CRect GetRowRect(int row) const;
    CRect GetItemRect(int row, int column) const;
    // Filters what the in-place editor takes: the whole text after a key.
    void SetStringValidator(std::function<bool(const std::wstring&)> validator) { m_validator = std::move(validator); }
    // Begins editing a cell; false when it is not editable.
    bool EditItem(int row, int column);
    bool IsEditing() const;
    int GetEditingRow() const { return m_editRow; }
    int GetEditingColumn() const { return m_editColumn; }
    // Ends the editing: the text goes to OnEditDone unless cancelled.
    void EndEdit(bool cancel);
    // The row a press chose, -1 for none; the focus going anywhere but to
    // the in-place editor clears it.
    int GetSelectedRow() const { return m_selectedRow; }
    void SelectRow(int row);

protected:
    virtual int GetRowCount() const = 0;
    virtual int GetRowHeight(int row) const = 0;
    virtual void DrawRow(Graphics& dc, int row, const CRect& rect) = 0;
    // A row whose whole width a child window covers, or null.
    virtual Wnd* GetRowWindow(int /*row*/) const { return nullptr; }
    virtual void OnItemClick(int /*row*/, int /*column*/, CPoint /*point*/) {}
    virtual bool IsItemEditable(int /*row*/, int /*column*/) const { return false; }
    virtual std::wstring GetEditText(int /*row*/, int /*column*/) const { return {}; }
    virtual void OnEditDone(int /*row*/, int /*column*/, const std::wstring& /*text*/) {}
    // The user began to change a row: marks may go.
    virtual void OnBeginChange() {}
    // The rows were placed again: child windows over cells follow.
    virtual void PlaceCellWindows() {}

    // The kit's glyph of a group row, centred in `glyph`: a triangle
    // pointing right while the group is collapsed, down while expanded.
    static void DrawGroupGlyph(Graphics& dc, const CRect& glyph, bool expanded);

    void OnPaint(Graphics& graphics) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnKillFocus(Wnd* other) override;

private:
    void PlaceRowWindows();

    std::vector<Column> m_columns;
    std::function<bool(const std::wstring&)> m_validator;
    std::unique_ptr<InplaceEdit> m_edit;
    std::unique_ptr<InplaceEdit> m_retired;
    int m_editRow = -1;
    int m_editColumn = -1;
    int m_selectedRow = -1;
};
