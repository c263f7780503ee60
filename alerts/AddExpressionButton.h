#pragma once
#include "platform/ui/ButtonCtrl.h"

// "dodaj nowe wyrażenie" inside a side of the alert definition window: a
// flat button, the plus picture and the text in the definition window's
// blue, sinking a pixel while held down. A click adds a row (the panel
// hears BN_CLICKED).
class AddExpressionButton : public ButtonCtrl {
public:
    static constexpr int kTextLeft = 20;

protected:
    void OnPaint(Graphics& graphics) override;
};
