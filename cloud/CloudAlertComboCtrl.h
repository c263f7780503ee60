#pragma once
#include "platform/ui/ComboBoxCtrl.h"

#include <span>
#include <string>

// A drop-down list of the cloud alert definition: its items numbered from
// 0 (the item data is the number), and the chosen item's text painted
// centred on the dialogs' field colour (light, whatever the skin), in a
// colour the kind of list chooses.
class CloudAlertComboCtrl : public ComboBoxCtrl {
public:
    void FillItems(std::span<const wchar_t* const> items);

protected:
    void OnPaint(Graphics& graphics) override;
    // Grey while disabled.
    virtual COLORREF SelectedTextColor() const;
};
