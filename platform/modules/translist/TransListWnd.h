#pragma once
#include "platform/kit/ModuleWndPicture.h"
#include "platform/core/NDateTime.h"
#include "platform/core/TradeRecord.h"
#include "platform/modules/grids/GridInstrumentWnd.h"

#include <cstdint>
#include <deque>
#include <vector>

class TransListCons;

// A transaction list: the trades of one instrument in one session, newest
// first ("Czas", "Kurs", "Wolumen", "LOP"). Today's session goes on live;
// a past session is history from the provider. Display parameters: parts 0
// odd and 1 even rows, 2 and 3 the first and second colour of a rise, 4 and
// 5 of a fall, 6 the list (parameter 9 the colouring mode: kRiseFallMode
// colours each trade by its move from the one before, else odd and even
// rows or columns).
class TransListWnd : public GridInstrumentWnd {
public:
    enum Column { TimeColumn, PriceColumn, VolumeColumn, OpenInterestColumn, ColumnCount };
    static constexpr int kFirstRisePart = 2;
    static constexpr int kFirstFallPart = 4;
    static constexpr int kSecondFallPart = 5;
    static constexpr int kListPart = 6;
    static constexpr int kColouringMode = 9;
    static constexpr int kRiseFallMode = GridStyleLayout::kTrends;
    // A list keeps at most this many trades.
    static constexpr std::size_t kMaxTrades = 100000;
    // How far back a session can be asked for.
    static constexpr int kHistoryDays = 35;

    // A window read from a file starts without an instrument.
    TransListWnd(TransListCons& consumer, Asset asset = {});

    // The module's picture in the lists of open windows.
    const Image* GetImage() const override { return m_picture.Get(); }

    bool HasAsset() const { return !GetAsset().IsEmpty() && GetAsset().IsProviderSet(); }
    // The session shown: its day, today when showing the current one.
    NDateTime GetSessionDate() const;
    // The current session's day as the provider's market time says.
    NDateTime Today() const;
    bool ShowsHistory() const { return m_sessionDay.IsValid(); }
    // Shows the session of that day (today's goes on live).
    void SetSessionDate(const NDateTime& day);
    // Fetches the current session's trades again.
    void Synchronise();
    std::size_t GetTradeCount() const { return m_trades.size(); }
    // The newest trade's number in the session (0 before any numbered one).
    std::int64_t GetLastTradeNumber() const { return m_lastNumber; }

    const wchar_t* RootName() const override { return L"TransactionList"; }
    std::wstring GetMainStyleMenuDescrPart() const override { return L"transakcji"; }
    void ShowAsset(const Asset& asset) override;
    bool LoadState(const Settings& node, std::wstring& error) override;
    void SaveState(Settings& node) const override;

    std::wstring GetCellText(int row, int columnId) override;

protected:
    std::vector<TableColumnDescription> Columns() const override;
    void OnTableCreated() override;
    bool OnLiveData(const GridLiveFeed::Batch& batch) override;
    CellLook GetCellLook(int row, int columnId) override;
    // The rows are the trades kept, newest first.
    int GetRowCount() override;
    std::size_t TradesKept() const override { return kMaxTrades; }

private:
    ModuleWndPicture m_picture{619};
    struct Trade {
        TradeRecord record;
        double openInterest = 0.0;
    };
    void Load();
    // False for a trade the list already has.
    bool Append(const TradeRecord& trade);
    // The trade a row shows.
    std::size_t TradeIndex(int row) const;
    // The part that colours a trade in the rise-and-fall mode.
    int RiseFallPart(std::size_t index) const;

    NDateTime m_sessionDay;   // invalid: today's session
    std::deque<Trade> m_trades;   // oldest first
    std::int64_t m_lastNumber = 0;
    double m_openInterest = 0.0;
};
