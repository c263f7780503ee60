#pragma once
#include "charttools/ChartPopupDlg.h"
#include "platform/controls/DoubleEditCtrl.h"
#include "platform/controls/Separator.h"
#include "platform/kit/PopupWindowManager.h"

// The base level popup of a column chart around a base; it is its own
// popup manager. The value confirmed last stays until the next OK or Enter;
// a text that is no number is not taken and the popup stays open.
class ChartSeriesBaseSettingsDlg : public ChartPopupDlg, public PopupWindowManager {
public:
    static constexpr unsigned kTemplateId = 322;
    static constexpr unsigned kValueId = 992;
    static constexpr unsigned kSeparatorId = 1040;

    ChartSeriesBaseSettingsDlg() : ChartPopupDlg(kTemplateId, 994, 996, nullptr) {}

    double GetBaseValue() const { return m_baseValue; }
    DoubleEditCtrl& GetValueEdit() { return m_value; }
    void OnOkClicked() override;

    bool CreateWindowObj(Wnd* parent) override;
    Wnd* GetWindowObj() override { return this; }
    void UpdateWindowObjData() override;
    IEventObserver* GetWindowEventObserver() override { return nullptr; }
    bool FillWindowObjBackground(Graphics& graphics) override;
    void OnRibbonPopupControlCreated(RibbonControlPopupEx* control) override { SetPopupControl(control); }

protected:
    void DoDataExchange(DataExchange& exchange) override;

private:
    DoubleEditCtrl m_value;
    double m_baseValue = 0.0;
    Separator m_separator;
};
