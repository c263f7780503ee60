/*
 * Builds a message box as a dialog template in memory and runs it modally. MessageBox asks the
 * hook first, falls back to CautiousAnswer when nothing can be shown, and otherwise makes a
 * MessageBoxDlg. The constructor picks the buttons from the type and measures the text to fill
 * m_template, which DoModal then runs. OnCommand turns a click, Esc or closing into the answer,
 * and OnPaint draws the icon, for which the template holds no control.
 */
#include "platform/ui/MessageBoxDlg.h"

#include "platform/ui/DialogControl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <array>

namespace {

// Layout in dialog units.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 4;
constexpr int kIconSize = 32; // pixels
constexpr int kMaxTextWidth = 420; // pixels

// `ids` run from left to right, the order in which the default button is counted. A `cancelId` of
// 0 means that Esc and closing answer nothing.
struct ButtonSet {
    std::vector<unsigned> ids;
    unsigned cancelId;
};

ButtonSet ButtonsOf(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, IDCANCEL}, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, IDRETRY, IDIGNORE}, 0};
    case MB_YESNOCANCEL: return {{IDYES, IDNO, IDCANCEL}, IDCANCEL};
    // Esc in a question answers "Nie", the answer that changes nothing.
    case MB_YESNO: return {{IDYES, IDNO}, IDNO};
    case MB_RETRYCANCEL: return {{IDRETRY, IDCANCEL}, IDCANCEL};
    default: return {{IDOK}, IDOK};
    }
}

// "&" marks the access key. Retry uses "o", since "P" belongs to Abort in the same box.
std::wstring CaptionOf(unsigned id)
{
    switch (id) {
    case IDOK: return L"OK";
    case IDCANCEL: return L"Anuluj";
    case IDABORT: return L"&Przerwij";
    case IDRETRY: return L"P&onów";
    case IDIGNORE: return L"&Ignoruj";
    case IDYES: return L"&Tak";
    case IDNO: return L"&Nie";
    default: return {};
    }
}

MessageBoxHook& Hook()
{
    // Made on first use and empty until SetMessageBoxHook fills it.
    static MessageBoxHook hook;
    return hook;
}

} // namespace

MessageBoxDlg::MessageBoxDlg(Wnd* parent, std::wstring text, std::wstring caption, unsigned type)
    : Dialog(0, parent), m_text(std::move(text)), m_type(type)
{
    const ButtonSet buttons = ButtonsOf(type);
    // BuildTemplate sizes the box by m_buttons, so they must be set before it runs.
    m_buttons = buttons.ids;
    m_cancelId = buttons.cancelId;
    m_template.caption = std::move(caption);
    BuildTemplate();
}

void MessageBoxDlg::BuildTemplate()
{
    const Font font = FontOf(m_template);
    const CSize units = BaseUnits(font);
    // Both conversions round up, so that the units cover the pixels: with base units of 6 by 13,
    // 32 pixels become (128 + 5) / 6 = 22 across and (256 + 12) / 13 = 20 down.
    const auto toX = [&](int pixels) { return (pixels * 4 + units.cx - 1) / units.cx; };
    const auto toY = [&](int pixels) { return (pixels * 8 + units.cy - 1) / units.cy; };

    auto graphics = ScreenGraphics::Create();
    graphics->SetFont(font);
    CRect textRect{0, 0, kMaxTextWidth, 0};
    // DT_CALCRECT draws nothing; it fits the rectangle to the text as wrapped at kMaxTextWidth.
    graphics->DrawText(m_text, textRect, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    const bool icon = (m_type & MB_ICONMASK) != 0;
    const int textLeft = kMargin + (icon ? toX(kIconSize) + kMargin : 0);
    const int textWidth = toX(std::max(textRect.Width(), 40)) + 2;
    const int textHeight = std::max(toY(textRect.Height()), icon ? toY(kIconSize) : 0);
    const int buttonCount = static_cast<int>(m_buttons.size());
    const int buttonsWidth = buttonCount * kButtonWidth + (buttonCount - 1) * kButtonGap;
    const int width = std::max(textLeft + textWidth, buttonsWidth) + kMargin;
    const int buttonsTop = kMargin + textHeight + kMargin;
    // Keeps a margin on both sides of the buttons however short the text is: three take 3 * 50 + 2
    // * 4 = 158, so the box is at least 158 + 14 = 172 wide.
    m_template.cx = std::max(width, buttonsWidth + 2 * kMargin);
    m_template.cy = buttonsTop + kButtonHeight + kMargin;
    m_template.styles = {"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME"};

    // Centres a short text beside the icon: 8 units of text next to 20 of icon start at 7 + (20 -
    // 8) / 2 = 13.
    const int textTop = kMargin + (textHeight - toY(textRect.Height())) / 2;
    m_template.controls.push_back(
        {"static", IDC_STATIC, textLeft, textTop, textWidth, toY(textRect.Height()) + 1, m_text, {"SS_NOPREFIX"}});
    // Holds the default to a button the box has: MB_DEFBUTTON3 gives index 2, which in an
    // MB_OKCANCEL box becomes 1, Cancel. ButtonsOf answers at least one button, so size() - 1
    // cannot wrap.
    const std::size_t defaultButton = std::min<std::size_t>((m_type & MB_DEFMASK) >> 8, m_buttons.size() - 1);
    int left = (m_template.cx - buttonsWidth) / 2;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const char* kind = i == defaultButton ? "BS_DEFPUSHBUTTON" : "BS_PUSHBUTTON";
        m_template.controls.push_back({"button", m_buttons[i], left, buttonsTop, kButtonWidth, kButtonHeight,
                                       CaptionOf(m_buttons[i]), {kind, i == 0 ? "WS_GROUP" : "WS_TABSTOP"}});
        left += kButtonWidth + kButtonGap;
    }
}

