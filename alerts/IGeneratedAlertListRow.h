#pragma once
#include <string>

// A row of the history grid: a fired local alert or a cloud alert event.
class IGeneratedAlertListRow {
public:
    virtual bool HasIcon(int column) const = 0;              // slot 0
    virtual std::wstring GetName() const = 0;                 // slot 1
    virtual std::wstring GetCellText(int column) const = 0;  // slot 2
    // A DrawText alignment: 2 right, 0 left.
    virtual int GetCellAlignment(int column) const = 0;     // slot 3
    // 0 sell, 1 buy, 2 neither.
    virtual int GetSide() const = 0;                          // slot 4
    virtual std::wstring GetDisplayText(int column) const = 0; // slot 5
    virtual int GetAlertId() const = 0;                       // slot 6
    virtual bool IsCloudEvent() const = 0;                    // slot 7
    // Whether the row has been shown highlighted long enough.
    virtual bool IsHighlightOver() = 0;                       // slot 8
    virtual ~IGeneratedAlertListRow() = default;              // slot 9
};
