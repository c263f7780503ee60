/*
 * Keeps one side's orders in numbered slots, found by id, or by key when they have no id, and
 * links them into one list per price, with level 0 for market orders. A change finds its slot
 * through m_orders, then links or unlinks it in a level; a price enters m_prices with its first
 * order and leaves with its last. Freed slots and levels are reused, so a number is good only
 * until its order or level goes. The display order is not stored: it is built on request by
 * sorting the levels and walking their lists.
 */
#include "orderssheet/OSOrderBookSide.h"

#include "platform/core/DataSheetItemBase.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

bool HasId(const DataSheetItemBase& item)
{
    return !item.OrderIdRef().empty();
}

std::uint64_t IdentityHash(const DataSheetItemBase& item)
{
    // Orders with and without ids never match, so they hash apart too.
    return HasId(item) ? OSHashText(item.OrderIdRef()) : OSHashText(item.OrderKeyRef(), 0x6a09e667f3bcc909ull);
}


std::uint64_t PriceHash(double price)
{
    // -0.0 and 0.0 are one price.
    // The full splitmix64 finish: prices a tick apart differ in few bits.
    std::uint64_t hash = std::bit_cast<std::uint64_t>(price == 0.0 ? 0.0 : price);
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9ull;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111ebull;
    return hash ^ (hash >> 31);
}


void Assign(OSOrderItem& order, const DataSheetItemBase& item)
{
    order.side = item.GetSide();
    order.orderKey = item.OrderKeyRef();
    order.orderId = item.OrderIdRef();
    order.peg = item.GetPEG() != 0;
    order.sheetPrice = item.GetSheetPrice();
    order.orderPrice = item.GetOrderPrice();
    order.volume = item.GetVolume();
}

}   // namespace

OSOrderBookSide::OSOrderBookSide(int kind) : m_kind(kind)
{
    m_levels.emplace_back();   // the market level
}

void OSOrderBookSide::Clear()
{
    m_slots.clear();
    m_items.clear();
    m_freeSlots.clear();
    m_orders.Clear();
    // Level 0 must exist at all times, because market orders use it without a look-up.
    m_levels.assign(1, Level{});
    m_freeLevels.clear();
    m_prices.Clear();
}

std::string_view OSOrderBookSide::KeyOf(std::uint32_t slot) const
{
    // Short texts are read from the slot itself, long ones from the order. The view points into
    // that storage, so it must not outlive a change of the slot or growth of the vectors.
    const Slot& s = m_slots[slot];
    return s.keyLength == kLongText ? std::string_view(m_items[slot].orderKey) : std::string_view(s.key, s.keyLength);
}

std::string_view OSOrderBookSide::IdOf(std::uint32_t slot) const
{
    const Slot& s = m_slots[slot];
    return s.idLength == kLongText ? std::string_view(m_items[slot].orderId) : std::string_view(s.id, s.idLength);
}

// Must follow every change of the order's key or id, since comparisons read the slot's copy;
// kLongText sends them to the order instead.
void OSOrderBookSide::SetTexts(std::uint32_t slot)
{
    Slot& s = m_slots[slot];
    const OSOrderItem& order = m_items[slot];
    const auto keep = [](const std::string& text, char* buffer, std::uint8_t& length) {
        if (text.size() > kInlineText) {
            length = kLongText;
            return;
        }
        length = static_cast<std::uint8_t>(text.size());
        std::memcpy(buffer, text.data(), text.size());
    };
    keep(order.orderKey, s.key, s.keyLength);
    keep(order.orderId, s.id, s.idLength);
}

bool OSOrderBookSide::SameIdentity(std::uint32_t slot, const DataSheetItemBase& item) const
{
    const bool hasId = HasId(item);
    const std::string_view id = IdOf(slot);
    // True when just one of the two has an id; such orders never match, even with equal keys.
    if (id.empty() == hasId)
        return false;
    return hasId ? id == item.OrderIdRef() : KeyOf(slot) == item.OrderKeyRef();
}

// Within a level: by key, then by id, oldest first.
bool OSOrderBookSide::LevelLess(std::uint32_t a, std::uint32_t b) const
{
    const int byKey = KeyOf(a).compare(KeyOf(b));
    return byKey != 0 ? byKey < 0 : IdOf(a) < IdOf(b);
}

