/*
 * Describes the transactions monitor's controls in one GridStyleCommands table, which the
 * constructor hands to the grid editor base. No save routine is passed and no save id is set in
 * the table.
 */
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"

#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"

const GridStyleCommands& CmdTargetEditTransactionsMonitorStyle::Commands()
{
    // Filled once, on the first call; later calls return the same table.
    static const GridStyleCommands commands = [] {
        GridStyleCommands c;
        c.horizontal = 33827;
        c.vertical = 33828;
        c.penColour = 33829;
        c.penType = 33830;
        c.penWidth = 33831;
        c.horizontalParam = StyleTransactionsMonitor::HorizontalGrid;
        c.verticalParam = StyleTransactionsMonitor::VerticalGrid;
        c.colouringPopup = 33832;
        c.colouringParam = StyleTransactionsMonitor::Colouring;
        // Each pair is a command id and its Colouring value, here 0 for 33892 and 1 for 33893.
        c.colouring = {{33892, 0}, {33893, 1}};
        c.sides = {
            {StyleTransactionsMonitor::OddRows, 33807, 33808, 33809, 33810,
             {33811, 33812, 33813, 33814, 33815, 33816}, L"Nieparzysty"},
            {StyleTransactionsMonitor::EvenRows, 33817, 33818, 33819, 33820,
             {33821, 33822, 33823, 33824, 33825, 33826}, L"Parzysty"},
        };
        return c;
    }();
    return commands;
}

CmdTargetEditTransactionsMonitorStyle::CmdTargetEditTransactionsMonitorStyle(std::shared_ptr<StyleBase> style)
    : GridStyleEditCmdTarget(std::move(style), kIds, Commands())
{
}
