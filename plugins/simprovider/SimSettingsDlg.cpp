/*
 * Builds the settings dialog in code and moves its values between the controls and m_values. The
 * constructor fills the template, with a width that follows the caption, and DoModal shows it.
 * DoDataExchange serves both directions, and its range and address checks apply only while saving.
 * The caller reads the outcome through GetValues.
 */
#include "plugins/simprovider/SimSettingsDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenGraphics.h"

#include <algorithm>
#include <memory>

namespace {

// The room the window manager's title bar takes beside the title: its icon
// and buttons, in pixels.
constexpr int kTitleBarRoom = 130;
constexpr int kNarrowest = 230;

// Dialog units across the whole title, measured a size up and bold as title
// bars show it, so that no window manager cuts it short.
int TitleWidth(const DialogTemplate& dialog)
{
    const Font font = Dialog::FontOf(dialog);
    Font title = font;
    title.weight = Font::Bold;
    title.height -= 2;
    const std::unique_ptr<Graphics> graphics = ScreenGraphics::Create();
    graphics->SetFont(title);
    const int pixels = graphics->GetTextExtent(dialog.caption).cx + kTitleBarRoom;
    // Kept at one or more because it is the divisor below.
    const int unit = std::max(1, static_cast<int>(Dialog::BaseUnits(font).cx));
    // Four horizontal dialog units make one base unit, rounded up so the title never loses a part:
    // with a base of 6, 301 pixels give 1209 / 6 = 201 units, where plain division would give 200.
    return (pixels * 4 + unit - 1) / unit;
}

} // namespace

SimSettingsDlg::SimSettingsDlg(Wnd* parent, const std::wstring& provider, const Values& values)
    : Dialog(0, parent), m_values(values)
{
    // The caption has to be in place before TitleWidth, which measures it.
    m_template.caption = provider + L" — ustawienia symulacji";
    m_template.styles = {"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME"};
    const int cx = std::max(kNarrowest, TitleWidth(m_template));
    m_template.cx = cx;
    m_template.cy = 166;
    // The fields and the buttons keep to the right edge of a wider window.
    const int field = cx - 127;
    // Both widths end 7 units short of the right edge. At the narrowest, 230, a field runs from
    // 120 to 223, the full-width rows from 7 to 223, and the Cancel button from 173 to 223.
    const int whole = cx - 14;
    m_template.controls = {
        {"static", IDC_STATIC, 7, 9, 110, 8, L"Ziarno losowania:", {}},
        {"edit", kIdSeed, 120, 7, field, 12, L"", {"WS_TABSTOP", "WS_GROUP", "ES_NUMBER"}},
        {"static", IDC_STATIC, 7, 27, 110, 8, L"Skala zmienności (0–100):", {}},
        {"edit", kIdVolatility, 120, 25, field, 12, L"", {"WS_TABSTOP"}},
        {"button", kIdDemo, 7, 43, whole, 10, L"Notowania także poza godzinami sesji (pokaz)",
         {"BS_AUTOCHECKBOX", "WS_TABSTOP"}},
        {"static", IDC_STATIC, 7, 61, 110, 8, L"Adres usługi Chmury (https://):", {}},
        {"edit", kIdCloudAddress, 120, 59, field, 12, L"", {"WS_TABSTOP", "ES_AUTOHSCROLL"}},
        {"static", IDC_STATIC, 7, 79, 110, 8, L"Login usługi danych:", {}},
        {"edit", kIdCloudLogin, 120, 77, field, 12, L"", {"WS_TABSTOP", "ES_AUTOHSCROLL"}},
        {"static", IDC_STATIC, 7, 97, 110, 8, L"Hasło:", {}},
        {"edit", kIdCloudPassword, 120, 95, field, 12, L"", {"WS_TABSTOP", "ES_AUTOHSCROLL", "ES_PASSWORD"}},
        {"static", IDC_STATIC, 7, 114, whole, 18, L"Zmiany obowiązują od następnego uruchomienia programu.", {}},
        {"button", IDOK, cx - 111, 145, 50, 14, L"OK", {"BS_DEFPUSHBUTTON", "WS_TABSTOP", "WS_GROUP"}},
        {"button", IDCANCEL, cx - 57, 145, 50, 14, L"Anuluj", {"BS_PUSHBUTTON", "WS_TABSTOP"}},
    };
}

int SimSettingsDlg::DoModal()
{
    return DoModalIndirect(m_template);
}

void SimSettingsDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Text(exchange, kIdSeed, m_values.seed);
    // The range check that follows reads the member this call fills, so it must stay after it.
    // Both 0 and 100 are allowed. Testing HasFailed first keeps an earlier failure from being
    // overlaid by a second one.
    DDX_Text(exchange, kIdVolatility, m_values.volatilityScale);
    if (exchange.IsSaving() && !exchange.HasFailed() &&
        (m_values.volatilityScale < 0.0 || m_values.volatilityScale > 100.0))
        exchange.Fail(kIdVolatility, L"Skala zmienności musi leżeć między 0 a 100.");
    // The check box is exchanged as an int, so the flag goes through a local copy in both
    // directions.
    int demo = m_values.demoOutsideHours ? 1 : 0;
    DDX_Check(exchange, kIdDemo, demo);
    m_values.demoOutsideHours = demo != 0;
    DDX_Text(exchange, kIdCloudAddress, m_values.cloudAddress);
    DDX_Text(exchange, kIdCloudLogin, m_values.cloudLogin);
    DDX_Text(exchange, kIdCloudPassword, m_values.cloudPassword);
    // The password never goes to a plain-http address.
    if (exchange.IsSaving() && !exchange.HasFailed() && !m_values.cloudAddress.empty() &&
        m_values.cloudAddress.rfind(L"https://", 0) != 0)
        exchange.Fail(kIdCloudAddress, L"Adres usługi Chmury musi zaczynać się od https://.");
}
