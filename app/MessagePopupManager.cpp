/*
 * Builds notice popups and owns them until they are removed. ShowPopup measures the text first,
 * because the close button, the popup's size and its place on the screen follow from it. The place
 * is claimed from NoticePlaces under the popup's address and given back in RemovePopup. Closing a
 * popup can change the list, so CloseAll walks a copy.
 */
#include "app/MessagePopupManager.h"

#include "app/PopupControlEx.h"
#include "platform/ui/NoticePlaces.h"
#include "platform/ui/ScreenGraphics.h"

#include <algorithm>
#include <array>

namespace {

// Caption in bold at 8 points; the text regular, indented by 144 twips.
constexpr const wchar_t* kRichTextHead =
    L"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045\\deflangfe1045{\\*\\generator Msftedit 5.41.15.1507;}"
    L"\\viewkind4\\uc1\\pard\\nowidctlpar\\cf1\\b\\f0\\fs16 ";
// Ends the caption's paragraph and its bold type. The space at the end closes the last control
// word, so the text that follows is not read as part of it.
constexpr const wchar_t* kRichTextMiddle = L"\\par\\pard\\nowidctlpar\\li144\\b0 ";
constexpr const wchar_t* kRichTextTail = L"}";
constexpr CRect kTextItemRect{8, 12, 300, 100};

} // namespace

MessagePopupManager::MessagePopupManager() = default;

MessagePopupManager::~MessagePopupManager()
{
    CloseAll();
}

void MessagePopupManager::PopupItemEx::CalculateSize(Graphics& graphics)
{
    if (!GetRichText()) {
        PopupItem::CalculateSize(graphics);
        return;
    }
    GrowTo(GetRichText()->CalcSize(graphics, GetRect().Width()));
}

std::wstring MessagePopupManager::BuildRichText(const std::wstring& caption, const std::wstring& text)
{
    std::wstring body;
    // Escaping comes before the line feeds are replaced; the other way round, the backslash of the
    // inserted \par would be escaped too. The lines A and B become "A\par B".
    for (const wchar_t c : RichText::Escape(text)) {
        if (c == L'\n')
            body += L"\\par ";
        else
            body += c;
    }
    return kRichTextHead + RichText::Escape(caption) + kRichTextMiddle + body + kRichTextTail;
}

void MessagePopupManager::ShowPopup(Wnd* parent, CPoint anchor, const std::wstring& caption, const std::wstring& text)
{
    PopupControlEx& popup = AddPopup(std::make_unique<PopupControlEx>(*this));
    popup.SetTransparency(kTransparency);
    popup.SetPopupAnimation(PopupControl::Animation::Fade);
    popup.SetAnimateDelay(kAnimateDelayMs);
    popup.SetShowDelay(kShowDelayMs);

    PopupItem& textItem = popup.AddItem(std::make_unique<PopupItemEx>(kTextItemRect));
    textItem.SetRTFText(BuildRichText(caption, text));
    // Measured against the screen, as the popup has not been shown yet.
    textItem.CalculateSize(*ScreenGraphics::Create());

    const int width = textItem.GetRect().Width();
    const int height = textItem.GetRect().Height();
    // A text item 292 wide and 120 high puts this 16-pixel button at 294 to 310 and makes the
    // popup 312 by 140.
    auto closeButton = std::make_unique<PopupItem>(CRect{width + 2, 10, width + 18, 26});
    const std::array<unsigned, 1> closeIcon{kIconClose};
    popup.GetImageManager().SetIcons(kIconClose, closeIcon, 16);
    closeButton->SetIcon(kIconClose);
    closeButton->SetButton(true);
    closeButton->SetID(PopupItem::kIdClose);
    popup.AddItem(std::move(closeButton));

    // Above the notices already shown where it would stand.
    const CSize size{width + 20, height + 20};
    // The wanted place has its bottom right corner at the anchor: for a popup of 312 by 140 at
    // (1000, 700) it is (688, 560) to (1000, 700). The popup is then set by the same corner of the
    // place it was given.
    const CRect place = NoticePlaces::Claim(&popup, {anchor.x - size.cx, anchor.y - size.cy, anchor.x, anchor.y});
    popup.SetPopupSize(size);
    popup.SetPopupPos({place.right, place.bottom});
    if (!popup.Show(parent))
        RemovePopup(&popup);
}

void MessagePopupManager::CloseAll()
{
    // Each popup leaves the list as it closes.
    for (PopupControlEx* popup : GetPopups())
        popup->Close();
    // Drops popups that Close did not take out of the list.
    m_popups.clear();
}

PopupControlEx& MessagePopupManager::AddPopup(std::unique_ptr<PopupControlEx> popup)
{
    // The list holds pointers, so the returned reference stays good when the vector grows, until
    // the popup is removed.
    m_popups.push_back(std::move(popup));
    return *m_popups.back();
}

void MessagePopupManager::RemovePopup(PopupControlEx* popup)
{
    // The address is compared, not followed, so a popup that is no longer listed is ignored.
    const auto found = std::find_if(m_popups.begin(), m_popups.end(),
                                    [popup](const auto& listed) { return listed.get() == popup; });
    if (found == m_popups.end())
        return;
    NoticePlaces::Release(popup);
    // Out of the list before it is deleted, should its destruction come back here.
    std::unique_ptr<PopupControlEx> removed = std::move(*found);
    m_popups.erase(found);
}

std::vector<PopupControlEx*> MessagePopupManager::GetPopups() const
{
    std::vector<PopupControlEx*> popups;
    for (const auto& popup : m_popups)
        popups.push_back(popup.get());
    return popups;
}
