// The orders sheet's book: events per second into one instrument's receiver
// and the 100 ms rebuild of a 10,000-order book, each beside the
// straightforward structures (ordered sets of shared records, text keys,
// rows of shared cells sorted from scratch) in the same run.
#include "orderssheet/OSReceiver.h"
#include "orderssheet/OrdersDataProcessThread.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "SimBookScript.h"
#include "platform/core/Asset.h"
#include "platform/core/DataSheetItemBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/threading/SafeAutoLock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace {

// The receiver as the straightforward structures would keep it: one ordered
// set of shared records per side, found by a temporary record.
class PlainReceiver : public IOrdersSheetReceiver {
public:
    // Compares the records pointed to. The default order of shared pointers goes by address, and a
    // freshly made record would then never match the one stored.
    struct Less {
        bool operator()(const std::shared_ptr<OSOrderItem>& a, const std::shared_ptr<OSOrderItem>& b) const
        {
            return OSOrderItemLess{}(*a, *b);
        }
    };
    using Set = std::set<std::shared_ptr<OSOrderItem>, Less>;

    // Whatever the count, this empties both sides for a new book.
    void OnSetCountItems(int) override
    {
        SAFE_AUTO_LOCK(m_lock, L"PlainReceiver::OnSetCountItems");
        m_sides[0].clear();
        m_sides[1].clear();
    }
    void OnSetNewItem(const DataSheetItemBase* item) override
    {
        SAFE_AUTO_LOCK(m_lock, L"PlainReceiver::OnSetNewItem");
        // insert leaves the set as it is when an equivalent record is already there; the older one
        // stays.
        Side(*item).insert(Make(*item));
    }
    void OnUpdateItem(const DataSheetItemBase* item) override
    {
        SAFE_AUTO_LOCK(m_lock, L"PlainReceiver::OnUpdateItem");
        auto record = Make(*item);
        const auto found = Side(*item).find(record);
        // An update for an order the book does not hold adds it. Otherwise the stored record is
        // changed in place, with no erase and insert.
        if (found == Side(*item).end()) {
            Side(*item).insert(record);
            return;
        }
        (*found)->sheetPrice = record->sheetPrice;
        (*found)->orderPrice = record->orderPrice;
        (*found)->volume = record->volume;
        (*found)->peg = record->peg;
        if (!(*found)->orderId.empty())
            (*found)->orderKey = record->orderKey;
    }
    void OnDeleteItem(const DataSheetItemBase* item) override
    {
        SAFE_AUTO_LOCK(m_lock, L"PlainReceiver::OnDeleteItem");
        // Allocates a record just to search with; erasing an order that is not there does nothing.
        Side(*item).erase(Make(*item));
    }
    void OnDeletePage(const DataSheetItemBase*) override {}
    void OnSetExtraData(const CurrentState*) override {}

    // Appends to `orders` without clearing it, side 0 first. The records are copied by value, so
    // the caller can split and sort them after the lock is released.
    void Copy(std::vector<OSOrderItem>& orders)
    {
        SAFE_AUTO_LOCK(m_lock, L"PlainReceiver::Copy");
        for (const Set& side : m_sides)
            for (const auto& order : side)
                orders.push_back(*order);
    }

private:
    static std::shared_ptr<OSOrderItem> Make(const DataSheetItemBase& item)
    {
        return std::make_shared<OSOrderItem>(OSOrderItem{item.GetSide(), item.GetOrderKey(), item.GetOrderId(),
                                                         item.GetPEG() != 0, item.GetSheetPrice(),
                                                         item.GetOrderPrice(), item.GetVolume()});
    }
    // Side 0 goes to the first set, any other value to the second. The callers hold m_lock.
    Set& Side(const DataSheetItemBase& item) { return m_sides[item.GetSide() == 0 ? 0 : 1]; }

    SafeCriticalSection m_lock{L"PlainReceiver::Lock"};
    Set m_sides[2];
};

