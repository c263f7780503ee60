#pragma once
#include "platform/ui/ComboBoxCtrl.h"

#include <string>

// "Informuj o:": the argument an alert reports when it fires, one line per
// argument the definition's rows use. Only the arrows, Home, End, Tab,
// Enter and Esc reach the list: a typed letter never picks another
// instrument unseen.
class AssociatedAlertComboBox : public ComboBoxCtrl {
public:
    // Selects the first line showing exactly `text`, line 0 when none does.
    void SelectByText(const std::wstring& text);

    bool PreTranslateMessage(Msg& message) override;
};
