/*
 * Routes ribbon messages to the style being edited and keeps the states that an ended hover and a
 * discard go back to. OnCmdMsg looks the id up in m_commands, asks Takes whether that kind of
 * command handles the code, and OnParameterCommand then updates the control, previews or applies.
 * Edits go straight into m_editedStyle, while m_workingCopy and m_relatedCopies hold the last
 * committed state and m_undoPoint the one Discard restores. PrepareEditedStyle is the commit that
 * refreshes those copies; helpers reach it through ICmdHelper. The Add functions fill the command
 * table, and an id missing from it falls through to the common commands and then to CmdTarget.
 */
#include "styles/StyleEditCmdTarget.h"

#include "platform/core/ModuleDefaultStyle.h"
#include "platform/core/StyleTextField.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/ui/CmdUI.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "styles/StyleEditModeHandler.h"
#include "styles/StyleServices.h"

namespace {

using Helper = StyleEditCmdHelper;

// The helpers of the commands that edit one value, pen or font of a style.
struct ParameterHelpers {
    // The style passed here is the one whose value is shown, normally the committed copy; it is
    // not written to.
    void (*update)(CmdUI&, const StyleBase*, int);
    // The first style is written to, the second supplies the committed value to put back when the
    // hover ends.
    void (*preview)(const NotifyHeader*, StyleBase*, const StyleBase*, int);
    // Takes the ICmdHelper because an apply has to commit: after writing the value it calls back
    // into PrepareEditedStyle.
    void (*apply)(const NotifyHeader*, StyleBase*, int, Helper::ICmdHelper&);
};

// Null means the kind has no helper set, and callers then branch on the kind themselves. The
// returned pointer stays valid because the map is static and const.
const ParameterHelpers* HelpersOf(StyleEditCmdTarget::CommandKind kind)
{
    using Kind = StyleEditCmdTarget::CommandKind;
    static const std::map<Kind, ParameterHelpers> helpers = {
        {Kind::Colour, {Helper::UpdateColorGallery, Helper::PreviewColor, Helper::ApplyColor}},
        {Kind::PenColour, {Helper::UpdatePenColorGallery, Helper::PreviewPenColor, Helper::ApplyPenColor}},
        {Kind::PenStyle, {Helper::UpdatePenStyleCombo, Helper::PreviewPenStyle, Helper::ApplyPenStyle}},
        {Kind::PenWidth, {Helper::UpdatePenWidthCombo, Helper::PreviewPenWidth, Helper::ApplyPenWidth}},
        {Kind::FontName, {Helper::UpdateFontNameCombo, Helper::PreviewFontName, Helper::ApplyFontName}},
        {Kind::FontSize, {Helper::UpdateFontSizeCombo, Helper::PreviewFontSize, Helper::ApplyFontSize}},
    };
    const auto found = helpers.find(kind);
    return found == helpers.end() ? nullptr : &found->second;
}

} // namespace

StyleEditCmdTarget::StyleEditCmdTarget(std::shared_ptr<StyleBase> style, const StyleEditCommandIds& ids,
                                       Layout layout, Redraw redraw)
    : m_editedStyle(std::move(style)), m_ids(ids), m_layout(layout), m_redraw(redraw)
{
    // PrepareEditedStyle returns before its own CreateUndoPoint for a text field, so the state for
    // Discard has to be recorded here, before the first edit.
    if (m_layout == Layout::TextField)
        StylesContainer::Instance().CreateUndoPoint(m_editedStyle, m_undoPoint);
    PrepareEditedStyle();
}

// Makes the present state of m_editedStyle the one that later hovers return to. It replaces
// m_workingCopy and empties m_relatedCopies, so a raw pointer obtained from CommittedOf must not
// be kept across a call.
void StyleEditCmdTarget::PrepareEditedStyle()
{
    m_relatedCopies.clear();
    m_workingCopy = m_editedStyle->Copy();
    if (m_layout == Layout::TextField)
        return;
    // Two layouts edit parameters of related styles and need a committed copy for each key. In the
    // others m_relatedCopies stays empty and CommittedOf gives null for a related key.
    if (m_layout == Layout::Related || m_layout == Layout::SheetRows)
        m_workingCopy->CopyAllRelatedStylesToMap(m_relatedCopies, true);
    if (m_layout == Layout::Related)
        m_workingCopy->CopyRelatedStyleSettingsToOwn();
    // Keeps what it recorded first: the state from before the mode.
    StylesContainer::Instance().CreateUndoPoint(m_editedStyle, m_undoPoint);
    m_editedStyle->InvalidatePreview();
}

