#pragma once
#include "platform/ui/Pen.h"

// How the statistics tables draw their grid lines.
class IGridLineManager {
public:
    virtual ~IGridLineManager() = default;
    virtual Pen GetGridLinePen() const = 0;
    virtual int GetGridLineWidth() const = 0;
    virtual bool IsVertLineVisible() const = 0;
    virtual bool IsHorzLineVisible() const = 0;
};
