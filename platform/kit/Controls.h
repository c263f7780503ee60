#pragma once
#include "platform/kit/Control.h"

#include <memory>
#include <vector>

// The controls of a bar, group or popup, in display order; owns them.
class Controls {
public:
    Controls() = default;
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    // A new control of `type` with the id, before the control at `before`
    // (-1: at the end). Popups, galleries, edits and combo boxes are made
    // as their own classes.
    Control* Add(ControlType type, unsigned id, int before = -1);
    // Takes `control` under the id; null gives null.
    Control* Add(std::unique_ptr<Control> control, unsigned id, int before = -1);
    void Remove(const Control* control);

    int GetCount() const { return static_cast<int>(m_controls.size()); }
    Control* GetAt(int index) const;
    // The first control with the id, or null.
    Control* Find(unsigned id) const;

private:
    std::vector<std::unique_ptr<Control>> m_controls;
};
