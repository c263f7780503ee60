#pragma once
#include "cloud/CloudAlertConditNameCtrl.h"
#include "cloud/CloudAlertDefSubDlgBase.h"
#include "cloud/CloudAlertOperatorKindCtrl.h"
#include "cloud/CloudAlertValue.h"
#include "ribbon/CheckBoxStaticCtrl.h"

#include <functional>
#include <string>

class CloudAlertData;

// One side of the cloud alert definition (dialog 1467): the side's check box
// over its frame, the condition, the operator and the threshold. Choosing a
// complete condition checks the side.
class CloudAlertKindSubDlg : public CloudAlertDefSubDlgBase, public CheckBoxStaticCtrl::ICheckBoxStaticEventsHandler {
public:
    static constexpr unsigned kTemplate = 1467;
    static constexpr unsigned kCondition = 1433;
    static constexpr unsigned kOperator = 1437;
    static constexpr unsigned kValue = 1372;
    static constexpr unsigned kGroupBox = 1386;
    static constexpr int kBuySide = 0;
    static constexpr int kSellSide = 1;

    // `sidesChanged` runs after every change of the side's check box.
    CloudAlertKindSubDlg(int side, std::function<void()> sidesChanged)
        : m_side(side), m_sidesChanged(std::move(sidesChanged))
    {
    }

    bool CreateIn(Wnd& definitionDlg) { return CloudAlertDefSubDlgBase::CreateIn(kTemplate, definitionDlg); }

    bool IsSideChecked() const;
    void SetSideChecked(bool checked);
    // The item type chosen; 0 for none.
    int GetSelectedCondition() const;
    // The operator chosen; -1 for none.
    int GetSelectedOperator() const;
    // True, with the value, when the box holds an acceptable number.
    bool ParseValue(double& value) const;
    // From a definition (`precision`: decimals of the side's series), or
    // the operator of a new alert.
    void Fill(const CloudAlertData* definition, int precision);

    CloudAlertConditNameCtrl& GetConditionCtrl() { return m_condition; }
    CloudAlertOperatorKindCtrl& GetOperatorCtrl() { return m_operator; }
    CloudAlertValue& GetValueCtrl() { return m_value; }

    // A typed threshold: a decimal number ("," read as "."), not negative
    // unless the condition is the percentage change.
    static bool ParseValueText(const std::wstring& text, int itemType, double& value);
    // A stored threshold with at least `precision` decimals (-1 as 0) and
    // as many more as it needs, up to the six the service keeps: an edit
    // never rounds it.
    static std::wstring FormatValue(double value, int precision);
    // The data series whose decimals a condition's threshold takes; -1
    // for a fixed precision (FixedPrecision).
    static int SeriesOfCondition(int itemType);
    static int FixedPrecision(int itemType);

    void OnCheckStateChanged() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnPaint(Graphics& graphics) override;

private:
    void AutoCheck();

    int m_side;
    std::function<void()> m_sidesChanged;
    CloudAlertConditNameCtrl m_condition;
    CloudAlertOperatorKindCtrl m_operator;
    CloudAlertValue m_value;
    CheckBoxStaticCtrl m_check;
};