std::uint32_t OSOrderBookSide::Find(const DataSheetItemBase& item) const
{
    const std::uint64_t hash = IdentityHash(item);
    return m_orders.Find(hash, [&](std::uint32_t slot) {
        // The index compares only the low half of the hash; the full value rules out most false
        // candidates before any text is read.
        return m_slots[slot].hash == hash && SameIdentity(slot, item);
    });
}

std::uint32_t OSOrderBookSide::FindLevel(double price, std::uint64_t hash) const
{
    return m_prices.Find(hash, [&](std::uint32_t level) { return m_levels[level].price == price; });
}

std::uint32_t OSOrderBookSide::LevelFor(double orderPrice)
{
    // Market orders share one level whatever their price value, and that level is never entered in
    // m_prices.
    if (OSMarketOrder::SortsAsMarket(orderPrice))
        return kMarketLevel;
    const std::uint64_t hash = PriceHash(orderPrice);
    std::uint32_t level = FindLevel(orderPrice, hash);
    if (level != kNone)
        return level;
    if (!m_freeLevels.empty()) {
        level = m_freeLevels.back();
        m_freeLevels.pop_back();
    } else {
        level = static_cast<std::uint32_t>(m_levels.size());
        m_levels.emplace_back();
    }
    // Zero is stored without its sign, in line with PriceHash. The hash is kept because LevelErase
    // needs it to take the price out of the index.
    m_levels[level] = Level{orderPrice == 0.0 ? 0.0 : orderPrice, hash, kNone, kNone, 0};
    m_prices.Insert(level, hash);
    return level;
}

void OSOrderBookSide::LevelInsert(std::uint32_t slot)
{
    const std::uint32_t levelIndex = LevelFor(m_items[slot].orderPrice);
    // Taken only after LevelFor, which may grow m_levels and move its elements.
    Level& level = m_levels[levelIndex];
    Slot& s = m_slots[slot];
    s.level = levelIndex;
    ++level.count;
    // Keys begin with the order time, so a new order is almost always the
    // newest: walk back from the newest only as far as needed.
    std::uint32_t after = level.tail;
    // With keys 10 and 30 in the list, a new 20 passes 30 and stops behind 10. On equal key and id
    // the newcomer goes behind.
    while (after != kNone && LevelLess(slot, after))
        after = m_slots[after].prev;
    s.prev = after;
    s.next = after == kNone ? level.head : m_slots[after].next;
    (s.prev == kNone ? level.head : m_slots[s.prev].next) = slot;
    (s.next == kNone ? level.tail : m_slots[s.next].prev) = slot;
}

void OSOrderBookSide::LevelErase(std::uint32_t slot)
{
    Slot& s = m_slots[slot];
    Level& level = m_levels[s.level];
    (s.prev == kNone ? level.head : m_slots[s.prev].next) = s.next;
    (s.next == kNone ? level.tail : m_slots[s.next].prev) = s.prev;
    // An emptied price leaves the index and its number is freed for another price; the market
    // level stays even when empty.
    if (--level.count == 0 && s.level != kMarketLevel) {
        m_prices.Erase(s.level, level.hash);
        m_freeLevels.push_back(s.level);
    }
    s.level = s.prev = s.next = kNone;
}

void OSOrderBookSide::EraseSlot(std::uint32_t slot)
{
    // The order's data stays in m_items until the slot is reused, so a scan over all slots has to
    // test `used`.
    LevelErase(slot);
    m_orders.Erase(slot, m_slots[slot].hash);
    m_slots[slot].used = false;
    m_freeSlots.push_back(slot);
}

bool OSOrderBookSide::Insert(const DataSheetItemBase& item)
{
    // A second order of the same identity is refused and the stored one stays as it was.
    if (Find(item) != kNone)
        return false;
    std::uint32_t slot;
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
        m_items.emplace_back();
    }
    Slot& s = m_slots[slot];
    Assign(m_items[slot], item);
    // The texts must be in the slot before LevelInsert, which compares keys and ids through them.
    SetTexts(slot);
    s.hash = IdentityHash(item);
    s.used = true;
    m_orders.Insert(slot, s.hash);
    LevelInsert(slot);
    return true;
}

