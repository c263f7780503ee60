#pragma once

// Told by an instrument's processing thread after each rebuild.
class IOrdersSheetRefreshGuard {
public:
    virtual ~IOrdersSheetRefreshGuard() = default;
    virtual void NotifyDataSetChanged() = 0;
};
