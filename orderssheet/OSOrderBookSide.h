#pragma once
#include "orderssheet/OSOrderItem.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class DataSheetItemBase;

// The orders of one side of a book, kept in display order as they arrive:
// price levels in a map, each level's orders by key, the market orders in a
// level of their own, so a rebuild reads them in order without sorting.
// Orders are found by identity (OSOrderItemLess) through an open-addressing
// hash of their id, or of their key when they have none.
class OSOrderBookSide {
public:
    // `kind` 0: higher prices are worse (sell side); otherwise lower are.
    explicit OSOrderBookSide(int kind);

    std::size_t Size() const { return m_count; }
    bool Empty() const { return m_count == 0; }
    void Clear();

    // False when an equivalent order is stored (it stays unchanged).
    bool Insert(const DataSheetItemBase& item);
    // A stored order takes the item's prices, volume and PEG flag, and its
    // key when it has an id; an order not stored is inserted. True when it
    // was stored.
    bool Update(const DataSheetItemBase& item);
    // False when no equivalent order is stored.
    bool Erase(const DataSheetItemBase& item);
    // Drops the reference order and every order better than it (see
    // OSReceiver::OnDeletePage); false when the reference is not stored.
    bool ErasePage(const DataSheetItemBase& item);

    // Appends copies, worst order first.
    void AppendInDisplayOrder(std::vector<OSOrderItem>& out) const;

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    using Level = std::vector<std::uint32_t>;   // slots by (key, id), oldest first

    struct Slot {
        OSOrderItem item;
        std::uint64_t hash = 0;
        bool used = false;
    };

    static std::uint64_t IdentityHash(bool hasId, std::string_view text);
    std::uint32_t Find(const DataSheetItemBase& item, std::uint64_t hash) const;
    std::uint32_t NewSlot();
    void IndexInsert(std::uint32_t slot);
    void IndexErase(std::uint32_t slot);
    void Grow();
    Level& LevelFor(double orderPrice);
    void LevelInsert(std::uint32_t slot);
    void LevelErase(std::uint32_t slot);
    void EraseSlot(std::uint32_t slot);

    int m_kind;
    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_free;
    std::vector<std::uint32_t> m_buckets;   // slot numbers; kNone = empty
    std::size_t m_count = 0;
    std::map<double, Level> m_levels;       // limit prices, ascending
    Level m_market;                         // "PKC" and "PCR" orders
};
