#include "orderssheet/OSOrderBookSide.h"

#include "platform/core/DataSheetItemBase.h"

#include <algorithm>
#include <bit>

namespace {

bool HasId(const DataSheetItemBase& item)
{
    return !item.OrderIdRef().empty();
}

std::string_view IdentityText(const DataSheetItemBase& item)
{
    return HasId(item) ? std::string_view(item.OrderIdRef()) : std::string_view(item.OrderKeyRef());
}

bool SameIdentity(const OSOrderItem& stored, const DataSheetItemBase& item)
{
    const bool hasId = HasId(item);
    if (stored.orderId.empty() == hasId)
        return false;
    return hasId ? stored.orderId == item.OrderIdRef() : stored.orderKey == item.OrderKeyRef();
}

// Within a level: by key, then by id, oldest first.
bool LevelLess(const OSOrderItem& a, const OSOrderItem& b)
{
    const int byKey = a.orderKey.compare(b.orderKey);
    return byKey != 0 ? byKey < 0 : a.orderId < b.orderId;
}

void Assign(OSOrderItem& order, const DataSheetItemBase& item, int side)
{
    order.side = side;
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
    m_buckets.assign(64, kNone);
}

void OSOrderBookSide::Clear()
{
    m_slots.clear();
    m_free.clear();
    std::ranges::fill(m_buckets, kNone);
    m_count = 0;
    m_levels.clear();
    m_market.clear();
}

std::uint64_t OSOrderBookSide::IdentityHash(bool hasId, std::string_view text)
{
    // FNV-1a, then a final mix so that the low bits spread.
    std::uint64_t hash = hasId ? 0xcbf29ce484222325ull : 0x84222325cbf29ce4ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    hash ^= hash >> 29;
    hash *= 0xbf58476d1ce4e5b9ull;
    return hash ^ (hash >> 32);
}

std::uint32_t OSOrderBookSide::Find(const DataSheetItemBase& item, std::uint64_t hash) const
{
    const std::size_t mask = m_buckets.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t slot = m_buckets[i];
        if (slot == kNone)
            return kNone;
        if (m_slots[slot].hash == hash && SameIdentity(m_slots[slot].item, item))
            return slot;
    }
}

std::uint32_t OSOrderBookSide::NewSlot()
{
    if (!m_free.empty()) {
        const std::uint32_t slot = m_free.back();
        m_free.pop_back();
        return slot;
    }
    m_slots.emplace_back();
    return static_cast<std::uint32_t>(m_slots.size() - 1);
}

void OSOrderBookSide::IndexInsert(std::uint32_t slot)
{
    if ((m_count + 1) * 4 > m_buckets.size() * 3)
        Grow();
    const std::size_t mask = m_buckets.size() - 1;
    std::size_t i = m_slots[slot].hash & mask;
    while (m_buckets[i] != kNone)
        i = (i + 1) & mask;
    m_buckets[i] = slot;
    ++m_count;
}

void OSOrderBookSide::IndexErase(std::uint32_t slot)
{
    const std::size_t mask = m_buckets.size() - 1;
    std::size_t i = m_slots[slot].hash & mask;
    while (m_buckets[i] != slot)
        i = (i + 1) & mask;
    // Backward-shift deletion keeps every probe chain unbroken.
    for (std::size_t j = (i + 1) & mask; m_buckets[j] != kNone; j = (j + 1) & mask) {
        const std::size_t home = m_slots[m_buckets[j]].hash & mask;
        if (((j - home) & mask) >= ((j - i) & mask)) {
            m_buckets[i] = m_buckets[j];
            i = j;
        }
    }
    m_buckets[i] = kNone;
    --m_count;
}

void OSOrderBookSide::Grow()
{
    std::vector<std::uint32_t> old(m_buckets.size() * 2, kNone);
    old.swap(m_buckets);
    const std::size_t mask = m_buckets.size() - 1;
    for (const std::uint32_t slot : old) {
        if (slot == kNone)
            continue;
        std::size_t i = m_slots[slot].hash & mask;
        while (m_buckets[i] != kNone)
            i = (i + 1) & mask;
        m_buckets[i] = slot;
    }
}

OSOrderBookSide::Level& OSOrderBookSide::LevelFor(double orderPrice)
{
    if (OSMarketOrder::SortsAsMarket(orderPrice))
        return m_market;
    return m_levels[orderPrice];
}

