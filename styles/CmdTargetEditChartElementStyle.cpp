/*
 * Handles the ribbon commands that edit a chart element's style while the active chart shows the
 * result. Plain parameters are listed in a table and left to the base class; the chart type
 * gallery and the element width box are handled here, because they need their own preview and
 * commit steps. A preview can be taken back: the type returns to the committed one and the width
 * to that of the working copy. The chart type belongs to the chart and not to the style, so the
 * destructor puts it back.
 */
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
using Kind = StyleEditCmdTarget::CommandKind;
using S = StyleChartElement;

// Ties a command id to the way it is edited and the style parameter it writes. The gallery and the
// width box are not listed, as OnCmdMsg catches their ids first.
constexpr StyleEditCmdTarget::ParameterRow kRows[] = {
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

// The chart's type is read before anything here can switch it. The other two members copy
// m_startChartType, so it must stay declared ahead of them.
CmdTargetEditChartElementStyle::CmdTargetEditChartElementStyle(std::shared_ptr<StyleBase> style)
    : StyleEditCmdTarget(std::move(style), kIds, Layout::Plain, StyleEditChartRedraw::Redraw),
      m_startChartType(ActiveObjectsContainer::GetChartType()), m_committedChartType(m_startChartType),
      m_previewedChartType(m_startChartType)
{
    AddCommands(kRows);
    ActiveObjectsContainer::ReCreateActiveChart();
}

// The type goes back first, so that the chart is recreated with it and not with the last one
// tried.
CmdTargetEditChartElementStyle::~CmdTargetEditChartElementStyle()
{
    ActiveObjectsContainer::SetChartType(m_startChartType);
    ActiveObjectsContainer::ReCreateActiveChart();
}

std::span<const StyleEditCmdTarget::ParameterRow> CmdTargetEditChartElementStyle::Rows() { return kRows; }

// Reads the leading number and drops its sign: "-5" gives 5, "12px" gives 12, and "abc" parses as
// 0 and is raised to 1. The upper bound keeps the cast to int in range where long is wider.
int CmdTargetEditChartElementStyle::ParseElementWidth(const std::wstring& text)
{
    const long width = std::labs(std::wcstol(text.c_str(), nullptr, 10));
    return width < 1 ? 1 : static_cast<int>(std::min<long>(width, 0x7FFFFFFF));
}

bool CmdTargetEditChartElementStyle::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    if (id != kChartTypeGallery && id != kElementWidth)
        return StyleEditCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
    // With handlerInfo set, the caller only asks who handles the command, so the target is
    // reported and nothing is run.
    if (handlerInfo) {
        handlerInfo->target = this;
        return true;
    }
    if (code == CN_UPDATE_COMMAND_UI) {
        auto& ui = *static_cast<CmdUI*>(extra);
        ui.Enable(true);
        // The box shows the width of the working copy, not of the edited style, so a previewed
        // width doesn't appear as if it were chosen.
        if (id == kChartTypeGallery)
            UpdateChartTypes();
        else
            Helper::ShowInCombo(ui, std::to_wstring(GetWorkingCopy()->GetValue(S::Width)));
        return true;
    }
    // The gallery's and the combo's own buttons only drop their lists down.
    if (code == CN_COMMAND)
        return true;
    const auto* notify = static_cast<NotifyExtra*>(extra);
    const bool preview = code == NotifyCode(kitNotifyStylePreview);
    if (!notify || (!preview && code != NotifyCode(kitNotifyExecute)))
        return false;
    // The item is null when nothing is highlighted. Both handlers take that as the end of a
    // preview, or as a choice made without a list item.
    const GalleryItem* item = Helper::HighlightedItem(Helper::GalleryOf(notify->header));
    if (id == kChartTypeGallery)
        OnChartType(preview, item);
    else
        OnElementWidth(preview, notify->header, item);
    return true;
}

// The item ids are the chart types themselves: 0 and 1 are always enabled, 2 and above only while
// the main aggregated series is active. The check mark follows the committed type, so it stays put
// during a preview.
void CmdTargetEditChartElementStyle::UpdateChartTypes() const
{
    const bool aggregated = ActiveObjectsContainer::IsActiveSeriesMainAggregationSereis();
    for (ControlGallery* gallery : Helper::FindCommandGalleries(kChartTypeGallery)) {
        for (int i = 0; gallery->GetItems() && i < gallery->GetItems()->GetItemCount(); ++i) {
            GalleryItem* item = gallery->GetItems()->GetItem(i);
            item->SetEnabled(item->GetID() < kFirstAggregatedType || aggregated);
        }
        gallery->SetCheckedItem(m_committedChartType);
    }
}

// A preview changes only m_previewedChartType, which leaves the committed type to fall back on
// when the highlight goes. An execute without an item changes nothing.
void CmdTargetEditChartElementStyle::OnChartType(bool preview, const GalleryItem* item)
{
    if (preview) {
        m_previewedChartType = item ? item->GetID() : m_committedChartType;
        ActiveObjectsContainer::SetChartType(m_previewedChartType);
    } else if (item) {
        m_committedChartType = m_previewedChartType = item->GetID();
        ActiveObjectsContainer::SetChartType(m_committedChartType);
    }
}

void CmdTargetEditChartElementStyle::OnElementWidth(bool preview, const NotifyHeader* header, const GalleryItem* item)
{
    StyleBase& edited = *GetEditedStyle();
    if (preview) {
        // A list item's id is the width itself. Without an item the width comes back from the
        // working copy, which undoes the preview.
        edited.SetValue(S::Width, item ? item->GetID() : GetWorkingCopy()->GetValue(S::Width));
    } else {
        // A pick from the list, or the text typed into the box.
        const auto* combo = dynamic_cast<const ControlComboBox*>(static_cast<const ControlNotifyHeader*>(header)->control);
        // A picked item wins over the text in the box. Both pass through ParseElementWidth, so a
        // committed width is at least 1; if there is neither an item nor a combo box, the width
        // stays as it was.
        if (item)
            edited.SetValue(S::Width, ParseElementWidth(std::to_wstring(item->GetID())));
        else if (combo)
            edited.SetValue(S::Width, ParseElementWidth(combo->GetEditText()));
        PrepareEditedStyle();
    }
    RedrawEdited();
}

void CmdTargetEditChartElementStyle::FillCopyFromInfo(StylePreviewGalleryHelper::SpecialStylesInfo& info) const
{
    info.backgroundColour = ActiveObjectsContainer::GetActiveViewBackgroundColor();
}
