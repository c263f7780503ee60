#pragma once
#include "platform/kit/Control.h"

// A text-only row of a bar: a heading in a menu or a page.
class ControlLabel : public Control {
public:
    ControlLabel() : Control(ControlType::Label) {}

    // The default item of a menu is drawn in bold.
    bool IsItemDefault() const { return m_default; }
    void SetItemDefault(bool isDefault) { m_default = isDefault; }

private:
    bool m_default = false;
};
