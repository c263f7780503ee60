#include "styles/GridStyleEditCmdTarget.h"

#include "platform/core/StyleTextField.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/modules/grids/GridStyle.h"
#include "platform/ui/CmdUI.h"

namespace {

using Helper = StyleEditCmdHelper;

// The text-field parameters of a side's six colours, in the order of their controls.
constexpr int kSideColours[6] = {StyleTextField::TextColor,     StyleTextField::RiseTextColor,
                                 StyleTextField::FallTextColor, StyleTextField::BkColor,
                                 StyleTextField::RiseBkColor,   StyleTextField::FallBkColor};

} // namespace

GridStyleEditCmdTarget::GridStyleEditCmdTarget(std::shared_ptr<StyleBase> style, const StyleEditCommandIds& ids,
                                               const GridStyleCommands& commands, SaveToSettings saveToSettings,
                                               Redraw redraw)
    : StyleEditCmdTarget(std::move(style), ids, Layout::Related, redraw), m_commands(commands),
      m_saveToSettings(saveToSettings)
{
    MapCommands();
}

void GridStyleEditCmdTarget::MapCommands()
{
    const GridStyleCommands& c = m_commands;
    m_map[c.horizontal] = {Kind::Toggle, c.horizontalParam};
    m_map[c.vertical] = {Kind::Toggle, c.verticalParam};
    m_map[c.penColour] = {Kind::PenColour, GridStyle::GridPen};
    m_map[c.penType] = {Kind::PenType, GridStyle::GridPen};
    m_map[c.penWidth] = {Kind::PenWidth, GridStyle::GridPen};
    m_map[c.colouringPopup] = {Kind::MenuPopup};
    for (const auto& [id, value] : c.colouring)
        m_map[id] = {Kind::Option, c.colouringParam, value};
    if (c.saveToSettings != 0)
        m_map[c.saveToSettings] = {Kind::SaveToSettings};
    for (const GridSideCommands& side : c.sides) {
        m_map[side.chooser] = {Kind::Chooser, 0, 0, &side};
        m_map[side.copyFrom] = {Kind::CopyFrom, 0, 0, &side};
        m_map[side.fontName] = {Kind::FontName, StyleTextField::FontParam, 0, &side};
        m_map[side.fontSize] = {Kind::FontSize, StyleTextField::FontParam, 0, &side};
        for (size_t i = 0; i < side.colours.size(); ++i)
            m_map[side.colours[i]] = {Kind::Colour, kSideColours[i], 0, &side};
    }
}

bool GridStyleEditCmdTarget::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    const auto found = m_map.find(id);
    if (found == m_map.end())
        return StyleEditCmdTarget::OnCmdMsg(id, code, extra, handlerInfo);
    const Command& command = found->second;
    const Kind kind = command.kind;
    const bool isCommand = kind == Kind::Toggle || kind == Kind::Option || kind == Kind::SaveToSettings;
    const bool isControl = !isCommand && kind != Kind::MenuPopup;
    const bool fills = kind == Kind::Chooser || kind == Kind::CopyFrom;
    const bool previews = isControl && kind != Kind::CopyFrom;
    const bool handled = code == CN_UPDATE_COMMAND_UI || (code == CN_COMMAND && isCommand) ||
                         (code == NotifyCode(kitNotifyExecute) && isControl) ||
                         (code == NotifyCode(kitNotifyLivePreview) && previews) ||
                         (code == NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest) && fills);
    if (!handled || handlerInfo) {
        if (handled)
            handlerInfo->target = this;
        return handled;
    }
    if (code == CN_UPDATE_COMMAND_UI) {
        Update(command, *static_cast<CmdUI*>(extra));
        return true;
    }
    if (code == CN_COMMAND) {
        Execute(command);
        return true;
    }
    const auto* notify = static_cast<NotifyExtra*>(extra);
    if (!notify)
        return false;
    if (code == NotifyCode(kitNotifyLivePreview))
        Preview(command, notify->header);
    else if (code == NotifyCode(kitNotifyExecute))
        Apply(command, notify->header);
    else if (kind == Kind::Chooser)
        AnswerChooserFill(*command.side, notify->result);
    else if (const auto* info = FillCopyFromGallery(); notify->result)
        *notify->result = reinterpret_cast<LResult>(info);
    return true;
}

void GridStyleEditCmdTarget::Update(const Command& command, CmdUI& ui) const
{
    const StyleBase* edited = GetEditedStyle().get();
    const StyleBase* pen = m_commands.penShowsCommitted ? GetWorkingCopy().get() : edited;
    const int key = command.side ? command.side->key : 0;
    switch (command.kind) {
    case Kind::Toggle:
        ui.Enable(true);
        ui.SetCheck(edited->GetValue(command.parameter) != 0 ? 1 : 0);
        break;
    case Kind::Option:
        ui.Enable(true);
        ui.SetCheck(edited->GetValue(command.parameter) == command.value ? 1 : 0);
        break;
    case Kind::MenuPopup:
    case Kind::CopyFrom:
        ui.Enable(true);
        break;
    case Kind::SaveToSettings:
        ui.Enable(edited->GetId() != StyleBase::OWN_STYLE_ID);
        break;
    case Kind::PenColour:
        Helper::UpdatePenColorGallery(ui, pen, command.parameter);
        break;
    case Kind::PenType:
        Helper::UpdatePenStyleCombo(ui, pen, command.parameter);
        break;
    case Kind::PenWidth:
        Helper::UpdatePenWidthCombo(ui, pen, command.parameter);
        break;
    case Kind::Chooser:
        Helper::UpdateRelatedStyleGallery(ui, CommittedSideId(key));
        break;
    case Kind::FontName:
        Helper::UpdateFontNameCombo(ui, CommittedSide(key), command.parameter);
        break;
    case Kind::FontSize:
        Helper::UpdateFontSizeCombo(ui, CommittedSide(key), command.parameter);
        break;
    case Kind::Colour:
        Helper::UpdateColorGallery(ui, CommittedSide(key), command.parameter);
        break;
    }
}

