/*
 * Passes one shared allocation on to the arena it points at, which it doesn't own.
 */
#pragma once
#include "platform/core/SettingsArena.h"

#include <cstddef>

// Lets std::allocate_shared place a node and its count in a SettingsArena.
template <typename T> class SettingsArenaAllocator {
public:
    using value_type = T;

    explicit SettingsArenaAllocator(SettingsArena& arena) : m_arena(&arena) {}
    // allocate_shared rebinds the allocator to its own internal block type, so a copy for another
    // type must keep pointing at the same arena.
    template <typename U> SettingsArenaAllocator(const SettingsArenaAllocator<U>& other) : m_arena(other.m_arena) {}

    T* allocate(std::size_t n) { return static_cast<T*>(m_arena->Allocate(n * sizeof(T), alignof(T))); }
    void deallocate(T*, std::size_t) { m_arena->Release(); }

    template <typename U> bool operator==(const SettingsArenaAllocator<U>& other) const { return m_arena == other.m_arena; }

private:
    template <typename U> friend class SettingsArenaAllocator;
    SettingsArena* m_arena;
};
