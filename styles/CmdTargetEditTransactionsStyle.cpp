/*
 * Describes the transaction list's controls in one GridStyleCommands table and passes it to the
 * grid editor base with a save routine bound to the list's consumer. The six text-field sides are
 * generated in a loop, because their ids and style keys follow a regular pattern.
 */
#include "styles/CmdTargetEditTransactionsStyle.h"

#include "platform/modules/translist/StyleTransactionList.h"
#include "platform/modules/translist/TransListCons.h"

const GridStyleCommands& CmdTargetEditTransactionsStyle::Commands()
{
    static const GridStyleCommands commands = [] {
        GridStyleCommands c;
        c.horizontal = 33231;
        c.vertical = 33232;
        c.penColour = 33233;
        c.penType = 33234;
        c.penWidth = 33235;
        c.horizontalParam = StyleTransactionList::HorizontalGrid;
        c.verticalParam = StyleTransactionList::VerticalGrid;
        c.colouringPopup = 33236;
        c.colouringParam = StyleTransactionList::Colouring;
        c.colouring = {{32910, 0}, {32911, 1}, {32912, 2}};
        c.saveToSettings = 33240;
        // Ten ids a side: chooser, font, size, six colours, copy-from.
        static constexpr const wchar_t* kNames[] = {L"Nieparzysty", L"Parzysty", L"Wzrosty 1",
                                                    L"Wzrosty 2",   L"Spadki 1", L"Spadki 2"};
        // Needs the six style keys to be consecutive from OddRows, in the order of kNames;
        // reordering either would put a name on the wrong style.
        for (unsigned n = 0; n < 6; ++n) {
            // For n = 2 the base is 33265: chooser 33265, font 33266, size 33267, colours 33268 to
            // 33273 and copy-from 33274.
            const unsigned base = 33245 + 10 * n;
            c.sides.push_back({static_cast<int>(n) + StyleTransactionList::OddRows, base, base + 9, base + 1,
                               base + 2, {base + 3, base + 4, base + 5, base + 6, base + 7, base + 8}, kNames[n]});
        }
        return c;
    }();
    return commands;
}

CmdTargetEditTransactionsStyle::CmdTargetEditTransactionsStyle(std::shared_ptr<StyleBase> style)
    : GridStyleEditCmdTarget(std::move(style), kIds, Commands(), SaveToModuleSettings<&GetTransListConsumer>)
{
}
