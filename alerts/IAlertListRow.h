#pragma once
#include <string>

// A row of the defined-alerts grid: a local alert (kind 1) or a cloud alert
// definition (kind 2). Local and cloud alert ids are of different spaces:
// an id means something only together with the row's kind.
class IAlertListRow {
public:
    static constexpr int kLocal = 1;
    static constexpr int kCloud = 2;

    virtual std::wstring GetCellText(int column) const = 0;   // slot 0
    virtual void Refresh() = 0;                               // slot 1
    virtual int GetAlertId() const = 0;                       // slot 2
    virtual bool IsEditable() const = 0;                      // slot 3
    virtual bool IsActive() const = 0;                        // slot 4
    virtual int GetKind() const = 0;                          // slot 5
    virtual ~IAlertListRow() = default;                       // slot 6
};
