#pragma once
#include "sessionstatistics/AssetStatisticsContainer.h"
#include "sessionstatistics/SessionStatisticsGridHandlerBase.h"

#include <array>
#include <string>

// The summary table "Podsumowanie": the first five of each top list, the
// rising list beside the turnover list, the falling list beside the
// transactions list, each block under its header row. UI thread only.
class SummaryGridHandler : public SessionStatisticsGridHandlerBase {
public:
    static constexpr int kColumns = 7;
    static constexpr int kRows = 12;
    // The least height of a header row; a larger font of its lists needs more.
    static constexpr int kHeaderHeight = 24;
    using Slots = std::array<AssetStatisticsWrapper, AssetStatisticsContainer::kSlots>;
    using Lists = std::array<Slots, SessionStatistics::kTypeCount>;

    explicit SummaryGridHandler(ObjectWithStyle& module, TickSource ticks = {});

    // The twelve lines of the table.
    void Setup();
    void SetLists(const Lists& lists);
    // The texts fitted again to the column widths and the lists' fonts.
    void RefreshTexts();

    static bool IsHeader(int row) { return row == 0 || row == 6; }
    // The lists shown on the left (columns 0 to 2) and right (3 to 6) of a row.
    static int FirstList(int row) { return row < 6 ? SessionStatistics::Rising : SessionStatistics::Falling; }
    static int SecondList(int row) { return row < 6 ? SessionStatistics::Turnover : SessionStatistics::Transactions; }
    // The slot a data row shows of its two lists; -1 for a header.
    static int SlotOf(int row) { return IsHeader(row) ? -1 : (row < 6 ? row - 1 : row - 7); }
    // The value kind a column shows of its slot (column 0 and 3 the names).
    static int KindOf(int row, int column);
    static unsigned AlignmentOf(int row, int column);

    const std::wstring& GetText(int row, int column) const;
    const AssetStatisticsWrapper& GetSlot(int row, int half) const;

    // ITableHandler
    int DrawRow(Graphics& dc, int line, const CRect& rect) override;
    void OnColumnResizeEnd() override { RefreshTexts(); }
    int GetRowHeight(int line) override;
    int GetColumnWidthNeeded(int columnId) override;
    void BeginDrag() override;

private:
    static int HalfOf(int column) { return column < 3 ? 0 : 1; }
    int ListOf(int row, int column) const { return HalfOf(column) == 0 ? FirstList(row) : SecondList(row); }

    Lists m_lists;
    std::array<std::array<std::wstring, kColumns>, kRows> m_texts;
};
