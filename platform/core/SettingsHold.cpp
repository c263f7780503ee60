/*
 * Registers one holder of a settings node per object: building from a pointer retains the node,
 * Reset and destruction release it, and a move hands the holder over without a retain or release.
 */
#include "platform/core/SettingsHold.h"

#include "platform/core/Settings.h"

#include <utility>

SettingsHold::SettingsHold(Settings* node) : m_node(node)
{
    if (m_node)
        Settings::Retain(*m_node);
}

SettingsHold::SettingsHold(const SettingsHold& other) : SettingsHold(other.m_node) {}

SettingsHold::SettingsHold(SettingsHold&& other) noexcept : m_node(std::exchange(other.m_node, nullptr)) {}

// The old node leaves in the by-value parameter and is released after the new one is held, so
// assigning an object to itself is harmless.
SettingsHold& SettingsHold::operator=(SettingsHold other) noexcept
{
    std::swap(m_node, other.m_node);
    return *this;
}

SettingsHold::~SettingsHold()
{
    Reset();
}

void SettingsHold::Reset()
{
    if (Settings* node = std::exchange(m_node, nullptr))
        Settings::Release(node);
}
