/*
 * Checks names by the gallery items' own rule. IsValid stores the reason for a refusal and
 * ShowError shows that stored reason, so IsValid has to run first.
 */
#include "styles/StyleNameValidator.h"

#include "platform/ui/MessageBox.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "styles/StyleEditCmdTarget.h"
#include "styles/StyleEditModeHandler.h"

bool StyleNameValidator::IsValid(const std::wstring& text)
{
    const auto target = std::dynamic_pointer_cast<StyleEditCmdTarget>(StyleEditModeHandler::Instance().GetCommandTarget());
    // With no style edit target there is no reason, and the name passes.
    m_reason = target ? StylePreviewGalleryItem::WhyNameRefused(text, target->GetEditedStyle()) : std::wstring();
    return m_reason.empty();
}

void StyleNameValidator::ShowError(const std::wstring& /*text*/)
{
    if (m_show)
        m_show(m_reason);
    else
        MessageBox(nullptr, m_reason, L"", MB_ICONERROR);
}
