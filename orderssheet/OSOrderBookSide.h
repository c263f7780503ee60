#pragma once
#include "orderssheet/OSHashIndex.h"
#include "orderssheet/OSOrderItem.h"

#include <cstdint>
#include <string_view>
#include <vector>

class DataSheetItemBase;

// The orders of one side of a book, kept in display order as they arrive:
// each price level a list of its orders by key (new orders, the newest, join
// at its end), the market orders in a level of their own, the levels found
// by price through a hash and ordered only when the book is copied out.
// Orders are found by identity (OSOrderItemLess) through a hash of their
// id, or of their key when they have none. No event sorts or searches a
// level, so each costs about the same whatever the book's depth.
class OSOrderBookSide {
public:
    // `kind` 0: higher prices are worse (sell side); otherwise lower are.
    explicit OSOrderBookSide(int kind);

    std::size_t Size() const { return m_orders.Size(); }
    bool Empty() const { return Size() == 0; }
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
    static constexpr std::uint32_t kNone = OSHashIndex::kNone;
    static constexpr std::uint32_t kMarketLevel = 0;

    // What each event touches, in one cache line per order: the links, the
    // identity hash and, when they are short (as a feed's usually are), the
    // key and the id, so that finding and placing an order seldom reads the
    // order itself.
    static constexpr std::uint8_t kInlineText = 16;
    static constexpr std::uint8_t kLongText = 255;
    struct alignas(64) Slot {
        std::uint64_t hash = 0;
        std::uint32_t level = kNone;
        std::uint32_t prev = kNone;
        std::uint32_t next = kNone;
        bool used = false;
        std::uint8_t keyLength = 0;   // kLongText: only in the order
        std::uint8_t idLength = 0;
        char key[kInlineText] = {};
        char id[kInlineText] = {};
    };
    struct Level {
        double price = 0.0;
        std::uint64_t hash = 0;
        std::uint32_t head = kNone;   // oldest
        std::uint32_t tail = kNone;   // newest
        std::uint32_t count = 0;
    };

    std::uint32_t Find(const DataSheetItemBase& item) const;
    std::string_view KeyOf(std::uint32_t slot) const;
    std::string_view IdOf(std::uint32_t slot) const;
    bool SameIdentity(std::uint32_t slot, const DataSheetItemBase& item) const;
    bool LevelLess(std::uint32_t a, std::uint32_t b) const;
    void SetTexts(std::uint32_t slot);
    std::uint32_t FindLevel(double price, std::uint64_t hash) const;
    std::uint32_t LevelFor(double orderPrice);
    void LevelInsert(std::uint32_t slot);
    void LevelErase(std::uint32_t slot);
    void EraseSlot(std::uint32_t slot);
    void AppendLevel(const Level& level, std::vector<OSOrderItem>& out) const;

    int m_kind;
    std::vector<Slot> m_slots;
    std::vector<OSOrderItem> m_items;         // by slot
    std::vector<std::uint32_t> m_freeSlots;
    OSHashIndex m_orders;                     // slots by identity
    std::vector<Level> m_levels;              // level 0: the market orders
    std::vector<std::uint32_t> m_freeLevels;
    OSHashIndex m_prices;                     // limit levels by price
};
