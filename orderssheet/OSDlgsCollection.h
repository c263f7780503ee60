#pragma once
#include "platform/ui/Msg.h"

#include <set>
#include <utility>
#include <vector>

class IOrdersSheetWindow;

// A set of sheet windows that owns them: its destruction deletes them.
class OSDlgsCollection {
public:
    OSDlgsCollection() = default;
    ~OSDlgsCollection();
    OSDlgsCollection(const OSDlgsCollection&) = delete;
    OSDlgsCollection& operator=(const OSDlgsCollection&) = delete;

    void Insert(IOrdersSheetWindow* window) { m_windows.insert(window); }
    // Takes the window out without deleting it.
    bool Erase(IOrdersSheetWindow* window) { return m_windows.erase(window) > 0; }
    bool Contains(IOrdersSheetWindow* window) const { return m_windows.count(window) > 0; }
    // Deletes every window.
    void DeleteAll();
    bool Empty() const { return m_windows.empty(); }
    std::size_t Size() const { return m_windows.size(); }
    const std::set<IOrdersSheetWindow*>& Windows() const { return m_windows; }

    // The smallest sheet number from 1 up that no window carries.
    int GetFirstFreeNumber() const;
    // (window id, handle) of every window that has a handle.
    void AppendWindowIds(std::vector<std::pair<int, WndHandle>>& ids) const;

private:
    std::set<IOrdersSheetWindow*> m_windows;
};