// Replays one script into either receiver type, one event per iteration, so that both are measured
// on the same input.
template <typename Receiver>
void ReplayEvents(benchmark::State& state)
{
    const Script& script = TheScript();
    auto receiver = std::make_unique<Receiver>();
    LoadScriptBook(*receiver);
    std::size_t next = 0;
    for (auto _ : state) {
        // The script is finite and its events follow on from the loaded book, so at its end a
        // fresh receiver is loaded with the clock stopped rather than replaying onto the final
        // book.
        if (next == script.events.size()) {
            state.PauseTiming();
            receiver = std::make_unique<Receiver>();
            LoadScriptBook(*receiver);
            next = 0;
            state.ResumeTiming();
        }
        const Event& event = script.events[next++];
        switch (event.op) {
        case Op::Add:
            receiver->OnSetNewItem(&event.item);
            break;
        case Op::Change:
            receiver->OnUpdateItem(&event.item);
            break;
        case Op::Remove:
            receiver->OnDeleteItem(&event.item);
            break;
        }
    }
    // One event per iteration, so items per second reads as events per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_BookEvents(benchmark::State& state) { ReplayEvents<OSReceiver>(state); }
void BM_BookEventsStraightforward(benchmark::State& state) { ReplayEvents<PlainReceiver>(state); }

// One tick of the processing thread over a 10,000-order book after a few
// dozen changes: copy, both sides' layouts, change marks, publication.
void BM_Rebuild10000(benchmark::State& state)
{
    // Declared first because the asset is given its address. The thread comes last and is
    // destroyed first, since it is handed pointers into the instance.
    BenchProvider provider;
    OrdersSheetSettings settings;
    auto asset = std::make_shared<Asset>(&provider, L"BENCH", L"");
    OrdersSheetAssetInstance instance(settings, asset);
    // There is no window here, so notifications are dropped.
    instance.SetPoster([](WndHandle, unsigned) {});
    OrdersDataProcessThread thread;
    thread.SetDataSets(&instance.GetDataSet(0), &instance.GetDataSet(1), *asset, &instance);
    LoadScriptBook(*thread.GetReceiver());
    std::size_t next = 0;
    // Untimed passes, so that the first full build does not count in the measured ticks.
    for (int i = 0; i < 3; ++i) {
        thread.RequestRecompute();
        thread.RunUpdateDataIfNeccesary();
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The 50 changes are applied with the clock stopped; the rebuild that follows is what is
        // timed.
        ApplyScriptEvents(*thread.GetReceiver(), next, 50);
        state.ResumeTiming();
        thread.RunUpdateDataIfNeccesary();
    }
}

// The same rebuild the straightforward way: the sets copied out, each side
// sorted from scratch, one shared row of text-and-number cells per order and
// per level, keys in ordered sets, change marks through those sets.
struct PlainCell {
    std::wstring text;
    // Cells that are never filled keep -1 in the old and the new row alike, so PlainMark finds
    // them unchanged.
    double value = -1.0;
    // Set by PlainMark: 0 for a row with no predecessor, 1 for a higher value, 2 for a lower one,
    // 3 for the same.
    int state = 0;
};
struct PlainRow {
    std::vector<PlainCell> cells;
    std::wstring key;
};
struct PlainLayout {
    std::vector<std::shared_ptr<PlainRow>> rows;
    // Shares its rows with `rows`; PlainMark looks up the previous layout through it.
    std::map<std::wstring, std::shared_ptr<PlainRow>> index;
};

// Converts char by char without decoding, which suits ASCII text.
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// Walks `sorted` from its end, so its last order becomes the first row and the running totals
// start there. With 5 at 10.0 and then 3 at 9.0, cell 7 reads 5 and 8, and cell 8 reads 50 and 77.
void PlainGenerate(const std::vector<OSOrderItem>& sorted, PlainLayout& orders, PlainLayout& offers)
{
    double volume = 0;
    double value = 0;
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        auto row = std::make_shared<PlainRow>();
        row->cells.resize(10);
        row->cells[1].value = it->orderPrice;
        row->cells[3].value = it->volume;
        row->cells[4].value = it->sheetPrice * it->volume;
        // substr throws when it starts past the end, so an order key needs at least 8 characters.
        row->cells[5].text = Widen(it->orderKey.substr(0, 8));
        row->cells[6].text = Widen(it->orderKey.substr(8, 6));
        volume += it->volume;
        value += it->sheetPrice * it->volume;
        row->cells[7].value = volume;
        row->cells[8].value = value;
        row->key = Widen(it->orderKey + it->orderId);
        // Must come before the move below, which empties `row`. On a duplicate key the index keeps
        // the first row, while `rows` gets both.
        orders.index.emplace(row->key, row);
        orders.rows.push_back(std::move(row));
    }
    std::map<double, std::shared_ptr<PlainRow>> levels;
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        // A price seen for the first time yields a null pointer here, which the next lines fill.
        // The map leaves the levels in ascending price for either side.
        auto& level = levels[it->sheetPrice];
        if (!level) {
            level = std::make_shared<PlainRow>();
            level->cells.resize(8);
            // Starts from 0 instead of the default -1 because these cells are summed: orders of 5
            // and 3 at one price give a count of 2 and a volume of 8.
            level->cells[1].value = 0;
            level->cells[3].value = 0;
            level->key = std::to_wstring(it->sheetPrice);
        }
        level->cells[1].value += 1;
        level->cells[3].value += it->volume;
    }
    for (auto& [price, row] : levels) {
        offers.index.emplace(row->key, row);
        offers.rows.push_back(row);
    }
}

