/*
 * Builds one fixed list of menu items on first use, tracks it as a popup at the given point, and
 * turns the chosen id into a WM_COMMAND posted to the top-level window above the table.
 */
#include "platform/modules/table/TableContextMenu.h"

#include "platform/res/MenuItem.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <vector>

namespace {

MenuItem Command(std::uint32_t id, const wchar_t* caption)
{
    MenuItem item;
    item.id = id;
    item.caption = caption;
    return item;
}

MenuItem Separator()
{
    MenuItem item;
    item.kind = MenuItem::Kind::Separator;
    return item;
}

const std::vector<MenuItem>& Items()
{
    static const std::vector<MenuItem> items{
        Command(32795, L"&Wstaw instrument\tInsert"), Command(32798, L"&Usuń instrument\tDelete"),
        Command(32808, L"Ukryj &instrument"),          Separator(),
        Command(32817, L"Ukryj &kolumnę"),             Command(32813, L"&Dodaj kolumnę"),
        Separator(),                                   Command(33378, L"K&opiuj wartości\tCtrl+C"),
        Command(32880, L"Kopiuj &linki DDE"),          Separator(),
        Command(32783, L"Sortuj &rosnąco"),            Command(32784, L"Sortuj &malejąco")};
    return items;
}

} // namespace

void TableContextMenu::Show(int x, int y)
{
    // TPM_RETURNCMD makes the tracker hand back the chosen id; 0 means nothing was chosen, and
    // then nothing is posted.
    if (const unsigned command = MenuTracker::TrackPopupMenu(Items(), TPM_RETURNCMD | TPM_RIGHTBUTTON, {x, y}, &m_table))
        OnCommand(command);
}

void TableContextMenu::OnCommand(unsigned command)
{
    // Without a top-level parent the command is dropped.
    if (Wnd* frame = m_table.GetTopLevelParent())
        frame->PostMessage(WM_COMMAND, command);
}
