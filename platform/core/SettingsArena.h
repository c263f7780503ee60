#pragma once
#include <atomic>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Memory for the nodes of one loaded settings tree: taken in growing blocks,
// handed out in order and given back all at once, when the last node made
// from it is gone. A large tree loads without one heap allocation a node, and
// a node detached from it keeps the whole arena alive. Names that repeat
// across the tree ("Key0" in every window) are kept once.
//
// Allocation and names belong to the one thread that loads, while no other
// thread can reach the arena's nodes; the nodes may end on any thread.
class SettingsArena {
public:
    struct Releaser {
        void operator()(SettingsArena* arena) const { arena->Release(1); }
    };
    using Hold = std::unique_ptr<SettingsArena, Releaser>;

    // A new arena, kept alive by the hold and by every allocation still out.
    static Hold Create();

    // Each allocation holds the arena until Release is called for it;
    // Release gives back `count` of them at once.
    void* Allocate(std::size_t size, std::size_t alignment)
    {
        // No other thread can count at the same time (see the class), so the
        // count needs no locked add for each node of a load.
        m_users.store(m_users.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        return Bytes(size, alignment);
    }
    void Release(std::size_t count);
    // A copy of `bytes` that lives as long as the arena.
    std::string_view Keep(std::string_view bytes);

    // The one copy of a name, decoded from the file's UTF-8, with its UTF-8
    // form. `mark` and `next` are the loader's: the last group of siblings
    // found to include the name, and the name that followed it among
    // siblings last time.
    struct Name {
        std::wstring text;
        std::string_view utf8;
        std::size_t mark = 0;
        Name* next = nullptr;
    };
    // `guess`, a name this one may well be, is tried before the table:
    // siblings repeat the names of their parent's siblings in order.
    Name& Intern(std::string_view utf8, Name* guess = nullptr);

private:
    SettingsArena() = default;
    ~SettingsArena();

    std::atomic<std::size_t> m_users{1};
    std::vector<char*> m_blocks;
    char* m_free = nullptr;
    std::size_t m_left = 0;
    std::size_t m_nextBlock = 0;
    // Names by their UTF-8 form: an open table, a power of two long and at
    // most half full, as every node of a file looks its name up here.
    struct NameSlot {
        Name* name = nullptr;
        std::string_view utf8;
        std::size_t hash = 0;
    };
    std::deque<Name> m_names;
    std::vector<NameSlot> m_nameSlots;

    // Inline, as every node and name of a load takes its bytes here.
    char* Bytes(std::size_t size, std::size_t alignment)
    {
        // Alignments are powers of two: no division for each node.
        const std::size_t pad = (0 - reinterpret_cast<std::uintptr_t>(m_free)) & (alignment - 1);
        if (m_free == nullptr || pad + size > m_left)
            return NewBlock(size, alignment);
        char* bytes = m_free + pad;
        m_free = bytes + size;
        m_left -= pad + size;
        return bytes;
    }
    char* NewBlock(std::size_t size, std::size_t alignment);
    Name& AddName(std::string_view utf8, std::size_t hash);
    void GrowNames();
};
