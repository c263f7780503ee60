#pragma once
#include "platform/controls/ITableContextMenu.h"

class Wnd;

// The menu a right click on a quote table shows: the table's most used
// commands, which go to the main window like the ribbon's, so the quote
// table's command target handles both the same way.
class TableContextMenu : public ITableContextMenu {
public:
    explicit TableContextMenu(Wnd& table) : m_table(table) {}
    void Show(int x, int y) override;
    void OnCommand(unsigned command) override;

private:
    Wnd& m_table;
};