int MessageBoxDlg::DoModal()
{
    return DoModalIndirect(m_template);
}

bool MessageBoxDlg::OnInitDialog()
{
    // The focus goes to the default button here, and false tells the dialog to leave it there.
    GotoDlgCtrl(GetDlgItem(GetDefID()));
    return false;
}

bool MessageBoxDlg::OnCommand(WParam wParam, LParam /*lParam*/)
{
    const unsigned id = LoWord(wParam);
    if (HiWord(wParam) != BN_CLICKED)
        return false;
    // Esc and closing come as IDCANCEL: they answer the box's cancel
    // button ("Nie" of a question), or nothing when it has none.
    const bool isButton = std::find(m_buttons.begin(), m_buttons.end(), id) != m_buttons.end();
    const unsigned answer = isButton ? id : (id == IDCANCEL ? m_cancelId : 0);
    if (answer != 0)
        EndDialog(static_cast<int>(answer));
    // True even without an answer, so an ignored Esc counts as handled and the box stays open.
    return true;
}

void MessageBoxDlg::OnPaint(Graphics& graphics)
{
    const unsigned icon = m_type & MB_ICONMASK;
    if (icon == 0)
        return;
    // The empty rectangle just carries the icon's corner from dialog units to pixels.
    const CRect area = MapDialogRect({kMargin, kMargin, kMargin, kMargin});
    const int x = area.left;
    const int y = area.top;
    const int s = kIconSize;
    const COLORREF fill = icon == MB_ICONHAND ? RGB(220, 50, 47) : icon == MB_ICONEXCLAMATION ? RGB(245, 190, 30)
                                                                                               : RGB(30, 110, 200);
    if (icon == MB_ICONEXCLAMATION) {
        const std::array<CPoint, 3> triangle{CPoint{x + s / 2, y}, CPoint{x + s, y + s - 2}, CPoint{x, y + s - 2}};
        graphics.FillPolygon(triangle, fill);
    } else {
        // Cuts each corner by 32 * 3 / 10 = 9 pixels, which makes the square an octagon close to a
        // circle.
        const int c = s * 3 / 10;
        const std::array<CPoint, 8> circle{CPoint{x + c, y}, CPoint{x + s - c, y}, CPoint{x + s, y + c},
                                           CPoint{x + s, y + s - c}, CPoint{x + s - c, y + s}, CPoint{x + c, y + s},
                                           CPoint{x, y + s - c}, CPoint{x, y + c}};
        graphics.FillPolygon(circle, fill);
    }
    const wchar_t* glyph = icon == MB_ICONHAND ? L"X" : icon == MB_ICONQUESTION ? L"?" : icon == MB_ICONEXCLAMATION ? L"!" : L"i";
    graphics.SetFont(Font{L"Arial", -20, Font::Bold});
    graphics.SetTextColor(icon == MB_ICONEXCLAMATION ? RGB(0, 0, 0) : RGB(255, 255, 255));
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    CRect glyphRect{x, y + 2, x + s, y + s};
    graphics.DrawText(glyph, glyphRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

int CautiousAnswer(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OK: return static_cast<int>(IDOK);
    case MB_YESNO: return static_cast<int>(IDNO);
    case MB_ABORTRETRYIGNORE: return static_cast<int>(IDABORT);
    default: return static_cast<int>(IDCANCEL);
    }
}

bool CanShowMessageBox()
{
    if (Hook())
        return true;
    const UILoop* loop = UILoop::Current();
    return loop && (loop->GetBackend() || loop->HasModalHook());
}

int MessageBox(Wnd* parent, const std::wstring& text, const std::wstring& caption, unsigned type)
{
    if (Hook())
        return Hook()(text, caption, type);
    // Without a window system a modal loop could only wait on timers.
    if (!CanShowMessageBox())
        return CautiousAnswer(type);
    MessageBoxDlg box(parent, text, caption, type);
    const int answer = box.DoModal();
    // A result of 0 or less is no button's id, so it is replaced by the answer that commits to
    // nothing.
    return answer > 0 ? answer : CautiousAnswer(type);
}

void SetMessageBoxHook(MessageBoxHook hook)
{
    Hook() = std::move(hook);
}
