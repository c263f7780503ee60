#pragma once
#include <string>

class ChartWnd;

// What the ribbon works on: the chart that is the active module window.
// UI thread only.
class ActiveObjectsContainer {
public:
    // Null when no chart is the active module window.
    static ChartWnd* GetActiveChart();
    // Draws the indicator of that kind with its default parameters on the
    // active chart; false without an active chart or for an unknown kind.
    static bool AddPointer(int kind);
    // Draws the user indicator "folder/name" on the active chart; false
    // without an active chart or when the script is gone or draws nothing.
    static bool AddUserIndicator(const std::wstring& alias);
};
