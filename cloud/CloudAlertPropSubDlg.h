#pragma once
#include "cloud/CloudAlertBeginSideCtrl.h"
#include "cloud/CloudAlertDefSubDlgBase.h"

#include <cstdint>
#include <functional>
#include <string>

class CloudAlertData;
class CloudAlertsGeneralSettingsBase;

// The properties of the cloud alert being defined (dialog 1468): its name,
// the start side, " tylko raz" and the ways of notification.
class CloudAlertPropSubDlg : public CloudAlertDefSubDlgBase {
public:
    static constexpr unsigned kTemplate = 1468;
    static constexpr unsigned kName = 1367;
    static constexpr unsigned kStartSide = 1368;
    static constexpr unsigned kOnce = 1445;
    static constexpr unsigned kSound = 1369;
    static constexpr unsigned kSms = 1383;
    static constexpr unsigned kWindow = 1370;
    static constexpr unsigned kPush = 1375;
    static constexpr unsigned kMail = 1444;

    struct NotificationChoices {
        bool sound = false;
        bool window = false;
        bool mail = false;
        bool once = false;
        bool push = false;
        bool sms = false;

        std::uint8_t Bits() const;
    };

    // `bothSidesChecked` tells whether both sides are checked now.
    explicit CloudAlertPropSubDlg(std::function<bool()> bothSidesChecked)
        : m_bothSidesChecked(std::move(bothSidesChecked))
    {
    }

    bool CreateIn(Wnd& definitionDlg) { return CloudAlertDefSubDlgBase::CreateIn(kTemplate, definitionDlg); }

    std::wstring GetAlertName() const;
    int GetStartSide() const { return m_startSide.GetCurSel(); }
    NotificationChoices GetNotificationChoices() const;
    // The start side is offered only for an alert of both sides that may
    // fire more than once.
    void UpdateStartSideEnabled(bool bothSidesChecked);
    // From a definition, or a new alert's `newName` and `defaults`.
    void Fill(const CloudAlertData* definition, const std::wstring& newName,
              const CloudAlertsGeneralSettingsBase& defaults);
    CloudAlertBeginSideCtrl& GetStartSideCtrl() { return m_startSide; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;

private:
    bool IsChecked(unsigned id) const;
    void SetChecked(unsigned id, bool checked);

    std::function<bool()> m_bothSidesChecked;
    CloudAlertBeginSideCtrl m_startSide;
};
