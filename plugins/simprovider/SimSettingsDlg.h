#pragma once
#include "platform/res/DialogTemplate.h"
#include "platform/ui/Dialog.h"

// The simulated market's settings as the user edits them: the random seed,
// trading outside session hours and the volatility scale. Laid out in
// code, since a plug-in brings no dialog resources of its own.
class SimSettingsDlg : public Dialog {
public:
    static constexpr unsigned kIdSeed = 1001;
    static constexpr unsigned kIdDemo = 1002;
    static constexpr unsigned kIdVolatility = 1003;

    struct Values {
        int seed = 0;
        bool demoOutsideHours = true;
        double volatilityScale = 1.0;
    };

    SimSettingsDlg(Wnd* parent, const Values& values);

    int DoModal() override;
    const Values& GetValues() const { return m_values; }

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    Values m_values;
    DialogTemplate m_template;
};