bool StyleEditCmdTarget::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    const ParameterCommand* command = FindParameterCommand(id);
    // The kit's preview cancel ends a hover: the preview with no item shown.
    if (command && extra && code == NotifyCode(kitNotifyPreviewCancel) &&
        PreviewNotifyCode() != kitNotifyStylePreview) {
        if (ControlGallery* gallery = Helper::GalleryOf(static_cast<NotifyExtra*>(extra)->header))
            gallery->SetSelectedItem(-1);
        // From here on the cancel is handled as an ordinary preview. The selection was cleared
        // first so that the preview finds no item and writes the committed value back, as
        // PreviewListValue does.
        code = NotifyCode(PreviewNotifyCode());
    }
    if (command && Takes(*command, code)) {
        // With handlerInfo set the caller only asks who would handle the command, so the answer is
        // given without touching the style.
        if (handlerInfo) {
            handlerInfo->target = this;
            return true;
        }
        if (command->key != kKeyFromTab) {
            if (OnParameterCommand(*command, code, extra))
                return true;
        } else {
            // The command serves several rows, and which related style it edits is known only when
            // the message arrives. The key goes into a copy, so the entry in m_commands keeps
            // kKeyFromTab for the next message.
            const int key = RowKeyOf(id);
            // Without a row there is nothing to edit; the message still counts as handled and goes
            // no further.
            if (key < 0)
                return true;
            ParameterCommand onRow = *command;
            onRow.key = key;
            if (OnParameterCommand(onRow, code, extra))
                return true;
        }
    }
    // The test for 0 keeps a message with id 0 from matching a member of m_ids that is itself 0.
    const bool common = id == kCmdCloseAndDiscard || (id != 0 && (id == m_ids.discard || id == m_ids.save ||
                                                                  id == m_ids.nameBox || id == m_ids.copyFrom));
    if (common) {
        if (handlerInfo) {
            handlerInfo->target = this;
            return true;
        }
        if (OnCommonCommand(id, code, extra))
            return true;
    }
    return CmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
}

bool StyleEditCmdTarget::OnCommonCommand(unsigned id, int code, void* extra)
{
    if (code == CN_UPDATE_COMMAND_UI) {
        auto& ui = *static_cast<CmdUI*>(extra);
        if (id == m_ids.nameBox)
            UpdateNameBox(ui);
        else
            ui.Enable(true);
        return true;
    }
    if (code == CN_COMMAND && (id == m_ids.discard || id == kCmdCloseAndDiscard)) {
        Discard();
        return true;
    }
    if (code == CN_COMMAND && id == m_ids.save) {
        Save();
        return true;
    }
    // What extra points to depends on the code: a CmdUI for an update, handled above, and a
    // NotifyExtra for the gallery and edit notifications below.
    const auto* notify = static_cast<NotifyExtra*>(extra);
    if (code == NotifyCode(kitNotifyExecute) && notify && id == m_ids.nameBox) {
        RenameEditedStyle(StyleEditCmdHelper::GetRibbonEditText(notify->header));
        return true;
    }
    if (code == NotifyCode(kitNotifyExecute) && notify && id == m_ids.copyFrom) {
        // Passing this target as the helper lets the copy commit itself, so no PrepareEditedStyle
        // call follows here.
        StyleEditCmdHelper::CopyStyleFromGallery(notify->header, m_editedStyle.get(), *this);
        RedrawEdited();
        return true;
    }
    if (code == NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest) && notify && id == m_ids.copyFrom) {
        StylePreviewGalleryHelper::SpecialStylesInfo info;
        FillCopyFromInfo(info);
        AnswerFillRequest(std::move(info), notify->result);
        return true;
    }
    return false;
}

