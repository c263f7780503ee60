/*
 * Matches a command message to the table row with the same id and turns it into a state update, a
 * hover preview or a commit of one style parameter. OnCmdMsg finds the row, OnRow sorts the
 * message by its code, and Update, Preview and Apply switch on the row's kind, mostly handing over
 * to the shared helper. Previews and clicks write to the edited style, while the working copy
 * supplies the committed values. What no row handles goes on to the base class.
 */
#include "styles/StyleEditParameterCmdTarget.h"

#include "platform/kit/GalleryItem.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/ui/CmdUI.h"

#include <algorithm>

using Helper = StyleEditCmdHelper;
using Kind = StyleEditParameterCmdTarget::Row::Kind;

// The rows are held as a span, not copied, so the table behind it must outlive this target.
StyleEditParameterCmdTarget::StyleEditParameterCmdTarget(std::shared_ptr<StyleBase> style,
                                                         const StyleEditCommandIds& ids, Layout layout,
                                                         Redraw redraw, std::span<const Row> rows)
    : StyleEditCmdTarget(std::move(style), ids, layout, redraw), m_rows(rows)
{
}

// Searches in table order, so of two rows with the same id the first would win. The pointer leads
// into the caller's table.
const StyleEditParameterCmdTarget::Row* StyleEditParameterCmdTarget::FindRow(unsigned id) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [id](const Row& row) { return row.id == id; });
    return found == m_rows.end() ? nullptr : &*found;
}

bool StyleEditParameterCmdTarget::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    if (const Row* row = FindRow(id)) {
        // A non-null handlerInfo asks who handles the id, so finding the row is answer enough and
        // nothing is changed.
        if (handlerInfo) {
            handlerInfo->target = this;
            return true;
        }
        if (OnRow(*row, code, extra))
            return true;
    }
    return StyleEditCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
}

bool StyleEditParameterCmdTarget::OnRow(const Row& row, int code, void* extra)
{
    if (code == CN_UPDATE_COMMAND_UI) {
        Update(row, *static_cast<CmdUI*>(extra));
        return true;
    }
    if (code == CN_COMMAND) {
        // The other controls' buttons only drop their lists down.
        if (row.kind == Kind::Toggle) {
            StyleBase& style = *GetEditedStyle();
            // Any non-zero value counts as on: 0 becomes 1, while 1 or 3 becomes 0.
            style.SetValue(row.parameter, style.GetValue(row.parameter) == 0 ? 1 : 0);
            RedrawEdited();
        }
        // Also true for the kinds that did nothing, so their clicks do not reach the base class.
        return true;
    }
    const auto* notify = static_cast<NotifyExtra*>(extra);
    if (!notify || row.kind == Kind::Toggle)
        return false;
    // With preview off, the notification fails both tests and is left to the base class.
    if (code == NotifyCode(kitNotifyStylePreview) && row.preview) {
        Preview(row, notify->header);
        RedrawEdited();
        return true;
    }
    if (code == NotifyCode(kitNotifyExecute)) {
        Apply(row, notify->header);
        // Runs even when Apply changed nothing, for example because a list had no selection.
        RedrawEdited();
        return true;
    }
    return false;
}

void StyleEditParameterCmdTarget::Update(const Row& row, CmdUI& ui) const
{
    // Reading the working copy keeps the committed choice on show while a hover has temporarily
    // changed the edited style.
    const StyleBase* committed = GetWorkingCopy().get();
    switch (row.kind) {
    case Kind::Colour: Helper::UpdateColorGallery(ui, committed, row.parameter); break;
    case Kind::PenColour: Helper::UpdatePenColorGallery(ui, committed, row.parameter); break;
    case Kind::PenStyle: Helper::UpdatePenStyleCombo(ui, committed, row.parameter); break;
    case Kind::PenWidth: Helper::UpdatePenWidthCombo(ui, committed, row.parameter); break;
    case Kind::FontName: Helper::UpdateFontNameCombo(ui, committed, row.parameter); break;
    case Kind::FontSize: Helper::UpdateFontSizeCombo(ui, committed, row.parameter); break;
    case Kind::Toggle:
        ui.Enable(true);
        ui.SetCheck(GetEditedStyle()->GetValue(row.parameter) != 0 ? 1 : 0);
        break;
    case Kind::RelatedStyle: Helper::UpdateRelatedStyleGallery(ui, GetEditedStyle().get(), row.parameter); break;
    case Kind::ListValue:
        ui.Enable(true);
        // The number itself is the text, so 3 shows as "3". It comes from the edited style and
        // therefore follows a preview.
        Helper::ShowInCombo(ui, std::to_wstring(GetEditedStyle()->GetValue(row.parameter)));
        break;
    }
}

void StyleEditParameterCmdTarget::Preview(const Row& row, const NotifyHeader* header)
{
    StyleBase* edited = GetEditedStyle().get();
    const StyleBase* committed = GetWorkingCopy().get();
    switch (row.kind) {
    case Kind::Colour: Helper::PreviewColor(header, edited, committed, row.parameter); break;
    case Kind::PenColour: Helper::PreviewPenColor(header, edited, committed, row.parameter); break;
    case Kind::PenStyle: Helper::PreviewPenStyle(header, edited, committed, row.parameter); break;
    case Kind::PenWidth: Helper::PreviewPenWidth(header, edited, committed, row.parameter); break;
    case Kind::FontName: Helper::PreviewFontName(header, edited, committed, row.parameter); break;
    case Kind::FontSize: Helper::PreviewFontSize(header, edited, committed, row.parameter); break;
    case Kind::RelatedStyle:
        Helper::PreviewRelatedStyle(header, edited, committed, row.parameter, row.relatedType);
        break;
    case Kind::ListValue: {
        // No highlighted item means the hover has ended, so the committed value goes back. With 2
        // committed, hovering over item 4 writes 4, and leaving the list writes 2 again.
        const GalleryItem* item = Helper::HighlightedItem(Helper::GalleryOf(header));
        edited->SetValue(row.parameter, item ? item->GetID() : committed->GetValue(row.parameter));
        break;
    }
    // OnRow turns toggles away before this point; the case completes the switch.
    case Kind::Toggle: break;
    }
}

void StyleEditParameterCmdTarget::Apply(const Row& row, const NotifyHeader* header)
{
    StyleBase* edited = GetEditedStyle().get();
    switch (row.kind) {
    case Kind::Colour: Helper::ApplyColor(header, edited, row.parameter, *this); break;
    case Kind::PenColour: Helper::ApplyPenColor(header, edited, row.parameter, *this); break;
    case Kind::PenStyle: Helper::ApplyPenStyle(header, edited, row.parameter, *this); break;
    case Kind::PenWidth: Helper::ApplyPenWidth(header, edited, row.parameter, *this); break;
    case Kind::FontName: Helper::ApplyFontName(header, edited, row.parameter, *this); break;
    case Kind::FontSize: Helper::ApplyFontSize(header, edited, row.parameter, *this); break;
    case Kind::RelatedStyle:
        Helper::ApplyRelatedStyle(header, edited, row.parameter, row.relatedType, *this);
        break;
    case Kind::ListValue:
        // A negative index means no selection: the edited style stays as it is and
        // PrepareEditedStyle is not called. Index 0 is a valid choice.
        if (const int index = Helper::SelectedListIndex(header); index >= 0) {
            edited->SetValue(row.parameter, index);
            PrepareEditedStyle();
        }
        break;
    case Kind::Toggle: break;
    }
}
