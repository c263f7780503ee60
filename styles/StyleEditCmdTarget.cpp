#include "styles/StyleEditCmdTarget.h"

#include "platform/kit/ControlGallery.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "styles/StyleEditModeHandler.h"
#include "styles/StyleServices.h"

StyleEditCmdTarget::StyleEditCmdTarget(std::shared_ptr<StyleBase> style, const StyleEditCommandIds& ids,
                                       Layout layout, Redraw redraw)
    : m_editedStyle(std::move(style)), m_ids(ids), m_layout(layout), m_redraw(redraw)
{
    if (m_layout == Layout::TextField)
        StylesContainer::Instance().CreateUndoPoint(m_editedStyle, m_undoPoint);
    PrepareEditedStyle();
}

void StyleEditCmdTarget::PrepareEditedStyle()
{
    m_relatedCopies.clear();
    m_workingCopy = m_editedStyle->Copy();
    if (m_layout == Layout::TextField)
        return;
    if (m_layout == Layout::Related || m_layout == Layout::SheetRows)
        m_workingCopy->CopyAllRelatedStylesToMap(m_relatedCopies, true);
    if (m_layout == Layout::Related)
        m_workingCopy->CopyRelatedStyleSettingsToOwn();
    // Keeps what it recorded first: the state from before the mode.
    StylesContainer::Instance().CreateUndoPoint(m_editedStyle, m_undoPoint);
    m_editedStyle->InvalidatePreview();
}

int StyleEditCmdTarget::PreviewNotifyCode() const
{
    return kitNotifyListPreview;
}

StyleBase* StyleEditCmdTarget::LiveStyle(int key) const
{
    return key < 0 ? m_editedStyle.get() : m_editedStyle->GetRelatedStyle(key).get();
}

const StyleBase* StyleEditCmdTarget::CommittedStyle(int key) const
{
    if (key < 0)
        return m_workingCopy.get();
    const auto found = m_relatedCopies.find(key);
    return found == m_relatedCopies.end() ? nullptr : found->second.get();
}

void StyleEditCmdTarget::AnswerStylesInfo(StylePreviewGalleryHelper::SpecialStylesInfo info, LResult* result)
{
    StylePreviewGalleryHelper::AnswerFillRequest(std::move(info), m_stylesInfo, result);
}

bool StyleEditCmdTarget::OnCmdMsg(unsigned id, int code, void* extra, CmdHandlerInfo* handlerInfo)
{
    const bool hover = code == NotifyCode(kitNotifyPreviewChange);
    const bool hoverEnded = code == NotifyCode(kitNotifyPreviewCancel);
    if ((hover || hoverEnded) && extra && NotifyCode(PreviewNotifyCode()) != code) {
        if (hoverEnded)
            if (ControlGallery* gallery = StyleEditCmdHelper::GalleryOf(static_cast<NotifyExtra*>(extra)->header))
                gallery->SetSelectedItem(-1);
        return OnCmdMsg(id, NotifyCode(PreviewNotifyCode()), extra, handlerInfo);
    }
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
    const auto* notify = static_cast<NotifyExtra*>(extra);
    if (code == NotifyCode(kitNotifyExecute) && notify && id == m_ids.nameBox) {
        RenameEditedStyle(StyleEditCmdHelper::GetRibbonEditText(notify->header));
        return true;
    }
    if (code == NotifyCode(kitNotifyExecute) && notify && id == m_ids.copyFrom) {
        StyleEditCmdHelper::CopyStyleFromGallery(notify->header, m_editedStyle.get(), *this);
        RedrawEdited();
        return true;
    }
    if (code == NotifyCode(StylePreviewGalleryHelper::kNotifyFillRequest) && notify && id == m_ids.copyFrom) {
        AnswerFillRequest(notify->result);
        return true;
    }
    return false;
}

void StyleEditCmdTarget::UpdateNameBox(CmdUI& ui) const
{
    const std::wstring& name = m_editedStyle->GetName();
    ui.Enable(!name.empty());
    auto* box = dynamic_cast<RibbonEditExControl*>(FindRibbonControl(m_ids.styleGroup, m_ids.nameBox));
    // Typing is not disturbed; a refused name is put back once the box lets go.
    const std::wstring text = name.empty() ? StyleEditCmdHelper::kOwnStyleName : name;
    if (box && !box->IsFocused() && box->GetEditText() != text)
        box->SetEditText(text);
}

void StyleEditCmdTarget::AnswerFillRequest(LResult* result)
{
    AnswerStylesInfo({}, result);
}

void StyleEditCmdTarget::RenameEditedStyle(const std::wstring& name)
{
    if (StylePreviewGalleryItem::WhyNameRefused(name, m_editedStyle).empty())
        m_editedStyle->SetName(name);
}

void StyleEditCmdTarget::Discard()
{
    OnLeaving();
    StylesContainer::Instance().RestoreFromUndoPoint(m_undoPoint, m_editedStyle);
    m_editedStyle->InvalidatePreview();
    StyleEditModeHandler::Instance().LeaveEditStyleMode();
}

void StyleEditCmdTarget::Save()
{
    OnLeaving();
    StyleBase::InvalidatePreviewForRelatedStyles(m_editedStyle);
    StyleEditModeHandler::Instance().LeaveEditStyleMode();
    StyleServices::SaveStyles();
}
