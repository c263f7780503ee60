// The pane contents of a sheet window. Until the real tables, summaries and
// chart join, these stand-ins take their place: plain child windows that
// accept every call and show what they were given.
#include "orderssheet/OrdersSheetPaneContents.h"

#include "orderssheet/IOrdersSheetChartPane.h"
#include "orderssheet/IOrdersSheetPaneOwner.h"
#include "orderssheet/IOrdersSheetSummaryPane.h"
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Wnd.h"

#include <stdexcept>
#include <string>

namespace {

// The table panes use the white background, while the summary and chart panes share the grey one.
constexpr COLORREF kPaneBackground = RGB(255, 255, 255);
constexpr COLORREF kSummaryBackground = RGB(236, 236, 236);
constexpr COLORREF kPaneText = RGB(60, 60, 60);

// Gives false for a null parent without trying to create anything, so a pane's creation can be
// reported as failed instead of throwing.
bool CreateChild(Wnd& window, Wnd* parent)
{
    return parent && window.Create(L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, {0, 0, 10, 10}, parent);
}

// The text is drawn in transparent mode, which leaves the pixels behind the letters alone. The
// fill must therefore come first, or the digits of the previous count would show through the new
// ones.
void PaintLabel(Graphics& graphics, const CRect& client, COLORREF background, const std::wstring& text)
{
    graphics.FillSolidRect(client, background);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(kPaneText);
    CRect rect = client;
    graphics.DrawText(text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Stands in for either table. The count travels in three steps: SetDataSet stores the set and
// zeroes the count, RefreshRows reads the count from the set, and OnPaint prints the stored
// number. Both the owner and the data set are borrowed, so they must outlive every call that reads
// them.
class PlaceholderTablePane : public Wnd, public IOrdersSheetTableContainer {
public:
    PlaceholderTablePane(IOrdersSheetPaneOwner& owner, std::wstring title) : m_owner(owner), m_title(std::move(title)) {}

    bool CreateInPane(Wnd* parent) override { return CreateChild(*this, parent); }
    Wnd* GetContentWindow() override { return this; }
    void SetDataSet(TableDataSetOrdersSheet* dataSet) override
    {
        // Null is refused before anything changes, so a failed call leaves the earlier set and its
        // count in place.
        if (!dataSet)
            throw std::invalid_argument("PlaceholderTablePane::SetDataSet");
        m_dataSet = dataSet;
        // The old count belonged to the previous set; zero is shown until the next RefreshRows.
        m_rowCount = 0;
    }
    // There are no columns to build, so the width is 0 and the result only tells whether the child
    // window exists. Callers that do not need the width may pass null.
    bool Rebuild(int* width) override
    {
        if (width)
            *width = 0;
        return IsWindow(GetSafeHwnd());
    }
    void Redraw(bool) override { Invalidate(); }
    void ShowColumn(int, bool) override {}
    bool AreColumnsLocked() const override { return false; }
    double GetColumnRealWidth(int) const override { return 0.0; }
    int GetMinWidthVisibleColumns() const override { return 0; }
    void LockColumns(bool) override {}
    // Counts the columns of the mode now in the owner's settings, so the result follows a mode
    // change at once, without a Rebuild.
    int GetColumnCount() const override
    {
        const OrdersSheetTableSettings& table = m_owner.GetSheetSettings().GetTableSettings();
        return table.GetDisplayColumnCount(table.GetMode());
    }
    // Under the instance's lock: the count painted later cannot change under the paint.
    void RefreshRows() override
    {
        // Without a data set the count stays at its initial 0, and the pane is still repainted.
        if (m_dataSet)
            m_rowCount = m_dataSet->GetRowCount(m_owner.GetSheetSettings().GetTableSettings().GetMode());
        Invalidate();
    }
    void UpdateHeightsAndRedraw() override { Invalidate(); }
    void NotifyOwner() override { m_owner.StartInstrumentDrag(); }
    OrdersSheetTableSettings* GetTableSettings() override { return &m_owner.GetSheetSettings().GetTableSettings(); }
    OrdersSheetSettings* GetSettings() override { return &m_owner.GetSheetSettings(); }
    // A column and row of -1 mean that no cell has the focus; callers must test for this before
    // using them as positions.
    void GetFocusedCell(int& column, int& row, bool* isLast) const override
    {
        column = -1;
        row = -1;
        if (isLast)
            *isLast = false;
    }
    void HideScrollbar(bool) override {}
    bool SetFocusedCell(int, int, bool) override { return false; }
    void SetPartnerContainer(IOrdersSheetTableContainer*) override {}
    // The set keeps summaries per sheet window and is asked with the sheet's handle, not this
    // pane's. Without a set or a sheet window the result is a default-constructed value.
    TableDataSetOrdersSheet::SummaryValues GetSummaryValues() override
    {
        Wnd* sheet = m_owner.GetSheetWindow();
        return m_dataSet && sheet ? m_dataSet->GetSummaryValues(sheet->GetSafeHwnd())
                                  : TableDataSetOrdersSheet::SummaryValues{};
    }
    void SyncPartnerColumnWidth(int, int) override {}
    void ClearResizeMarker() override {}
    void SetResizeMarker(int) override {}
    void ClearPartnerSelection() override {}
    void ClearSelection() override {}
    void SetHandlerOption(bool) override {}
    void StoreColumnWidths() override {}
    void SetColumnWidth(int, int) override {}
    void FitWindowToColumns() override {}
    void UpdateRowHeights() override {}
    // The handle is tested first because a client rectangle can only be had from an existing
    // window.
    int GetWidth() const override { return IsWindow(GetSafeHwnd()) ? GetClientRect().Width() : 0; }
    void AlignPanes() override {}
    bool IsOwnerFlagSet() const override { return m_owner.HasInstrument(); }
    void ResetHandler() override {}
    void ResetScrollToBottom() override {}
    void SetAlertArgument(const std::shared_ptr<AlertExprArgList>&) override {}
    int GetHeight() const override { return 0; }
    int GetRowCount() const override { return m_rowCount; }
    // Callers must be ready for null, as InstallContextMenu in the pane manager is.
    TableCtrl* GetTableCtrl() override { return nullptr; }
    // No rows are built; the call only enforces the order that SetDataSet has to come first.
    void RebuildRows() override
    {
        if (!m_dataSet)
            throw std::invalid_argument("PlaceholderTablePane::RebuildRows");
    }
    void BindHandlerToDataSet() override
    {
        if (!m_dataSet)
            throw std::invalid_argument("PlaceholderTablePane::BindHandlerToDataSet");
    }
    void BuildColumns(int, int* width) override
    {
        if (width)
            *width = 0;
    }
    void ApplyColumnsVisibility(int) override {}

protected:
    void OnPaint(Graphics& graphics) override
    {
        // Prints the stored count, as in "Kupno: 12" for 12 rows, so painting never reads the data
        // set and needs no lock.
        PaintLabel(graphics, GetClientRect(), kPaneBackground, m_title + L": " + std::to_wstring(GetRowCount()));
    }

private:
    IOrdersSheetPaneOwner& m_owner;
    std::wstring m_title;
    TableDataSetOrdersSheet* m_dataSet = nullptr;
    int m_rowCount = 0;
};

class PlaceholderSummaryPane : public Wnd, public IOrdersSheetSummaryPane {
public:
    explicit PlaceholderSummaryPane(int side) : m_side(side) {}

    bool Create(Wnd* parent) override { return CreateChild(*this, parent); }
    Wnd* GetWindow() override { return this; }
    void UpdateSummary(int part, const TableDataSetOrdersSheet::SummaryValues& values) override
    {
        // Only part 2 changes the count. Any other part repaints with the number already held, so
        // a part 1 that follows does not overwrite it.
        if (part == 2)
            m_orderCount = values.orderCount;
        Invalidate();
    }
    void UpdateColors() override {}

protected:
    void OnPaint(Graphics& graphics) override
    {
        // Side 0 is labelled as the sell side and any other value as the buy side.
        PaintLabel(graphics, GetClientRect(), kSummaryBackground,
                   std::wstring(m_side == 0 ? L"Sprzedaż" : L"Kupno") + L": " + std::to_wstring(m_orderCount));
    }

private:
    int m_side;
    int m_orderCount = 0;
};

// Keeps neither settings nor values, so a redraw paints the same fixed label each time.
class PlaceholderChartPane : public Wnd, public IOrdersSheetChartPane {
public:
    bool CreateInPane(Wnd* parent) override { return CreateChild(*this, parent); }
    Wnd* GetWindow() override { return this; }
    void SetSettings(OrdersSheetSettings*) override {}
    void SetSummaryValues(const TableDataSetOrdersSheet::SummaryValues&,
                          const TableDataSetOrdersSheet::SummaryValues&) override
    {
    }
    void RedrawChart() override { Invalidate(); }

protected:
    void OnPaint(Graphics& graphics) override
    {
        PaintLabel(graphics, GetClientRect(), kSummaryBackground, L"Wykres");
    }
};

} // namespace

namespace OrdersSheetPaneContents {

// Both table factories return the same class and differ only in the title. The pane keeps a
// reference to the owner, which must therefore outlive it.
std::shared_ptr<IOrdersSheetTableContainer> MakeComplexPane(IOrdersSheetPaneOwner& owner)
{
    return std::make_shared<PlaceholderTablePane>(owner, L"Sprzedaż");
}

std::shared_ptr<IOrdersSheetTableContainer> MakeOrdersTablePane(IOrdersSheetPaneOwner& owner)
{
    return std::make_shared<PlaceholderTablePane>(owner, L"Kupno");
}

// The owner is not used here; the side alone decides the label.
std::shared_ptr<IOrdersSheetSummaryPane> MakeSummaryPane(IOrdersSheetPaneOwner&, int side)
{
    return std::make_shared<PlaceholderSummaryPane>(side);
}

std::shared_ptr<IOrdersSheetChartPane> MakeChartPane(IOrdersSheetPaneOwner&)
{
    return std::make_shared<PlaceholderChartPane>();
}

} // namespace OrdersSheetPaneContents
