#pragma once
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/core/ODropTarget.h"
#include "platform/ui/Dialog.h"
#include "ribbon/TransparentGroupBoxCtrl.h"
#include "ribbon/TransparentStaticCtrl.h"

#include <array>
#include <string>

class OrdersSheetSettings;

// The summary of one side of a sheet: a group of the real supply or demand
// (the orders inside the window's band) and a group of the side's totals,
// each with the number of orders, their value and the average value in
// bold. The sell summary has the real group above its totals, the buy
// summary below them, so both totals groups face the chart between the
// panes. Both groups start hidden; the first size or update shows them.
// Objects dropped on it go to the sheet window.
class SummaryInfoDlg : public Dialog, public DragAndDropDataProcess {
public:
    static constexpr unsigned kTemplateId = 355;
    static constexpr unsigned kUpperGroupId = 1025;
    static constexpr unsigned kLowerGroupId = 1027;
    // Labels and values of a group: count, value, average.
    static constexpr std::array<unsigned, 3> kUpperLabelIds = {1026, 1005, 1007};
    static constexpr std::array<unsigned, 3> kUpperValueIds = {1012, 1022, 1015};
    static constexpr std::array<unsigned, 3> kLowerLabelIds = {1006, 1008, 1010};
    static constexpr std::array<unsigned, 3> kLowerValueIds = {1017, 1019, 1021};
    static constexpr int kRealPart = 1;
    static constexpr int kTotalsPart = 2;

    // `owner` (the sheet window, may be null) and `settings` are not owned.
    SummaryInfoDlg(int side, Wnd* owner, const OrdersSheetSettings* settings);
    ~SummaryInfoDlg() override { DestroyWindow(); }

    int GetSide() const { return m_side; }
    int GetInitHeight() const { return m_initHeight; }
    void SetShowRealGroup(bool show) { m_showRealGroup = show; }

    // Frame, caption, label and value colours from the sheet style.
    void ApplyColours();
    // The real part (1) or the totals (any other part) of the side.
    void SetSummaryTexts(int part, const std::wstring& caption, const std::wstring& count,
                         const std::wstring& value, const std::wstring& average);
    void UpdateGroupVisibility();
    // Whether the totals part sits in the lower group (the sell side).
    bool IsTotalsInLowerGroup() const { return m_side == 0; }
    TransparentGroupBoxCtrl& GetGroup(bool lower) { return lower ? m_lowerGroup : m_upperGroup; }
    TransparentStaticCtrl& GetStatic(unsigned id);

    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) override;
    bool PreTranslateMessage(Msg& message) override;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnSize(unsigned type, int cx, int cy) override;
    bool OnEraseBkgnd(Graphics& graphics) override;

private:
    void SetInitialCaptions();
    void SetBoldValueFont();
    void SetGroupTexts(bool lower, const std::wstring& caption, const std::wstring& count, const std::wstring& value,
                       const std::wstring& average);
    void ShowGroup(bool lower, bool show);

    int m_side;
    Wnd* m_owner;
    const OrdersSheetSettings* m_settings;
    int m_initHeight = 0;
    bool m_showRealGroup = true;
    ODropTarget m_dropTarget;
    TransparentGroupBoxCtrl m_upperGroup;
    TransparentGroupBoxCtrl m_lowerGroup;
    std::array<TransparentStaticCtrl, 12> m_statics;   // upper labels, upper values, lower labels, lower values
};
