#pragma once
#include "platform/res/DialogTemplate.h"
#include "platform/ui/Dialog.h"

#include <string>

// The simulated market's settings as the user edits them: the random seed,
// trading outside session hours and the volatility scale, and the account of
// the cloud alert service (its address, the login and the password). Laid out in
// code, since a plug-in brings no dialog resources of its own.
class SimSettingsDlg : public Dialog {
public:
    static constexpr unsigned kIdSeed = 1001;
    static constexpr unsigned kIdDemo = 1002;
    static constexpr unsigned kIdVolatility = 1003;
    static constexpr unsigned kIdCloudAddress = 1004;
    static constexpr unsigned kIdCloudLogin = 1005;
    static constexpr unsigned kIdCloudPassword = 1006;

    struct Values {
        int seed = 0;
        bool demoOutsideHours = true;
        double volatilityScale = 1.0;
        std::wstring cloudAddress;
        std::wstring cloudLogin;
        std::wstring cloudPassword;
    };

    // Captioned with the provider's own name, the window wide enough for
    // the whole caption.
    SimSettingsDlg(Wnd* parent, const std::wstring& provider, const Values& values);

    int DoModal() override;
    const Values& GetValues() const { return m_values; }

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    Values m_values;
    DialogTemplate m_template;
};
