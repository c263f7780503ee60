#include "platform/core/SettingsArena.h"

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

// The bytes of a name's last, short piece (1 to 7 bytes) as one number, for
// a given length without two pieces alike; read in a few loads, as a copy of
// a varying length into a word waits for its bytes.
std::uint64_t ShortPiece(const char* bytes, std::size_t size)
{
    if (size >= 4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, bytes, 4);
        std::memcpy(&last, bytes + size - 4, 4);
        return (std::uint64_t{first} << 32) | last;
    }
    const auto byte = [bytes](std::size_t at) { return std::uint64_t{static_cast<unsigned char>(bytes[at])}; };
    return (byte(0) << 16) | (byte(size / 2) << 8) | byte(size - 1);
}

// Eight bytes a step, as every node's name is hashed: most names are one
// step ("Key12", "Window3").
std::size_t HashUtf8(std::string_view text)
{
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = text.size() * kMultiplier;
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 32;
    };
    const char* bytes = text.data();
    const std::size_t size = text.size();
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + at, 8);
        mix(word);
    }
    if (at < size && size >= 8) {
        // The last eight bytes, overlapping the words before.
        std::uint64_t word;
        std::memcpy(&word, bytes + size - 8, 8);
        mix(word);
    } else if (at < size) {
        mix(ShortPiece(bytes, size));
    }
    return static_cast<std::size_t>(hash);
}

// The same as ==, read as HashUtf8 reads: no call for a short name.
bool SameUtf8(std::string_view a, std::string_view b)
{
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    if (size < 8)
        return size == 0 || ShortPiece(a.data(), size) == ShortPiece(b.data(), size);
    const auto word = [](const char* bytes) {
        std::uint64_t value;
        std::memcpy(&value, bytes, 8);
        return value;
    };
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        if (word(a.data() + at) != word(b.data() + at))
            return false;
    }
    return word(a.data() + size - 8) == word(b.data() + size - 8);
}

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

char* SettingsArena::NewBlock(std::size_t size, std::size_t alignment)
{
    m_nextBlock = std::min(std::max(m_nextBlock * 2, kFirstBlock), kLargestBlock);
    const std::size_t blockSize = std::max(m_nextBlock, size + alignment);
    m_blocks.reserve(m_blocks.size() + 1);
    m_free = static_cast<char*>(::operator new(blockSize));
    m_blocks.push_back(m_free);
    m_left = blockSize;
    return Bytes(size, alignment);
}

void SettingsArena::Release(std::size_t count)
{
    if (m_users.fetch_sub(count, std::memory_order_acq_rel) == count)
        delete this;
}

std::string_view SettingsArena::Keep(std::string_view bytes)
{
    char* copy = Bytes(bytes.size(), 1);
    std::memcpy(copy, bytes.data(), bytes.size());
    return std::string_view(copy, bytes.size());
}

SettingsArena::Name& SettingsArena::Intern(std::string_view text, Name* guess)
{
    if (guess && SameUtf8(guess->utf8, text))
        return *guess;
    const std::size_t hash = HashUtf8(text);
    const std::size_t mask = m_nameSlots.size() - 1;
    for (std::size_t slot = hash & mask; !m_nameSlots.empty() && m_nameSlots[slot].name; slot = (slot + 1) & mask) {
        if (m_nameSlots[slot].hash == hash && SameUtf8(m_nameSlots[slot].utf8, text))
            return *m_nameSlots[slot].name;
    }
    return AddName(text, hash);
}

SettingsArena::Name& SettingsArena::AddName(std::string_view utf8, std::size_t hash)
{
    if ((m_names.size() + 1) * 2 > m_nameSlots.size())
        GrowNames();
    Name& name = m_names.emplace_back(Name{TextHelper::FromUtf8(utf8), Keep(utf8)});
    const std::size_t mask = m_nameSlots.size() - 1;
    std::size_t slot = hash & mask;
    while (m_nameSlots[slot].name)
        slot = (slot + 1) & mask;
    m_nameSlots[slot] = {&name, name.utf8, hash};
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
