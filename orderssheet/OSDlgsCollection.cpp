/*
 * Deletes the windows a set owns and answers queries over those still in it.
 */
#include "orderssheet/OSDlgsCollection.h"

#include "orderssheet/IOrdersSheetWindow.h"

OSDlgsCollection::~OSDlgsCollection()
{
    DeleteAll();
}

void OSDlgsCollection::DeleteAll()
{
    // The member set is emptied before the first delete, so a window whose destructor calls Erase
    // or Contains here finds nothing and cannot disturb the loop.
    const std::set<IOrdersSheetWindow*> windows = std::move(m_windows);
    m_windows.clear();
    for (IOrdersSheetWindow* window : windows)
        delete window;
}

int OSDlgsCollection::GetFirstFreeNumber() const
{
    std::set<int> taken;
    for (const IOrdersSheetWindow* window : m_windows)
        taken.insert(window->GetSheetNumber());
    // With 1, 2 and 4 taken the result is 3.
    int number = 1;
    while (taken.count(number))
        ++number;
    return number;
}

void OSDlgsCollection::AppendWindowIds(std::vector<std::pair<int, WndHandle>>& ids) const
{
    for (const IOrdersSheetWindow* window : m_windows)
        if (window->GetWindowHandle() != WndHandle{})
            ids.emplace_back(window->GetCurrentWindowId(), window->GetWindowHandle());
}
