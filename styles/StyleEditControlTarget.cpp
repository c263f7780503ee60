/*
 * Routes the messages of a tab's parameter controls through a table of rows: the message's id
 * picks the row, the row's key picks the style, and the row's kind picks a shared helper or a
 * direct write. Updates read the committed style unless the row asks for the live one; previews,
 * picks and commands write the live style. Galleries and combos hand the helper this target, while
 * toggles and radio items write the value here and commit through `PrepareEditedStyle`. What no
 * row takes falls to the base target, which has the common commands.
 */
#include "styles/StyleEditControlTarget.h"

#include "platform/core/StyleTextField.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/ui/CmdUI.h"

#include <algorithm>

namespace {

using Kind = StyleEditControl::Kind;
using Helper = StyleEditCmdHelper;

bool Has(const StyleEditControl& control, unsigned flag)
{
    return (control.flags & flag) != 0;
}

} // namespace

// The span is kept, not the rows, so the table must outlive the target.
StyleEditControlTarget::StyleEditControlTarget(std::shared_ptr<StyleBase> style, const StyleEditCommandIds& ids,
                                               Layout layout, std::span<const StyleEditControl> controls)
    : StyleEditCmdTarget(std::move(style), ids, layout), m_controls(controls)
{
}

// The first row with the id wins, so ids must be unique within a table: a later duplicate is never
// reached. The result points into the caller's table; an unknown id gives null.
const StyleEditControl* StyleEditControlTarget::Find(std::span<const StyleEditControl> controls, unsigned id)
{
    const auto found = std::ranges::find(controls, id, &StyleEditControl::id);
    return found == controls.end() ? nullptr : &*found;
}

bool StyleEditControlTarget::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    if (const StyleEditControl* control = Find(m_controls, id)) {
        // With `handlerInfo` the caller only asks who handles the id. The row claims it without
        // running anything, whatever the code is.
        if (handlerInfo) {
            handlerInfo->target = this;
            return true;
        }
        // A code the row declines goes on to the base with the same id, so the base can still
        // answer it.
        if (Handle(*control, code, extra))
            return true;
    }
    return StyleEditCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
}

bool StyleEditControlTarget::Handle(const StyleEditControl& control, int code, void* extra)
{
    // The tab's key is asked for again on every message, so a row follows the tab selected at that
    // moment. Other keys, -1 for the edited style itself included, pass through unchanged.
    const int key = control.key == StyleEditControl::kRowFromTab ? RowKeyOf(control) : control.key;
    // A row control on a tab that names no row does nothing.
    if (control.key == StyleEditControl::kRowFromTab && key < 0)
        return true;
    if (code == CN_UPDATE_COMMAND_UI) {
        Update(control, key, *static_cast<CmdUI*>(extra));
        return true;
    }
    if (code == CN_COMMAND) {
        Command(control, key);
        return true;
    }
    // `extra` is a `CmdUI` for the update code and is not read for a command. Only after both are
    // ruled out may it be cast to `NotifyExtra`, so this has to stay below them.
    const auto* notify = static_cast<NotifyExtra*>(extra);
    if (!notify)
        return false;
    if (code == NotifyCode(PreviewNotifyCode())) {
        Preview(control, key, notify->header);
        return true;
    }
    if (code == NotifyCode(kitNotifyExecute)) {
        Apply(control, key, notify->header);
        return true;
    }
    // Other kinds have no style entries to offer, so their fill request is declined and passed to
    // the base.
    if (code == NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest) &&
        (control.kind == Kind::RelatedStyle || control.kind == Kind::CopyFrom)) {
        FillStyleGallery(control, key, notify->result);
        return true;
    }
    return false;
}

void StyleEditControlTarget::Update(const StyleEditControl& control, int key, CmdUI& ui) const
{
    // There may be no style under the key. The check kinds below then show an unchecked item that
    // is still enabled.
    const StyleBase* source = Has(control, StyleEditControl::UpdateLive) ? LiveStyle(key) : CommittedStyle(key);
    const int parameter = control.parameter;
    switch (control.kind) {
    case Kind::Colour: Helper::UpdateColorGallery(ui, source, parameter); break;
    case Kind::PenColour: Helper::UpdatePenColorGallery(ui, source, parameter); break;
    case Kind::PenStyle: Helper::UpdatePenStyleCombo(ui, source, parameter); break;
    case Kind::PenWidth: Helper::UpdatePenWidthCombo(ui, source, parameter); break;
    case Kind::FontName: Helper::UpdateFontNameCombo(ui, source, parameter); break;
    case Kind::FontSize: Helper::UpdateFontSizeCombo(ui, source, parameter); break;
    // This kind reads the committed style even when the row has `UpdateLive`.
    case Kind::RelatedStyle: Helper::UpdateRelatedStyleGallery(ui, CommittedStyle(key)); break;
    case Kind::Toggle:
        ui.Enable(true);
        ui.SetCheck(source && source->GetValue(parameter) != 0 ? 1 : 0);
        break;
    case Kind::ToggleBit:
        ui.Enable(true);
        // The item is checked when its own bit is set, whatever the others are: with the value 6,
        // the bit 4 gives 4 and a check, the bit 1 gives 0 and none.
        ui.SetCheck(source && (source->GetValue(parameter) & control.value) != 0 ? 1 : 0);
        break;
    case Kind::SetValue:
        ui.Enable(true);
        ui.SetCheck(source && source->GetValue(parameter) == control.value ? 1 : 0);
        break;
    case Kind::CopyFrom:
    case Kind::Enable: ui.Enable(true); break;
    }
}

