#pragma once
#include "sessionstatistics/HighestStatisticsGridHandler.h"
#include "sessionstatistics/SessionStatisticsTabCtrl.h"
#include "sessionstatistics/SummaryGridHandler.h"
#include "platform/controls/TableCtrl.h"

#include <array>
#include <memory>

class ITableContextMenu;
class ObjectWithStyle;
class SessionStatisticsWindow;
struct SessionStatisticsViewData;

// The statistics window's lists pane: the pages "Podsumowanie", "Wzrosty",
// "Spadki", "Obroty" and "Transakcje" over the five tables. Its 50 ms timer
// repaints the shown table while a highlight runs. UI thread only.
class SessionStatisticsTabWnd : public SessionStatisticsTabCtrl {
public:
    static constexpr unsigned kRedrawTimer = 40;
    static constexpr unsigned kRedrawPeriodMs = 50;
    static constexpr unsigned kSummaryTableId = 4;
    static constexpr unsigned kFirstTopTableId = 5;
    static constexpr int kInitialColumnWidth = 70;

    explicit SessionStatisticsTabWnd(ObjectWithStyle& module,
                                     SessionStatisticsGridHandlerBase::TickSource ticks = {});

    void SetWindow(SessionStatisticsWindow* window) { m_window = window; }
    void SetContextMenu(const std::shared_ptr<ITableContextMenu>& menu);
    // What the last processed snapshot shows.
    void SetViewData(const SessionStatisticsViewData& data);

    TableCtrl& GetSummaryTable() { return m_summaryTable; }
    TableCtrl& GetTopTable(int list) { return m_topTables[static_cast<std::size_t>(list)]; }
    SummaryGridHandler& GetSummaryHandler() { return m_summaryHandler; }
    HighestStatisticsGridHandler& GetTopHandler(int list) { return *m_topHandlers[static_cast<std::size_t>(list)]; }
    // The table on the selected page, null when none.
    TableCtrl* GetSelectedTable();

    // Every table draws its fonts no higher than `cap` pixels (its window
    // caps them where it would grow past its panel; 0 for no cap).
    void SetFontCap(int cap);
    // Columns take the measured widths and rows their heights again.
    void ApplyColumnWidths(const std::vector<int>& topWidths, const std::vector<int>& summaryWidths);
    // The height the tallest page needs; kept until the next call.
    int GetPagesHeight();
    int GetTallestPageHeight() const { return m_tallest; }
    // The height the selected page's table needs.
    int GetSelectedPageHeight();

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void OnTimer(unsigned id) override;
    void ActivateView(Wnd* page) override;

private:
    bool CreateSummaryTable();
    bool CreateTopTable(int list);

    ObjectWithStyle& m_module;
    SessionStatisticsWindow* m_window = nullptr;
    std::array<TableCtrl, SessionStatistics::kTypeCount> m_topTables;
    std::array<std::unique_ptr<HighestStatisticsGridHandler>, SessionStatistics::kTypeCount> m_topHandlers;
    TableCtrl m_summaryTable;
    SummaryGridHandler m_summaryHandler;
    int m_tallest = 0;
};
