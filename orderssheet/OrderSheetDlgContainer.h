#pragma once
#include "orderssheet/IOrdersSheetSummaryPane.h"
#include "orderssheet/TableDataSetOrdersSheet.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/StaticCtrl.h"

#include <functional>
#include <memory>
#include <string>

class IOrdersSheetPaneOwner;
class OrdersSheetSettings;
class SummaryInfoDlg;

// A summary pane of a sheet window (1102 sell, 1103 buy): it hosts the
// side's SummaryInfoDlg and shows as much of it as its height allows, both
// groups, only the totals group (next to the chart) or nothing but its
// background.
class OrderSheetDlgContainer : public Dialog, public IOrdersSheetSummaryPane {
public:
    static constexpr unsigned kTemplateId = 511;
    static constexpr unsigned kHostId = 1043;
    static constexpr int kRealPart = 1;
    static constexpr int kTotalsPart = 2;
    // Column kinds whose precisions the numbers take.
    static constexpr int kCountKind = 3;   // "Wolumen"
    static constexpr int kValueKind = 4;   // "Wartość"

    // The texts of one group of the summary.
    struct Texts {
        std::wstring caption;
        std::wstring count;
        std::wstring value;
        std::wstring average;
        bool operator==(const Texts&) const = default;
    };

    // Throws std::invalid_argument without a pane owner.
    OrderSheetDlgContainer(int side, IOrdersSheetPaneOwner* owner);
    ~OrderSheetDlgContainer() override;

    // Makes the pane a child of `parent` (the sheet window) with its summary.
    bool CreateInParent(Wnd& parent) override;
    Wnd& GetPaneWindow() override { return *this; }
    // A new summary inside the host; false, and none, when it fails.
    bool CreateSummary();
    // The totals (part 2) or the real part (any other) of the side.
    void UpdateSummary(int part, const TableDataSetOrdersSheet::SummaryValues& values) override;
    // After display changes: the summary's style colours again, then a repaint.
    void RedrawSummary() override;
    // The number with the precisions of the column kind in the orders mode,
    // fitted to the summary's width while the summary has a window.
    std::wstring FormatSummaryNumber(int kind, double value) const;
    // The texts of a part; `format` gives a number's text for a column kind.
    using NumberFormat = std::function<std::wstring(int kind, double value)>;
    static Texts MakeTexts(int side, int part, const TableDataSetOrdersSheet::SummaryValues& values,
                           const OSBorderSettings& border, const NumberFormat& format);

    int GetSide() const { return m_side; }
    SummaryInfoDlg* GetSummary() const { return m_summary.get(); }
    StaticCtrl& GetHost() { return m_host; }
    int GetShownGroups() const { return m_shownGroups; }
    int GetSummaryHeight() const { return m_summaryHeight; }

    bool PreTranslateMessage(Msg& message) override;

    bool PaintsEveryPixel() const override { return true; }   // the background fills the whole client

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnSize(unsigned type, int cx, int cy) override;
    bool OnEraseBkgnd(Graphics& graphics) override;

private:
    void Layout();

    int m_side;
    IOrdersSheetPaneOwner* m_owner;
    StaticCtrl m_host;
    std::unique_ptr<SummaryInfoDlg> m_summary;
    int m_summaryHeight = 0;
    int m_shownGroups = 0;
};
