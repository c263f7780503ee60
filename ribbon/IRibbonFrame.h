#pragma once

class CommandBars;
class IRibbonEditionFactory;

// What the ribbons factory needs of the main frame.
class IRibbonFrame {
public:
    virtual ~IRibbonFrame() = default;

    // The frame's command bars; null before they exist.
    virtual CommandBars* GetCommandBars() = 0;
    // The edition factory that makes most tab creators.
    virtual IRibbonEditionFactory* GetEditionFactory() = 0;
    // Started with "--extended".
    virtual bool IsExtendedMode() const = 0;
};