void StyleEditCmdTarget::UpdateNameBox(CmdUI& ui) const
{
    const std::wstring& name = m_editedStyle->GetName();
    // A style without a name shows kOwnStyleName in a disabled box, so that placeholder cannot be
    // edited into a real name.
    ui.Enable(!name.empty());
    auto* box = dynamic_cast<RibbonEditExControl*>(FindRibbonControl(m_ids.styleGroup, m_ids.nameBox));
    // Typing is not disturbed; a refused name is put back once the box lets go.
    const std::wstring text = name.empty() ? StyleEditCmdHelper::kOwnStyleName : name;
    if (box && !box->IsFocused() && box->GetEditText() != text)
        box->SetEditText(text);
}

// The fill requests of the copy-from gallery and of the related style galleries both end here and
// share m_stylesInfo.
void StyleEditCmdTarget::AnswerFillRequest(StylePreviewGalleryHelper::SpecialStylesInfo info, LResult* result)
{
    StylePreviewGalleryHelper::AnswerFillRequest(std::move(info), m_stylesInfo, result);
}

void StyleEditCmdTarget::RenameEditedStyle(const std::wstring& name)
{
    // An empty answer means the name is accepted. A refused one leaves the style's name as it was,
    // and the next UpdateNameBox shows the old name again.
    if (StylePreviewGalleryItem::WhyNameRefused(name, m_editedStyle).empty())
        m_editedStyle->SetName(TextHelper::Trim(name));
}

// Edits and previews have been written into the live style, so leaving is not enough: the undo
// point has to be restored and the preview drawn from the discarded values invalidated. Leaving
// the mode comes last, and no member is used after it.
void StyleEditCmdTarget::Discard()
{
    OnLeaving();
    StylesContainer::Instance().RestoreFromUndoPoint(m_undoPoint, m_editedStyle);
    m_editedStyle->InvalidatePreview();
    StyleEditModeHandler::Instance().LeaveEditStyleMode();
}

// The edited style already holds every change, so nothing is copied back. Keep must come before
// SaveStyles, and no member is used once the mode has been left.
void StyleEditCmdTarget::Save()
{
    OnLeaving();
    StyleBase::InvalidatePreviewForRelatedStyles(m_editedStyle);
    // A module's default is written only once the container holds it.
    ModuleDefaultStyle::Keep(m_editedStyle);
    StyleEditModeHandler::Instance().LeaveEditStyleMode();
    StyleServices::SaveStyles();
}

const StyleEditCmdTarget::ParameterCommand* StyleEditCmdTarget::FindParameterCommand(unsigned id) const
{
    const auto found = m_commands.find(id);
    return found == m_commands.end() ? nullptr : &found->second;
}

void StyleEditCmdTarget::AddCommands(std::span<const ParameterRow> rows)
{
    for (const ParameterRow& row : rows) {
        ParameterCommand command;
        command.kind = row.kind;
        const bool related = row.kind == CommandKind::RelatedStyle;
        // For a related style the row's parameter column holds the key, not a parameter. A
        // RelatedStyle row with 5 becomes key 5, parameter 0; a Colour row with 5 becomes kOwnKey,
        // parameter 5.
        command.key = related ? row.parameter : kOwnKey;
        command.parameter = related ? 0 : row.parameter;
        // OnParameterCommand reads this flag for clicks alone. Toggles from this table therefore
        // change the edited style but leave the committed copy as it was; picked values commit
        // regardless of it.
        command.commit = row.kind != CommandKind::Toggle;
        command.preview = row.preview;
        command.relatedType = row.relatedType;
        AddCommand(row.id, std::move(command));
    }
}

void StyleEditCmdTarget::AddCommands(std::span<const KeyedRow> rows)
{
    for (const KeyedRow& row : rows) {
        ParameterCommand command;
        command.kind = row.kind;
        command.key = row.key;
        command.parameter = row.parameter;
        command.value = row.value;
        // The flag is negative: a row with no flags commits on a click and shows the committed
        // value.
        command.commit = (row.flags & NoCommit) == 0;
        command.showEdited = (row.flags & ShowEdited) != 0;
        AddCommand(row.id, std::move(command));
    }
}

