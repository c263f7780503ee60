#include "platform/core/SettingsArena.h"

#include "platform/core/SettingsNameIndex.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Small files (most of them) take a few kilobytes; large ones grow to blocks
// that keep the count of blocks low.
constexpr std::size_t kFirstBlock = 4 << 10;
constexpr std::size_t kLargestBlock = 1 << 20;

} // namespace

SettingsArena::Hold SettingsArena::Create()
{
    return Hold(new SettingsArena());
}

SettingsArena::~SettingsArena()
{
    for (char* block : m_blocks)
        ::operator delete(block);
}

char* SettingsArena::Bytes(std::size_t size, std::size_t alignment)
{
    const std::size_t pad = (alignment - reinterpret_cast<std::uintptr_t>(m_free) % alignment) % alignment;
    if (m_free == nullptr || pad + size > m_left) {
        m_nextBlock = std::min(std::max(m_nextBlock * 2, kFirstBlock), kLargestBlock);
        const std::size_t blockSize = std::max(m_nextBlock, size + alignment);
        m_blocks.reserve(m_blocks.size() + 1);
        m_free = static_cast<char*>(::operator new(blockSize));
        m_blocks.push_back(m_free);
        m_left = blockSize;
        return Bytes(size, alignment);
    }
    char* bytes = m_free + pad;
    m_free = bytes + size;
    m_left -= pad + size;
    return bytes;
}

void* SettingsArena::Allocate(std::size_t size, std::size_t alignment)
{
    void* bytes = Bytes(size, alignment);
    // No other thread can count at the same time (see the class), so the
    // count needs no locked add for each node of a load.
    m_users.store(m_users.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return bytes;
}

void SettingsArena::Release(std::size_t count)
{
    if (m_users.fetch_sub(count, std::memory_order_acq_rel) == count)
        delete this;
}

SettingsArena::Name& SettingsArena::Intern(std::string_view text)
{
    // FNV-1a.
    std::size_t hash = 14695981039346656037ull;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    const std::size_t mask = m_nameSlots.size() - 1;
    for (std::size_t slot = hash & mask; !m_nameSlots.empty() && m_nameSlots[slot].name; slot = (slot + 1) & mask) {
        if (m_nameSlots[slot].hash == hash && m_nameSlots[slot].utf8 == text)
            return *m_nameSlots[slot].name;
    }
    return AddName(text, hash);
}

SettingsArena::Name& SettingsArena::AddName(std::string_view utf8, std::size_t hash)
{
    if ((m_names.size() + 1) * 2 > m_nameSlots.size())
        GrowNames();
    char* key = Bytes(utf8.size(), 1);
    std::memcpy(key, utf8.data(), utf8.size());
    std::wstring text = TextHelper::FromUtf8(utf8);
    const std::size_t nameHash = SettingsNameIndex::Hash(text);
    Name& name = m_names.emplace_back(Name{std::move(text), nameHash});
    const std::size_t mask = m_nameSlots.size() - 1;
    std::size_t slot = hash & mask;
    while (m_nameSlots[slot].name)
        slot = (slot + 1) & mask;
    m_nameSlots[slot] = {&name, std::string_view(key, utf8.size()), hash};
    return name;
}

void SettingsArena::GrowNames()
{
    std::vector<NameSlot> old = std::move(m_nameSlots);
    m_nameSlots.assign(old.empty() ? 64 : old.size() * 2, NameSlot());
    const std::size_t mask = m_nameSlots.size() - 1;
    for (const NameSlot& entry : old) {
        if (!entry.name)
            continue;
        std::size_t slot = entry.hash & mask;
        while (m_nameSlots[slot].name)
            slot = (slot + 1) & mask;
        m_nameSlots[slot] = entry;
    }
}
