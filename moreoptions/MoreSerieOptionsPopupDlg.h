#pragma once
#include "moreoptions/ChartOptionsModule.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"

#include <string>

// The active data series' "Więcej opcji" (dialog 935): the element width
// (typed or chosen, 1 to 100, in pixels or percent), the line type and the
// line, frame and candle colours (chart context 2).
class MoreSerieOptionsPopupDlg : public MoreOptionsPopupBarDlgBase {
public:
    static constexpr unsigned kTemplateId = 935;
    static constexpr unsigned kElementWidthId = 1266;
    static constexpr int kElementWidthParameter = 1;

    MoreSerieOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                             std::unique_ptr<IMoreOptionsModule> module = std::make_unique<ChartOptionsModule>(2));

    // The element width a text stands for: its leading digits within 1..100,
    // 1 when it starts with none.
    static int ElementWidth(const std::wstring& text);

    void RefreshFromModel() override;

    bool OnInitDialog() override;
    bool OnCommand(WParam wParam, LParam lParam) override;

private:
    void WriteElementWidth(const std::wstring& text);

    bool m_writingWidth = false;
};

using MoreSerieOptionsPopupManager = MoreOptionsPopupManager<MoreSerieOptionsPopupDlg>;
