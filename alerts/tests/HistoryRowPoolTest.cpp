/*
 * Checks the slot pool from which history rows are allocated, by counting free slots as rows come
 * and go. Rows are built with allocate_shared, so a row and its reference counts form one
 * allocation, which has to fit one slot. The tests follow the pool from its first chunk through
 * growing and trimming to a row that outlives the last outside pointer to the pool.
 */
#include "alerts/HistoryRowPool.h"

#include "alerts/BLGeneratedAlertDescription.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The allocator holds the pool, and its copy stored with the row's counts is what returns the slot
// later.
std::shared_ptr<IGeneratedAlertListRow> MakeRow(const std::shared_ptr<HistoryRowPool>& pool, int alertId)
{
    return std::allocate_shared<BLGeneratedAlertDescription>(
        HistoryRowPool::Allocator<BLGeneratedAlertDescription>(pool), std::make_shared<const std::wstring>(L"KGHM"),
        2, std::make_shared<const std::wstring>(L"Miedź"), NDateTime(2024, 3, 1, 9, 5, 7), 1, alertId, 21.5);
}

// A row that outgrew its slot would come from the heap again, unnoticed.
TEST(HistoryRowPoolTest, ARowWithItsCountsTakesOneSlotAndGivesItBack)
{
    auto pool = std::make_shared<HistoryRowPool>();
    ASSERT_EQ(pool->FreeSlots(), HistoryRowPool::kChunkSlots);
    auto row = MakeRow(pool, 4);
    EXPECT_EQ(pool->FreeSlots(), HistoryRowPool::kChunkSlots - 1);
    EXPECT_EQ(row->GetCellText(0), L"Miedź");
    EXPECT_EQ(row->GetCellText(2), L"21,50");
    row.reset();
    EXPECT_EQ(pool->FreeSlots(), HistoryRowPool::kChunkSlots);
}

TEST(HistoryRowPoolTest, GrowsAheadOnlyWhenFewSlotsAreLeftAndWhenEmpty)
{
    auto pool = std::make_shared<HistoryRowPool>();
    std::vector<std::shared_ptr<IGeneratedAlertListRow>> rows;
    // Leaves with the first count below kLowSlots, where Refill has to act.
    while (pool->FreeSlots() >= HistoryRowPool::kLowSlots)
        rows.push_back(MakeRow(pool, 1));
    const std::size_t low = pool->FreeSlots();
    rows.push_back(MakeRow(pool, 1));
    EXPECT_EQ(pool->FreeSlots(), low - 1);   // taking never grows it while a slot is free
    pool->Refill();
    EXPECT_EQ(pool->FreeSlots(), low - 1 + HistoryRowPool::kChunkSlots);
    // The chunk just added lifts the count over the threshold, so a second call changes nothing.
    pool->Refill();
    EXPECT_EQ(pool->FreeSlots(), low - 1 + HistoryRowPool::kChunkSlots);
    while (pool->FreeSlots() > 0)
        rows.push_back(MakeRow(pool, 1));
    rows.push_back(MakeRow(pool, 2));   // none free: a chunk at once
    EXPECT_EQ(pool->FreeSlots(), HistoryRowPool::kChunkSlots - 1);
    EXPECT_EQ(rows.back()->GetAlertId(), 2);
}

TEST(HistoryRowPoolTest, TrimsToOneChunkOnlyWhenNoRowIsLeft)
{
    auto pool = std::make_shared<HistoryRowPool>();
    std::vector<std::shared_ptr<IGeneratedAlertListRow>> rows;
    // One row more than two chunks hold, so a third is needed; with one row still held, 3 *
    // kChunkSlots - 1 slots are free.
    for (std::size_t i = 0; i < 2 * HistoryRowPool::kChunkSlots + 1; ++i)
        rows.push_back(MakeRow(pool, 1));
    auto held = rows.back();
    rows.clear();
    pool->Trim();   // a view still holds a row
    EXPECT_EQ(pool->FreeSlots(), 3 * HistoryRowPool::kChunkSlots - 1);
    held.reset();
    pool->Trim();
    EXPECT_EQ(pool->FreeSlots(), HistoryRowPool::kChunkSlots);
    for (std::size_t i = 0; i < HistoryRowPool::kChunkSlots + 1; ++i)
        rows.push_back(MakeRow(pool, static_cast<int>(i)));
    EXPECT_EQ(rows.front()->GetAlertId(), 0);
    EXPECT_EQ(rows.back()->GetAlertId(), static_cast<int>(HistoryRowPool::kChunkSlots));
}

// A view may still hold a row when the history and its pool are gone.
TEST(HistoryRowPoolTest, ARowKeepsItsPoolAlive)
{
    auto pool = std::make_shared<HistoryRowPool>();
    auto row = MakeRow(pool, 7);
    pool.reset();
    EXPECT_EQ(row->GetAlertId(), 7);
    EXPECT_EQ(row->GetCellText(1), L"KGHM");
    // Gives the slot back to a pool that only the row kept alive.
    row.reset();
}

} // namespace
