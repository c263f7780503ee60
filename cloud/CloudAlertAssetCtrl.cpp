/*
 * Keeps a pending suggestion and a touched flag beside the edit text and paints from both. The
 * owner sets suggestions from outside; accepting one moves it into the text and clears it, so a
 * second accept changes nothing. The first character, click or program-set text ends the hint, and
 * only Reset brings it back. Drops arrive once Init has registered the target.
 */
#include "cloud/CloudAlertAssetCtrl.h"

#include "platform/core/DDDataSeriesAsset.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

CloudAlertAssetCtrl::~CloudAlertAssetCtrl()
{
    // The registration was given this control, so it ends before the control's members are
    // destroyed.
    m_dropTarget.Revoke();
}

void CloudAlertAssetCtrl::Init(std::function<void(const Asset&)> dropped)
{
    // The callback is stored before the target is registered, so the first drop already finds it.
    m_dropped = std::move(dropped);
    m_dropTarget.Register(*this, *this);
}

void CloudAlertAssetCtrl::SetSuggestion(const std::wstring& suggestion)
{
    m_suggestion = suggestion;
    Invalidate();
}

void CloudAlertAssetCtrl::AcceptSuggestion()
{
    if (!m_suggestion.empty())
        SetInstrumentText(m_suggestion);
    m_suggestion.clear();
    Invalidate();
}

void CloudAlertAssetCtrl::SetChosenText(const std::wstring& instrumentText)
{
    // An untouched box paints its hint instead of the text, so without this flag the chosen name
    // would stay hidden.
    m_touched = true;
    m_suggestion.clear();
    SetInstrumentText(instrumentText);
    Invalidate();
}

void CloudAlertAssetCtrl::Reset()
{
    m_touched = false;
    m_suggestion.clear();
    SetInstrumentText(L"");
    Invalidate();
}

void CloudAlertAssetCtrl::Touch()
{
    if (m_touched)
        return;
    m_touched = true;
    Invalidate();
}

bool CloudAlertAssetCtrl::PreTranslateMessage(Msg& message)
{
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && message.hwnd == GetSafeHwnd()) {
        AcceptSuggestion();
        // Returning true consumes Enter, so it gets no further than taking the suggestion.
        return true;
    }
    return InstrumentNameRichEdit::PreTranslateMessage(message);
}

bool CloudAlertAssetCtrl::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint /*point*/)
{
    // The object is destroyed when this call ends, so the callback must copy whatever it wants to
    // keep of the asset.
    if (const auto* instrument = dynamic_cast<const DDDataSeriesAsset*>(object.get()); instrument && m_dropped)
        m_dropped(instrument->GetAsset());
    return true;
}

void CloudAlertAssetCtrl::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    if (!m_touched) {
        graphics.FillSolidRect(client, Look::Window);
        graphics.SetFont(GetFont());
        graphics.SetBkMode(Graphics::BkMode::Transparent);
        graphics.SetTextColor(Look::GrayText);
        CRect rect = client;
        graphics.DrawText(kHint, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    InstrumentNameRichEdit::OnPaint(graphics);
    if (m_suggestion.empty())
        return;
    // The suggestion as "name · market", right of the typed text.
    std::wstring shown = m_suggestion;
    // Only the first line break is replaced; a suggestion without one is drawn as it is.
    if (const std::size_t lineBreak = shown.find(L'\n'); lineBreak != std::wstring::npos)
        shown.replace(lineBreak, 1, L" \u00B7 ");
    graphics.SetFont(GetFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(Look::GrayText);
    CRect rect = client;
    rect.right -= 3;
    graphics.DrawText(L"\u2192 " + shown, rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
}

void CloudAlertAssetCtrl::OnChar(unsigned character, unsigned repeatCount, unsigned flags)
{
    InstrumentNameRichEdit::OnChar(character, repeatCount, flags);
    Touch();
}

void CloudAlertAssetCtrl::OnLButtonDown(unsigned flags, CPoint point)
{
    // A click alone, with nothing typed, is enough to end the hint.
    Touch();
    InstrumentNameRichEdit::OnLButtonDown(flags, point);
}

void CloudAlertAssetCtrl::OnKillFocus(Wnd* other)
{
    // Accepting comes first, so the base class handles the loss of focus with the final text in
    // place.
    AcceptSuggestion();
    InstrumentNameRichEdit::OnKillFocus(other);
}
