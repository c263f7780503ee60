/*
 * Ties a gallery item to its style and renames the two together. SetNewName first asks
 * WhyNameRefused, which changes nothing and can be called alone, and proceeds only on an empty
 * answer.
 */
#include "ribbon/StylePreviewGalleryItem.h"

#include "platform/core/ModuleDefaultStyle.h"
#include "platform/core/StyleBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/util/TextHelper.h"

StylePreviewGalleryItem::StylePreviewGalleryItem(std::shared_ptr<const Image> image, const std::wstring& caption,
                                                 std::shared_ptr<StyleBase> style, COLORREF background)
    : BitmapGalleryItem(std::move(image), caption, background), m_style(std::move(style))
{
}

bool StylePreviewGalleryItem::SetNewName(const std::wstring& name, std::wstring& why)
{
    // An item without a style is refused here too, so m_style is not null past the check below.
    why = m_style ? WhyNameRefused(name, m_style) : L"Brak stylu.";
    if (!why.empty())
        return false;
    // The caption is read back from the style, so both show the same trimmed name.
    m_style->SetName(TextHelper::Trim(name));
    SetCaption(m_style->GetName());
    return true;
}

std::wstring StylePreviewGalleryItem::WhyNameRefused(const std::wstring& name, const std::shared_ptr<StyleBase>& style)
{
    // A name of nothing but blanks counts as empty.
    if (TextHelper::Trim(name).empty())
        return L"Nazwa stylu nie może być pusta.";
    if (StylesContainer::Instance().CheckIfNameExists(name, style, L"Własny") ||
        ModuleDefaultStyle::IsNameReserved(name, style.get()))
        return L"Styl o nazwie \"" + name + L"\" już istnieje. Podaj inną nazwę.";
    return {};
}
