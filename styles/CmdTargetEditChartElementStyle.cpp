#include "styles/CmdTargetEditChartElementStyle.h"

#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/ui/CmdUI.h"
#include "styles/StyleEditChartRedraw.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>

namespace {

using Helper = StyleEditCmdHelper;
using Kind = StyleEditParameterCmdTarget::Row::Kind;
using S = StyleChartElement;

constexpr StyleEditParameterCmdTarget::Row kRows[] = {
    {33348, Kind::Toggle, S::WidthInPercent},
    {33349, Kind::Colour, S::LineColor},
    {33350, Kind::ListValue, S::LineType},
    {33351, Kind::Colour, S::FrameUp},
    {33352, Kind::Colour, S::FrameDown},
    {33353, Kind::Colour, S::CandleUp},
    {33354, Kind::Colour, S::CandleDown},
};

// Bar and candle charts draw only the main aggregated series.
constexpr int kFirstAggregatedType = 2;

} // namespace

CmdTargetEditChartElementStyle::CmdTargetEditChartElementStyle(std::shared_ptr<StyleBase> style)
    : StyleEditParameterCmdTarget(std::move(style), kIds, Layout::Plain, StyleEditChartRedraw::Redraw, kRows),
      m_startChartType(ActiveObjectsContainer::GetChartType()), m_committedChartType(m_startChartType),
      m_previewedChartType(m_startChartType)
{
    ActiveObjectsContainer::ReCreateActiveChart();
}

CmdTargetEditChartElementStyle::~CmdTargetEditChartElementStyle()
{
    ActiveObjectsContainer::SetChartType(m_startChartType);
    ActiveObjectsContainer::ReCreateActiveChart();
}

std::span<const StyleEditParameterCmdTarget::Row> CmdTargetEditChartElementStyle::Rows() { return kRows; }

int CmdTargetEditChartElementStyle::ParseElementWidth(const std::wstring& text)
{
    const long width = std::labs(std::wcstol(text.c_str(), nullptr, 10));
    return width < 1 ? 1 : static_cast<int>(std::min<long>(width, 0x7FFFFFFF));
}

bool CmdTargetEditChartElementStyle::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    const bool own = id == kChartTypeGallery || id == kElementWidth;
    if (own && handlerInfo) {
        handlerInfo->target = this;
        return true;
    }
    if (id == kChartTypeGallery && OnChartType(code, extra))
        return true;
    if (id == kElementWidth && OnElementWidth(code, extra))
        return true;
    return StyleEditParameterCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
}

bool CmdTargetEditChartElementStyle::OnChartType(int code, void* extra)
{
    if (code == CN_UPDATE_COMMAND_UI) {
        static_cast<CmdUI*>(extra)->Enable(true);
        const bool aggregated = ActiveObjectsContainer::IsActiveSeriesMainAggregationSereis();
        for (ControlGallery* gallery : Helper::FindCommandGalleries(kChartTypeGallery)) {
            for (int i = 0; gallery->GetItems() && i < gallery->GetItems()->GetItemCount(); ++i) {
                GalleryItem* item = gallery->GetItems()->GetItem(i);
                item->SetEnabled(item->GetID() < kFirstAggregatedType || aggregated);
            }
            gallery->SetCheckedItem(m_committedChartType);
        }
        return true;
    }
    if (code == CN_COMMAND)
        return true;
    const auto* notify = static_cast<NotifyExtra*>(extra);
    if (!notify)
        return false;
    const GalleryItem* item = Helper::HighlightedItem(Helper::GalleryOf(notify->header));
    if (code == NotifyCode(kitNotifyExecute)) {
        if (item) {
            m_committedChartType = m_previewedChartType = item->GetID();
            ActiveObjectsContainer::SetChartType(m_committedChartType);
        }
        return true;
    }
    if (code == NotifyCode(kitNotifyStylePreview)) {
        m_previewedChartType = item ? item->GetID() : m_committedChartType;
        ActiveObjectsContainer::SetChartType(m_previewedChartType);
        return true;
    }
    return false;
}

bool CmdTargetEditChartElementStyle::OnElementWidth(int code, void* extra)
{
    StyleBase& edited = *GetEditedStyle();
    if (code == CN_UPDATE_COMMAND_UI) {
        auto& ui = *static_cast<CmdUI*>(extra);
        ui.Enable(true);
        Helper::ShowInCombo(ui, std::to_wstring(GetWorkingCopy()->GetValue(S::Width)));
        return true;
    }
    if (code == CN_COMMAND)
        return true;
    const auto* notify = static_cast<NotifyExtra*>(extra);
    if (!notify)
        return false;
    if (code == NotifyCode(kitNotifyStylePreview)) {
        const GalleryItem* item = Helper::HighlightedItem(Helper::GalleryOf(notify->header));
        edited.SetValue(S::Width, item ? item->GetID() : GetWorkingCopy()->GetValue(S::Width));
        RedrawEdited();
        return true;
    }
    if (code == NotifyCode(kitNotifyExecute)) {
        // A pick from the list, or the text typed into the box.
        const GalleryItem* item = Helper::HighlightedItem(Helper::GalleryOf(notify->header));
        const auto* combo =
            dynamic_cast<const ControlComboBox*>(static_cast<const ControlNotifyHeader*>(notify->header)->control);
        if (item)
            edited.SetValue(S::Width, ParseElementWidth(std::to_wstring(item->GetID())));
        else if (combo)
            edited.SetValue(S::Width, ParseElementWidth(combo->GetEditText()));
        PrepareEditedStyle();
        RedrawEdited();
        return true;
    }
    return false;
}

void CmdTargetEditChartElementStyle::FillCopyFromInfo(StylePreviewGalleryHelper::SpecialStylesInfo& info) const
{
    info.backgroundColour = ActiveObjectsContainer::GetActiveViewBackgroundColor();
}
