#pragma once
#include "platform/ui/Msg.h"

#include <compare>
#include <string>

// One window in the linking of quote tables with other module windows:
// either a table that a module window can be linked to (GetInfoForConnectedWindow)
// or a module window that tables can drive (UpdateConnectedWindowData).
// Entries sort by label, then by window, so that galleries list them
// alphabetically and the same way every time.
class DataForConnectedWindow {
public:
    DataForConnectedWindow() = default;
    DataForConnectedWindow(WndHandle window, std::wstring label, bool connected, unsigned windowId = 0)
        : m_window(window), m_label(std::move(label)), m_connected(connected), m_windowId(windowId)
    {
    }

    WndHandle GetWindow() const { return m_window; }
    // The label shown in the linked-tables gallery.
    const std::wstring& GetTableLabel() const { return m_label; }
    // The entry's table is the one linked to the asking window now.
    bool IsConnected() const { return m_connected; }
    unsigned GetWindowId() const { return m_windowId; }

    std::weak_ordering operator<=>(const DataForConnectedWindow& other) const
    {
        if (const auto byLabel = m_label <=> other.m_label; byLabel != 0)
            return byLabel;
        return m_window <=> other.m_window;
    }
    bool operator==(const DataForConnectedWindow& other) const = default;

private:
    WndHandle m_window{};
    std::wstring m_label;
    bool m_connected = false;
    unsigned m_windowId = 0;
};
