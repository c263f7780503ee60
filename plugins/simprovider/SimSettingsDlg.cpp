#include "plugins/simprovider/SimSettingsDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"

SimSettingsDlg::SimSettingsDlg(Wnd* parent, const Values& values) : Dialog(0, parent), m_values(values)
{
    m_template.caption = L"Ortelan OnLine — ustawienia symulacji";
    m_template.cx = 230;
    m_template.cy = 166;
    m_template.styles = {"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME"};
    m_template.controls = {
        {"static", IDC_STATIC, 7, 9, 110, 8, L"Ziarno losowania:", {}},
        {"edit", kIdSeed, 120, 7, 103, 12, L"", {"WS_TABSTOP", "WS_GROUP", "ES_NUMBER"}},
        {"static", IDC_STATIC, 7, 27, 110, 8, L"Skala zmienności (0–100):", {}},
        {"edit", kIdVolatility, 120, 25, 103, 12, L"", {"WS_TABSTOP"}},
        {"button", kIdDemo, 7, 43, 216, 10, L"Notowania także poza godzinami sesji (pokaz)",
         {"BS_AUTOCHECKBOX", "WS_TABSTOP"}},
        {"static", IDC_STATIC, 7, 61, 110, 8, L"Adres usługi Chmury (https://):", {}},
        {"edit", kIdCloudAddress, 120, 59, 103, 12, L"", {"WS_TABSTOP", "ES_AUTOHSCROLL"}},
        {"static", IDC_STATIC, 7, 79, 110, 8, L"Login usługi danych:", {}},
        {"edit", kIdCloudLogin, 120, 77, 103, 12, L"", {"WS_TABSTOP", "ES_AUTOHSCROLL"}},
        {"static", IDC_STATIC, 7, 97, 110, 8, L"Hasło:", {}},
        {"edit", kIdCloudPassword, 120, 95, 103, 12, L"", {"WS_TABSTOP", "ES_AUTOHSCROLL", "ES_PASSWORD"}},
        {"static", IDC_STATIC, 7, 114, 216, 18, L"Zmiany obowiązują od następnego uruchomienia programu.", {}},
        {"button", IDOK, 119, 145, 50, 14, L"OK", {"BS_DEFPUSHBUTTON", "WS_TABSTOP", "WS_GROUP"}},
        {"button", IDCANCEL, 173, 145, 50, 14, L"Anuluj", {"BS_PUSHBUTTON", "WS_TABSTOP"}},
    };
}

int SimSettingsDlg::DoModal()
{
    return DoModalIndirect(m_template);
}

void SimSettingsDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Text(exchange, kIdSeed, m_values.seed);
    DDX_Text(exchange, kIdVolatility, m_values.volatilityScale);
    if (exchange.IsSaving() && !exchange.HasFailed() &&
        (m_values.volatilityScale < 0.0 || m_values.volatilityScale > 100.0))
        exchange.Fail(kIdVolatility, L"Skala zmienności musi leżeć między 0 a 100.");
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