// Both layouts must be of the same sort, orders or offers, because the old row's cells are indexed
// by the new row's count. Text is not compared: a text cell's value stays -1, so it is marked 3
// once its row has a predecessor.
void PlainMark(PlainLayout& next, const PlainLayout& old)
{
    for (auto& row : next.rows) {
        const auto found = old.index.find(row->key);
        for (std::size_t c = 0; c < row->cells.size(); ++c)
            row->cells[c].state = found == old.index.end()                          ? 0
                                  : row->cells[c].value > found->second->cells[c].value ? 1
                                  : row->cells[c].value < found->second->cells[c].value ? 2
                                                                                      : 3;
    }
}

void BM_Rebuild10000Straightforward(benchmark::State& state)
{
    PlainReceiver receiver;
    LoadScriptBook(receiver);
    std::size_t next = 0;
    // Indexed by side, then 0 for orders and 1 for offers. Empty at first, so the first iteration
    // marks every cell 0.
    PlainLayout published[2][2];
    for (auto _ : state) {
        state.PauseTiming();
        ApplyScriptEvents(receiver, next, 50);
        state.ResumeTiming();
        std::vector<OSOrderItem> all;
        receiver.Copy(all);
        for (const int kind : {0, 1}) {
            std::vector<OSOrderItem> side;
            std::copy_if(all.begin(), all.end(), std::back_inserter(side),
                         [kind](const OSOrderItem& o) { return (o.side == 0) == (kind == 0); });
            std::sort(side.begin(), side.end(), OSOrderSortPredicate{kind});
            PlainLayout orders;
            PlainLayout offers;
            PlainGenerate(side, orders, offers);
            // Marking needs the previous layout, so it comes before the moves that replace it.
            // Freeing the old rows falls within the timed part.
            PlainMark(orders, published[kind][0]);
            PlainMark(offers, published[kind][1]);
            published[kind][0] = std::move(orders);
            published[kind][1] = std::move(offers);
        }
    }
}

}   // namespace

BENCHMARK(BM_BookEvents);
BENCHMARK(BM_BookEventsStraightforward);
BENCHMARK(BM_Rebuild10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rebuild10000Straightforward)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
