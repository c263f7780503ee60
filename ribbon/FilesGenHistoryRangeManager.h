#pragma once
#include "ribbon/PopupWindowManagerEx.h"

#include <memory>

class AppFilesGeneratorConsumer;
class RibbonHistoryRangeDlg;

// The manager of the "Pobierz historię" drop-down: makes the history range
// popup each time it opens, hands it to the files generator (which posts it
// its state changes) and keeps the last one.
class FilesGenHistoryRangeManager : public PopupWindowManagerEx {
public:
    explicit FilesGenHistoryRangeManager(AppFilesGeneratorConsumer& generator) : m_generator(generator) {}

    bool CreateWindowObj(Wnd* parent) override;
    void UpdateWindowObjData() override;
    IEventObserver* GetWindowEventObserver() override;

    const std::shared_ptr<RibbonHistoryRangeDlg>& GetHistoryDlg() const { return m_historyDlg; }

private:
    AppFilesGeneratorConsumer& m_generator;
    std::shared_ptr<RibbonHistoryRangeDlg> m_historyDlg;
};
