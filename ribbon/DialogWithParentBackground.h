#pragma once
#include "platform/ui/Dialog.h"

// A dialog laid over its parent's surface: it shows the parent's
// background behind itself where the parent can paint it, so transparent
// children (TransparentStaticCtrl) sit on the parent's colours.
class DialogWithParentBackground : public Dialog {
public:
    explicit DialogWithParentBackground(unsigned templateId = 0) : Dialog(templateId) {}

protected:
    bool OnEraseBkgnd(Graphics& graphics) override;
};
