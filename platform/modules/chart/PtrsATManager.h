#pragma once
#include "platform/core/PriceBar.h"

#include <string>
#include <vector>

class IGenericModule;
class PtrsATWnd;
class Wnd;

// The indicators' automatic tests: every indicator kind is computed over one
// history twice, at once and bar by bar as live data arrives, and both must
// give the same values (defined or not) and never an infinite one. The
// results show in a window of their own. UI thread only.
class PtrsATManager {
public:
    struct Result {
        int kind = 0;
        std::wstring name;
        bool passed = false;
        // Where the two computations part, or what went wrong.
        std::wstring detail;
    };

    static PtrsATManager& Instance();
    PtrsATManager(const PtrsATManager&) = delete;
    PtrsATManager& operator=(const PtrsATManager&) = delete;

    static std::vector<Result> RunTests(const std::vector<PriceBar>& bars);
    // The active chart's bars when `module` is the chart module and a chart
    // with bars is active, else a fixed made-up history of 300 sessions.
    static std::vector<PriceBar> TestHistory(IGenericModule* module, std::wstring& caption);

    // Shows the window over `parent`'s top-level window and runs the tests,
    // or closes it when it is shown.
    void ToogleDlg(IGenericModule* module, Wnd* parent);
    bool IsDlgVisible() const;
    PtrsATWnd* GetDlg() const { return m_dlg; }
    // The window tells that it is going.
    void OnDlgDestroyed(const PtrsATWnd* dlg);

private:
    PtrsATManager() = default;

    PtrsATWnd* m_dlg = nullptr;
};
