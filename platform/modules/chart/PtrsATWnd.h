#pragma once
#include "platform/modules/chart/PtrsATManager.h"
#include "platform/ui/Wnd.h"

#include <string>
#include <vector>

// The window of the indicators' automatic tests: what they ran on, one line
// per indicator (passed, or where it failed) and the count of failures. It
// deletes itself when destroyed. UI thread only.
class PtrsATWnd : public Wnd {
public:
    bool CreateOver(Wnd* owner);
    void ShowResults(std::wstring caption, std::vector<PtrsATManager::Result> results);
    const std::vector<PtrsATManager::Result>& GetResults() const { return m_results; }
    int GetFailedCount() const;

protected:
    void OnPaint(Graphics& graphics) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;
    void PostNcDestroy() override;

private:
    std::wstring m_caption;
    std::vector<PtrsATManager::Result> m_results;
    int m_top = 0;
};
