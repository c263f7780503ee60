#pragma once
#include "platform/ui/ButtonCtrl.h"

// A push button that draws something of its own over the standard face.
class CustomBtn : public ButtonCtrl {
public:
    ~CustomBtn() override { DestroyWindow(); }

protected:
    virtual void PaintOver(Graphics& graphics) = 0;
    void OnPaint(Graphics& graphics) override;
};
