#pragma once
#include "platform/kit/Control.h"

#include <memory>

class CommandBar;

// The kit is about to make the control of `id` on `bar`: whoever knows the
// command may put its own control in `control` instead.
struct ControlCreateRequest {
    unsigned id = 0;
    CommandBar* bar = nullptr;
    std::unique_ptr<Control> control;
};