// fontShowsEdited has an effect only with kOwnKey, because UpdateParameter shows the committed
// copy for every related key.
void StyleEditCmdTarget::AddTextFieldCommands(const TextFieldIds& ids, int key, bool fontShowsEdited)
{
    AddCommand(ids.fontName, {CommandKind::FontName, key, StyleTextField::FontParam, 0, true, fontShowsEdited, {}});
    AddCommand(ids.fontSize, {CommandKind::FontSize, key, StyleTextField::FontParam, 0, true, fontShowsEdited, {}});
    const std::pair<unsigned, int> colours[] = {
        {ids.text, StyleTextField::TextColor},           {ids.riseText, StyleTextField::RiseTextColor},
        {ids.fallText, StyleTextField::FallTextColor},   {ids.background, StyleTextField::BkColor},
        {ids.riseBackground, StyleTextField::RiseBkColor}, {ids.fallBackground, StyleTextField::FallBkColor}};
    for (const auto& [id, parameter] : colours)
        AddCommand(id, {CommandKind::Colour, key, parameter, 0, true, false, {}});
}

// The three parts share one key: the chooser changes which style is related under it, while the
// copy-from gallery and the parameter commands change the values of that related style.
void StyleEditCmdTarget::AddTextFieldSide(const TextFieldSideIds& ids, int key)
{
    AddCommand(ids.chooser, {CommandKind::RelatedStyle, key, 0, 0, true, false, {}});
    AddCommand(ids.copyFrom, {CommandKind::RelatedCopy, key, 0, 0, true, false, {}});
    AddTextFieldCommands(ids.parameters, key, false);
}

// Colour, line type and width are parts of the single pen parameter, whereas the horizontal and
// vertical switches are parameters of their own. The toggles pass showEdited as true, though
// UpdateParameter reads them from the edited style in any case.
void StyleEditCmdTarget::AddGridLineCommands(const GridLineIds& ids, int horizontal, int vertical, int pen,
                                             bool commitToggles, bool penShowsEdited)
{
    AddCommand(ids.horizontal, {CommandKind::Toggle, kOwnKey, horizontal, 0, commitToggles, true, {}});
    AddCommand(ids.vertical, {CommandKind::Toggle, kOwnKey, vertical, 0, commitToggles, true, {}});
    AddCommand(ids.colour, {CommandKind::PenColour, kOwnKey, pen, 0, true, penShowsEdited, {}});
    AddCommand(ids.lineType, {CommandKind::PenStyle, kOwnKey, pen, 0, true, penShowsEdited, {}});
    AddCommand(ids.lineWidth, {CommandKind::PenWidth, kOwnKey, pen, 0, true, penShowsEdited, {}});
}

// The live style that previews and applies write into. The pointer does not own it and is null
// when GetRelatedStyle gives none for the key.
StyleBase* StyleEditCmdTarget::TargetOf(int key) const
{
    return key == kOwnKey ? m_editedStyle.get() : m_editedStyle->GetRelatedStyle(key).get();
}

// The counterpart of TargetOf: the same style as it was at the last commit. Null for a related key
// that PrepareEditedStyle made no copy of.
const StyleBase* StyleEditCmdTarget::CommittedOf(int key) const
{
    if (key == kOwnKey)
        return m_workingCopy.get();
    const auto found = m_relatedCopies.find(key);
    return found == m_relatedCopies.end() ? nullptr : found->second.get();
}

// Kinds fall into three groups: clicked ones act on CN_COMMAND, picked ones on the execute
// notification, and Enable takes nothing but updates. RelatedCopy is picked but has no preview;
// ListValue has one if its preview flag is set. A new kind counts as picked unless it is added to
// the clicked list.
bool StyleEditCmdTarget::Takes(const ParameterCommand& command, int code) const
{
    using Kind = CommandKind;
    const Kind kind = command.kind;
    const bool clicked =
        kind == Kind::Toggle || kind == Kind::ToggleBit || kind == Kind::Option || kind == Kind::SaveToSettings;
    const bool picked = !clicked && kind != Kind::Enable;
    const bool related = kind == Kind::RelatedStyle || kind == Kind::RelatedCopy;
    if (code == CN_UPDATE_COMMAND_UI)
        return true;
    if (code == CN_COMMAND)
        return clicked;
    if (code == NotifyCode(kitNotifyExecute))
        return picked;
    if (code == NotifyCode(PreviewNotifyCode()))
        return picked && kind != Kind::RelatedCopy && command.preview;
    return code == NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest) && related;
}