void GridStyleEditCmdTarget::Execute(const Command& command)
{
    const std::shared_ptr<StyleBase>& edited = GetEditedStyle();
    if (command.kind == Kind::Toggle)
        SetValue(command.parameter, edited->GetValue(command.parameter) == 0 ? 1 : 0);
    else if (command.kind == Kind::Option)
        SetValue(command.parameter, command.value);
    else if (command.kind == Kind::SaveToSettings && m_saveToSettings && edited->GetId() != StyleBase::OWN_STYLE_ID)
        m_saveToSettings(edited->GetId());
}

void GridStyleEditCmdTarget::SetValue(int parameter, int value)
{
    GetEditedStyle()->SetValue(parameter, value);
    RedrawEdited();
    if (m_commands.togglesCommit)
        PrepareEditedStyle();
}

void GridStyleEditCmdTarget::Preview(const Command& command, const NotifyHeader* header)
{
    StyleBase* edited = GetEditedStyle().get();
    const StyleBase* committed = GetWorkingCopy().get();
    const int key = command.side ? command.side->key : 0;
    switch (command.kind) {
    case Kind::PenColour:
        Helper::PreviewPenColor(header, edited, committed, command.parameter);
        break;
    case Kind::PenType:
        Helper::PreviewPenStyle(header, edited, committed, command.parameter);
        break;
    case Kind::PenWidth:
        Helper::PreviewPenWidth(header, edited, committed, command.parameter);
        break;
    case Kind::Chooser:
        Helper::PreviewRelatedStyle(header, edited, key, CommittedSideId(key), StyleTextField::Type);
        break;
    case Kind::FontName:
        Helper::PreviewFontName(header, SideStyle(key), CommittedSide(key), command.parameter);
        break;
    case Kind::FontSize:
        Helper::PreviewFontSize(header, SideStyle(key), CommittedSide(key), command.parameter);
        break;
    case Kind::Colour:
        Helper::PreviewColor(header, SideStyle(key), CommittedSide(key), command.parameter);
        break;
    default:
        return;
    }
    RedrawEdited();
}

void GridStyleEditCmdTarget::Apply(const Command& command, const NotifyHeader* header)
{
    StyleBase* edited = GetEditedStyle().get();
    const int key = command.side ? command.side->key : 0;
    switch (command.kind) {
    case Kind::PenColour:
        Helper::ApplyPenColor(header, edited, command.parameter, *this);
        break;
    case Kind::PenType:
        Helper::ApplyPenStyle(header, edited, command.parameter, *this);
        break;
    case Kind::PenWidth:
        Helper::ApplyPenWidth(header, edited, command.parameter, *this);
        break;
    case Kind::Chooser:
        Helper::ApplyRelatedStyle(header, edited, key, StyleTextField::Type, *this);
        break;
    case Kind::CopyFrom:
        Helper::CopyStyleFromGallery(header, SideStyle(key), *this);
        break;
    case Kind::FontName:
        Helper::ApplyFontName(header, SideStyle(key), command.parameter, *this);
        break;
    case Kind::FontSize:
        Helper::ApplyFontSize(header, SideStyle(key), command.parameter, *this);
        break;
    case Kind::Colour:
        Helper::ApplyColor(header, SideStyle(key), command.parameter, *this);
        break;
    default:
        return;
    }
    RedrawEdited();
}

void GridStyleEditCmdTarget::AnswerChooserFill(const GridSideCommands& side, LResult* result)
{
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    info.ownStyle = GetEditedStyle()->GetOwnStyle(side.key);
    info.checkedStyleId = StyleBase::SafeGetId(GetEditedStyle()->GetRelatedStyle(side.key));
    AnswerStylesInfo(std::move(info), result);
}

const StylePreviewGalleryHelper::SpecialStylesInfo* GridStyleEditCmdTarget::FillCopyFromGallery()
{
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    const std::shared_ptr<StyleBase>& edited = GetEditedStyle();
    for (const auto& [key, copy] : GetRelatedCopies()) {
        const auto own = edited->GetOwnStyle(key);
        if (!own || StyleBase::SafeGetId(edited->GetRelatedStyle(key)) != StyleBase::OWN_STYLE_ID)
            continue;
        auto named = own->Copy();
        named->SetName(L"");
        for (const GridSideCommands& side : m_commands.sides)
            if (side.key == key)
                named->SetName(side.copyName);
        info.usedOwnStyles.push_back(std::move(named));
    }
    return AnswerStylesInfo(std::move(info), nullptr);
}

StyleBase* GridStyleEditCmdTarget::SideStyle(int key) const
{
    return GetEditedStyle()->GetRelatedStyle(key).get();
}

const StyleBase* GridStyleEditCmdTarget::CommittedSide(int key) const
{
    const auto found = GetRelatedCopies().find(key);
    return found == GetRelatedCopies().end() ? nullptr : found->second.get();
}

int GridStyleEditCmdTarget::CommittedSideId(int key) const
{
    const StyleBase* committed = CommittedSide(key);
    return committed ? committed->GetId() : 0;
}
