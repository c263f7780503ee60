#pragma once
#include "ribbon/ExpandCollapseBtn.h"

// The quick-add window's list button: an arrow button while the window is
// enabled, an empty white box while it is disabled.
class QuickAddInstrumentListBtn : public ExpandCollapseBtn {
public:
    ~QuickAddInstrumentListBtn() override { DestroyWindow(); }

protected:
    void OnPaint(Graphics& graphics) override;
};
