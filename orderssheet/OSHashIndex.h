#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

// A hash of a text, eight bytes at a time.
inline std::uint64_t OSHashText(std::string_view text, std::uint64_t seed = 0x9e3779b97f4a7c15ull)
{
    std::uint64_t hash = seed ^ (text.size() * 0xff51afd7ed558ccdull);
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        hash = (hash ^ word) * 0xbf58476d1ce4e5b9ull;
        hash ^= hash >> 31;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, text.data() + i, text.size() - i);
    hash = (hash ^ tail) * 0x94d049bb133111ebull;
    return hash ^ (hash >> 29);
}

// An open-addressing index of numbered entries (linear probing,
// backward-shift deletion, no tombstones, at most half full). Each bucket
// keeps the entry's number and the low half of its hash, so a probe looks
// at an entry only when that half matches.
class OSHashIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    OSHashIndex() { m_buckets.assign(16, Bucket{}); }

    void Clear()
    {
        std::fill(m_buckets.begin(), m_buckets.end(), Bucket{});
        m_size = 0;
    }
    std::size_t Size() const { return m_size; }

    // Makes room for `entries` without growing on the way.
    void Reserve(std::size_t entries)
    {
        std::size_t size = m_buckets.size();
        while (entries * 2 > size)
            size *= 2;
        if (size != m_buckets.size())
            Rehash(size);
    }

    // The first entry of that hash that `match` accepts, or kNone.
    template <class Match>
    std::uint32_t Find(std::uint64_t hash, Match match) const
    {
        const auto tag = static_cast<std::uint32_t>(hash);
        const std::size_t mask = m_buckets.size() - 1;
        for (std::size_t i = tag & mask;; i = (i + 1) & mask) {
            const Bucket& bucket = m_buckets[i];
            if (bucket.entry == kNone)
                return kNone;
            if (bucket.tag == tag && match(bucket.entry))
                return bucket.entry;
        }
    }

    void Insert(std::uint32_t entry, std::uint64_t hash)
    {
        if ((m_size + 1) * 2 > m_buckets.size())
            Rehash(m_buckets.size() * 2);
        Place(Bucket{entry, static_cast<std::uint32_t>(hash)});
        ++m_size;
    }

    void Erase(std::uint32_t entry, std::uint64_t hash)
    {
        const std::size_t mask = m_buckets.size() - 1;
        std::size_t i = static_cast<std::uint32_t>(hash) & mask;
        while (m_buckets[i].entry != entry) {
            if (m_buckets[i].entry == kNone)
                return;
            i = (i + 1) & mask;
        }
        for (std::size_t j = (i + 1) & mask; m_buckets[j].entry != kNone; j = (j + 1) & mask) {
            const std::size_t home = m_buckets[j].tag & mask;
            if (((j - home) & mask) >= ((j - i) & mask)) {
                m_buckets[i] = m_buckets[j];
                i = j;
            }
        }
        m_buckets[i] = Bucket{};
        --m_size;
    }

private:
    struct Bucket {
        std::uint32_t entry = kNone;
        std::uint32_t tag = 0;
    };

    void Place(const Bucket& bucket)
    {
        const std::size_t mask = m_buckets.size() - 1;
        std::size_t i = bucket.tag & mask;
        while (m_buckets[i].entry != kNone)
            i = (i + 1) & mask;
        m_buckets[i] = bucket;
    }

    void Rehash(std::size_t size)
    {
        std::vector<Bucket> old(size);
        old.swap(m_buckets);
        for (const Bucket& bucket : old)
            if (bucket.entry != kNone)
                Place(bucket);
    }

    std::vector<Bucket> m_buckets;
    std::size_t m_size = 0;
};