void OSOrderBookSide::LevelInsert(std::uint32_t slot)
{
    Level& level = LevelFor(m_slots[slot].item.orderPrice);
    const OSOrderItem& order = m_slots[slot].item;
    // New orders are usually the newest of their level: check the end first.
    if (level.empty() || !LevelLess(order, m_slots[level.back()].item)) {
        level.push_back(slot);
        return;
    }
    const auto at = std::upper_bound(level.begin(), level.end(), slot, [this](std::uint32_t a, std::uint32_t b) {
        return LevelLess(m_slots[a].item, m_slots[b].item);
    });
    level.insert(at, slot);
}

void OSOrderBookSide::LevelErase(std::uint32_t slot)
{
    const double price = m_slots[slot].item.orderPrice;
    const bool market = OSMarketOrder::SortsAsMarket(price);
    const auto levelIt = market ? m_levels.end() : m_levels.find(price);
    Level& level = market ? m_market : levelIt->second;
    auto at = std::lower_bound(level.begin(), level.end(), slot, [this](std::uint32_t a, std::uint32_t b) {
        return LevelLess(m_slots[a].item, m_slots[b].item);
    });
    while (at != level.end() && *at != slot)
        ++at;
    if (at != level.end())
        level.erase(at);
    if (!market && level.empty())
        m_levels.erase(levelIt);
}

void OSOrderBookSide::EraseSlot(std::uint32_t slot)
{
    LevelErase(slot);
    IndexErase(slot);
    Slot& s = m_slots[slot];
    s.used = false;
    s.item = {};
    m_free.push_back(slot);
}

bool OSOrderBookSide::Insert(const DataSheetItemBase& item)
{
    const std::uint64_t hash = IdentityHash(HasId(item), IdentityText(item));
    if (Find(item, hash) != kNone)
        return false;
    const std::uint32_t slot = NewSlot();
    Slot& s = m_slots[slot];
    Assign(s.item, item, m_kind == 0 ? 0 : item.GetSide());
    s.hash = hash;
    s.used = true;
    IndexInsert(slot);
    LevelInsert(slot);
    return true;
}

bool OSOrderBookSide::Update(const DataSheetItemBase& item)
{
    const std::uint64_t hash = IdentityHash(HasId(item), IdentityText(item));
    const std::uint32_t slot = Find(item, hash);
    if (slot == kNone) {
        Insert(item);
        return false;
    }
    OSOrderItem& order = m_slots[slot].item;
    const bool keyFollows = !order.orderId.empty();
    const bool moves = !(order.orderPrice == item.GetOrderPrice()) || (keyFollows && order.orderKey != item.OrderKeyRef());
    if (moves)
        LevelErase(slot);
    order.sheetPrice = item.GetSheetPrice();
    order.orderPrice = item.GetOrderPrice();
    order.volume = item.GetVolume();
    order.peg = item.GetPEG() != 0;
    if (keyFollows)
        order.orderKey = item.OrderKeyRef();
    if (moves)
        LevelInsert(slot);
    return true;
}

bool OSOrderBookSide::Erase(const DataSheetItemBase& item)
{
    const std::uint32_t slot = Find(item, IdentityHash(HasId(item), IdentityText(item)));
    if (slot == kNone)
        return false;
    EraseSlot(slot);
    return true;
}

bool OSOrderBookSide::ErasePage(const DataSheetItemBase& item)
{
    const std::uint32_t reference = Find(item, IdentityHash(HasId(item), IdentityText(item)));
    if (reference == kNone)
        return false;
    const OSOrderItem r = m_slots[reference].item;
    const int side = item.GetSide();
    std::vector<std::uint32_t> doomed;
    for (std::uint32_t i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i].used)
            continue;
        const OSOrderItem& c = m_slots[i].item;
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

void OSOrderBookSide::AppendInDisplayOrder(std::vector<OSOrderItem>& out) const
{
    out.reserve(out.size() + m_count);
    const auto appendLevel = [&](const Level& level) {
        for (auto it = level.rbegin(); it != level.rend(); ++it)
            out.push_back(m_slots[*it].item);
    };
    if (m_kind == 0) {
        for (auto it = m_levels.rbegin(); it != m_levels.rend(); ++it)
            appendLevel(it->second);
    } else {
        for (const auto& [price, level] : m_levels)
            appendLevel(level);
    }
    appendLevel(m_market);
}