bool OSOrderBookSide::Update(const DataSheetItemBase& item)
{
    const std::uint32_t slot = Find(item);
    // An unknown order is added, yet the result is false: true means only that an existing order
    // was changed.
    if (slot == kNone) {
        Insert(item);
        return false;
    }
    OSOrderItem& order = m_items[slot];
    // An order without an id was found by its key, so its key cannot differ. With an id the key
    // may change, and the stored hash still holds because it comes from the id.
    const bool keyFollows = !order.orderId.empty();
    // A new volume alone keeps the order's place in its level. The negated comparison also counts
    // a NaN price as moved.
    const bool moves =
        !(order.orderPrice == item.GetOrderPrice()) || (keyFollows && order.orderKey != item.OrderKeyRef());
    // Unlinked before the price and key change and linked again after, so the list stays sorted
    // and the new price picks the level.
    if (moves)
        LevelErase(slot);
    order.sheetPrice = item.GetSheetPrice();
    order.orderPrice = item.GetOrderPrice();
    order.volume = item.GetVolume();
    order.peg = item.GetPEG() != 0;
    if (keyFollows) {
        order.orderKey = item.OrderKeyRef();
        SetTexts(slot);
    }
    if (moves)
        LevelInsert(slot);
    return true;
}

bool OSOrderBookSide::Erase(const DataSheetItemBase& item)
{
    const std::uint32_t slot = Find(item);
    if (slot == kNone)
        return false;
    EraseSlot(slot);
    return true;
}

// Removes the given order and those ranked ahead of it on its side: better prices, equal prices
// with a key not later, and market orders. For a buy at 100 an order at 101 goes and one at 99
// stays. If the order itself has a negative price, only market orders with a key up to its own go
// with it. Returns false and removes nothing when the order is not found.
bool OSOrderBookSide::ErasePage(const DataSheetItemBase& item)
{
    const std::uint32_t reference = Find(item);
    if (reference == kNone)
        return false;
    const OSOrderItem r = m_items[reference];
    const int side = item.GetSide();
    std::vector<std::uint32_t> doomed;
    for (std::uint32_t i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i].used)
            continue;
        const OSOrderItem& c = m_items[i];
        if (c.side != side && i != reference)
            continue;
        const bool cMarket = OSMarketOrder::IsMarker(c.orderPrice);
        bool goes = i == reference;
        if (r.orderPrice >= 0.0) {
            if (side == 0 || side == 1)
                goes = goes || cMarket ||
                       (c.orderPrice != r.orderPrice &&
                        (side == 1 ? c.orderPrice > r.orderPrice : c.orderPrice < r.orderPrice));
            goes = goes || (c.orderPrice == r.orderPrice && c.orderKey <= r.orderKey);
        } else {
            goes = goes || (cMarket && c.orderKey <= r.orderKey);
        }
        if (goes)
            doomed.push_back(i);
    }
    for (const std::uint32_t slot : doomed)
        EraseSlot(slot);
    return true;
}

void OSOrderBookSide::AppendLevel(const Level& level, std::vector<OSOrderItem>& out) const
{
    // Walks from the newest to the oldest, so the order with the best time priority comes last in
    // its level.
    for (std::uint32_t slot = level.tail; slot != kNone; slot = m_slots[slot].prev)
        out.push_back(m_items[slot]);
}

void OSOrderBookSide::AppendInDisplayOrder(std::vector<OSOrderItem>& out) const
{
    out.reserve(out.size() + Size());
    std::vector<const Level*> levels;
    levels.reserve(m_prices.Size());
    // Starts past the market level, which is appended separately; a count of 0 marks a freed level
    // awaiting reuse.
    for (std::size_t i = 1; i < m_levels.size(); ++i)
        if (m_levels[i].count > 0)
            levels.push_back(&m_levels[i]);
    // Worst first: the sell side from the highest price, the buy side from the lowest.
    if (m_kind == 0)
        std::sort(levels.begin(), levels.end(), [](const Level* a, const Level* b) { return a->price > b->price; });
    else
        std::sort(levels.begin(), levels.end(), [](const Level* a, const Level* b) { return a->price < b->price; });
    for (const Level* level : levels)
        AppendLevel(*level, out);
    // Market orders rank best and so come last: a sell side with prices 100 and 101 is written as
    // 101, 100, market.
    AppendLevel(m_levels[kMarketLevel], out);
}