void StyleEditControlTarget::Preview(const StyleEditControl& control, int key, const NotifyHeader* header)
{
    // Related-style galleries change what the edited style relates.
    StyleBase* target = LiveStyle(control.kind == Kind::RelatedStyle ? -1 : key);
    // For a related-style gallery the two differ in kind: the target is the edited style, the
    // source is the committed style under the key.
    const StyleBase* source = CommittedStyle(key);
    const int parameter = control.parameter;
    // `NoPreview` skips both the write and the `AfterPreview` hook, but the window is still
    // redrawn.
    if (!Has(control, StyleEditControl::NoPreview)) {
        switch (control.kind) {
        case Kind::Colour: Helper::PreviewColor(header, target, source, parameter); break;
        case Kind::PenColour: Helper::PreviewPenColor(header, target, source, parameter); break;
        case Kind::PenStyle: Helper::PreviewPenStyle(header, target, source, parameter); break;
        case Kind::PenWidth: Helper::PreviewPenWidth(header, target, source, parameter); break;
        case Kind::FontName: Helper::PreviewFontName(header, target, source, parameter); break;
        case Kind::FontSize: Helper::PreviewFontSize(header, target, source, parameter); break;
        case Kind::RelatedStyle: Helper::PreviewRelatedStyle(header, target, source, key, StyleTextField::Type); break;
        // Kinds without a preview leave before the hook and the redraw.
        default: return;
        }
        AfterPreview(control);
    }
    RedrawEdited();
}

void StyleEditControlTarget::Apply(const StyleEditControl& control, int key, const NotifyHeader* header)
{
    // A pick in a related-style gallery changes which style the edited one relates, so it writes
    // the edited style (-1). Copy-from overwrites the style under the key itself.
    StyleBase* target = LiveStyle(control.kind == Kind::RelatedStyle ? -1 : key);
    const int parameter = control.parameter;
    switch (control.kind) {
    case Kind::Colour: Helper::ApplyColor(header, target, parameter, *this); break;
    case Kind::PenColour: Helper::ApplyPenColor(header, target, parameter, *this); break;
    case Kind::PenStyle: Helper::ApplyPenStyle(header, target, parameter, *this); break;
    case Kind::PenWidth: Helper::ApplyPenWidth(header, target, parameter, *this); break;
    case Kind::FontName: Helper::ApplyFontName(header, target, parameter, *this); break;
    case Kind::FontSize: Helper::ApplyFontSize(header, target, parameter, *this); break;
    case Kind::RelatedStyle: Helper::ApplyRelatedStyle(header, target, key, StyleTextField::Type, *this); break;
    case Kind::CopyFrom: Helper::CopyStyleFromGallery(header, target, *this); break;
    default: return;
    }
    RedrawEdited();
}

// Handles the kinds that need no helper: the new value comes from the live one, so repeated clicks
// build on each other even when nothing was committed between them.
void StyleEditControlTarget::Command(const StyleEditControl& control, int key)
{
    StyleBase* target = LiveStyle(key);
    if (!target)
        return;
    const int parameter = control.parameter;
    const int value = target->GetValue(parameter);
    switch (control.kind) {
    // Any value other than 0 counts as on, so 5 goes to 0 and the next click gives 1.
    case Kind::Toggle: target->SetValue(parameter, value == 0 ? 1 : 0); break;
    // Exclusive or flips the row's bit and keeps the others: 6 with the bit 4 becomes 2, and the
    // next click makes it 6 again.
    case Kind::ToggleBit: target->SetValue(parameter, value ^ control.value); break;
    case Kind::SetValue: target->SetValue(parameter, control.value); break;
    default: return;
    }
    RedrawEdited();
    // With `NoCommit` the new value is in the live style only, so a row without `UpdateLive` goes
    // on showing the committed value.
    if (!Has(control, StyleEditControl::NoCommit))
        PrepareEditedStyle();
}

// A related-style gallery gets the key's own style and the id to check, both read from the live
// edited style. For copy-from the record goes out as constructed, with no special entries set
// here.
void StyleEditControlTarget::FillStyleGallery(const StyleEditControl& control, int key, LResult* result)
{
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    if (control.kind == Kind::RelatedStyle) {
        info.ownStyle = GetEditedStyle()->GetOwnStyle(key);
        info.checkedStyleId = StyleBase::SafeGetId(GetEditedStyle()->GetRelatedStyle(key));
    }
    AnswerStylesInfo(std::move(info), result);
}