bool StyleEditCmdTarget::OnParameterCommand(const ParameterCommand& command, int code, void* extra)
{
    if (code == CN_UPDATE_COMMAND_UI) {
        UpdateParameter(*static_cast<CmdUI*>(extra), command);
        return true;
    }
    if (code == CN_COMMAND) {
        if (command.kind == CommandKind::SaveToSettings) {
            // An own style is not saved to the settings, and the click is still reported as
            // handled. UpdateParameter disables the command under the same condition.
            if (m_editedStyle->GetId() != StyleBase::OWN_STYLE_ID && m_saveToSettings)
                m_saveToSettings(m_editedStyle->GetId());
            return true;
        }
        // Both toggles derive the new value from this one. Toggle turns 0 into 1 and any other
        // value into 0; ToggleBit flips just the bits in value, so 6 with value 2 becomes 4, and a
        // second click gives 6 again.
        const int old = m_editedStyle->GetValue(command.parameter);
        if (command.kind == CommandKind::Option)
            m_editedStyle->SetValue(command.parameter, command.value);
        else if (command.kind == CommandKind::Toggle)
            m_editedStyle->SetValue(command.parameter, old == 0 ? 1 : 0);
        else if (command.kind == CommandKind::ToggleBit)
            m_editedStyle->SetValue(command.parameter, old ^ command.value);
        else
            return false;
        RedrawEdited();
        // Without a commit the next ended hover still works from the older copy. The check mark is
        // right either way, since UpdateParameter reads toggles and options from the edited style.
        if (command.commit)
            PrepareEditedStyle();
        return true;
    }
    auto* notify = static_cast<NotifyExtra*>(extra);
    if (!notify)
        return false;
    if (code == NotifyCode(PreviewNotifyCode())) {
        PreviewParameter(notify->header, command);
        return true;
    }
    if (code == NotifyCode(kitNotifyExecute)) {
        ApplyParameter(notify->header, command);
        return true;
    }
    if (code == NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest) &&
        (command.kind == CommandKind::RelatedStyle || command.kind == CommandKind::RelatedCopy)) {
        AnswerRelatedFill(command, notify->result);
        return true;
    }
    return false;
}

void StyleEditCmdTarget::UpdateParameter(CmdUI& ui, const ParameterCommand& command) const
{
    // The condition is judged on the edited style, so it follows uncommitted changes too. A
    // disabled control keeps the value it last showed.
    if (command.enabledWhen && !command.enabledWhen(*m_editedStyle)) {
        ui.Enable(false);
        return;
    }
    if (const ParameterHelpers* helpers = HelpersOf(command.kind)) {
        // By default the committed copy is shown, so the checked item does not follow the hover
        // while a preview is writing into the edited style.
        const bool edited = command.showEdited && command.key == kOwnKey;
        helpers->update(ui, edited ? m_editedStyle.get() : CommittedOf(command.key), command.parameter);
        return;
    }
    ui.Enable(command.kind != CommandKind::SaveToSettings || m_editedStyle->GetId() != StyleBase::OWN_STYLE_ID);
    if (command.kind == CommandKind::Toggle)
        ui.SetCheck(m_editedStyle->GetValue(command.parameter) != 0 ? 1 : 0);
    else if (command.kind == CommandKind::ToggleBit)
        ui.SetCheck((m_editedStyle->GetValue(command.parameter) & command.value) != 0 ? 1 : 0);
    else if (command.kind == CommandKind::Option)
        ui.SetRadio(m_editedStyle->GetValue(command.parameter) == command.value);
    else if (command.kind == CommandKind::RelatedStyle)
        Helper::UpdateRelatedStyleGallery(ui, CommittedRelatedId(command.key));
    else if (command.kind == CommandKind::ListValue)
        Helper::ShowInCombo(ui, std::to_wstring(m_editedStyle->GetValue(command.parameter)));
}

// Writes into the live style without calling PrepareEditedStyle, so the committed copies stay
// available for the end of the hover. Kinds that have no preview return before AfterPreview and
// the redraw.
void StyleEditCmdTarget::PreviewParameter(const NotifyHeader* header, const ParameterCommand& command)
{
    if (const ParameterHelpers* helpers = HelpersOf(command.kind))
        helpers->preview(header, TargetOf(command.key), CommittedOf(command.key), command.parameter);
    else if (command.kind == CommandKind::RelatedStyle)
        Helper::PreviewRelatedStyle(header, m_editedStyle.get(), command.key, CommittedRelatedId(command.key),
                                    RelatedTypeOf(command));
    else if (command.kind == CommandKind::ListValue)
        PreviewListValue(header, command.parameter);
    else
        return;
    AfterPreview(command);
    RedrawEdited();
}

void StyleEditCmdTarget::ApplyParameter(const NotifyHeader* header, const ParameterCommand& command)
{
    if (const ParameterHelpers* helpers = HelpersOf(command.kind)) {
        helpers->apply(header, TargetOf(command.key), command.parameter, *this);
    } else if (command.kind == CommandKind::RelatedStyle) {
        Helper::ApplyRelatedStyle(header, m_editedStyle.get(), command.key, RelatedTypeOf(command), *this);
        // For the text field layout PrepareEditedStyle returns before it reaches CreateUndoPoint,
        // so the call is made here for every layout.
        StylesContainer::Instance().CreateUndoPoint(m_editedStyle, m_undoPoint);
    } else if (command.kind == CommandKind::ListValue) {
        // A negative index means no list entry was chosen: nothing is written or committed. The
        // value stored is the index, while PreviewListValue stores the item's id, so the two must
        // be equal in such lists.
        if (const int index = Helper::SelectedListIndex(header); index >= 0) {
            m_editedStyle->SetValue(command.parameter, index);
            PrepareEditedStyle();
        }
    } else if (command.kind == CommandKind::RelatedCopy) {
        Helper::CopyStyleFromGallery(header, TargetOf(command.key), *this);
    } else {
        return;
    }
    RedrawEdited();
}

int StyleEditCmdTarget::CommittedRelatedId(int key) const
{
    // Where no copy was made for the key, the working copy still knows which style was related at
    // the last commit.
    if (const StyleBase* copy = CommittedOf(key))
        return copy->GetId();
    return StyleBase::SafeGetId(m_workingCopy->GetRelatedStyle(key));
}

StyleType StyleEditCmdTarget::RelatedTypeOf(const ParameterCommand& command)
{
    // Rows that name no type relate text field styles.
    return command.relatedType ? command.relatedType : StyleTextField::Type;
}

void StyleEditCmdTarget::PreviewListValue(const NotifyHeader* header, int parameter)
{
    const GalleryItem* item = Helper::HighlightedItem(Helper::GalleryOf(header));
    // With no item under the pointer the hover is over, and the committed value replaces the
    // previewed one.
    m_editedStyle->SetValue(parameter, item ? item->GetID() : m_workingCopy->GetValue(parameter));
}

void StyleEditCmdTarget::AnswerRelatedFill(const ParameterCommand& command, LResult* result)
{
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    if (command.kind == CommandKind::RelatedStyle) {
        // The chooser offers the key's own style and checks the one related now, read from the
        // edited style rather than from the committed copy.
        info.ownStyle = m_editedStyle->GetOwnStyle(command.key);
        info.checkedStyleId = StyleBase::SafeGetId(m_editedStyle->GetRelatedStyle(command.key));
    } else {
        // The own styles of every key can be copied into any key.
        for (const auto& [key, copy] : m_relatedCopies) {
            const std::shared_ptr<StyleBase> own = m_editedStyle->GetOwnStyle(key);
            // An own style is normally offered only while its key uses it; m_offerEveryOwnStyle
            // lifts that limit. A key without an own style is skipped in both cases.
            const bool inUse = StyleBase::SafeGetId(m_editedStyle->GetRelatedStyle(key)) == StyleBase::OWN_STYLE_ID;
            if (!own || (!inUse && !m_offerEveryOwnStyle))
                continue;
            // The name set below is just a label for the gallery, so it goes on a copy and the
            // real own style keeps its name. A key missing from m_ownStyleNames gets an empty
            // label.
            std::shared_ptr<StyleBase> offered = own->Copy();
            const auto name = m_ownStyleNames.find(key);
            offered->SetName(name == m_ownStyleNames.end() ? std::wstring() : name->second);
            info.usedOwnStyles.push_back(std::move(offered));
        }
    }
    AnswerFillRequest(std::move(info), result);
}
