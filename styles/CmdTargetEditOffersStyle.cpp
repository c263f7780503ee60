/*
 * Describes the offers style's controls in one GridStyleCommands table and hands it to the grid
 * editor base, together with a save routine bound to the offers consumer. The table has three
 * text-field sides, the price row besides odd and even rows.
 */
#include "styles/CmdTargetEditOffersStyle.h"

#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/offers/StyleOffers.h"

const GridStyleCommands& CmdTargetEditOffersStyle::Commands()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const GridStyleCommands commands = [] {
        GridStyleCommands c;
        c.horizontal = 33193;
        c.vertical = 33194;
        c.penColour = 33195;
        c.penType = 33196;
        c.penWidth = 33197;
        c.horizontalParam = StyleOffers::HorizontalGrid;
        c.verticalParam = StyleOffers::VerticalGrid;
        c.colouringPopup = 33198;
        c.colouringParam = StyleOffers::Colouring;
        c.colouring = {{32935, 1}, {32936, 0}};
        c.saveToSettings = 33202;
        c.togglesCommit = false;
        c.penShowsCommitted = false;
        // Each side gives its style key, chooser, copy-from gallery, font face, font size, six
        // colours and name; the copy-from id comes before the font ids.
        c.sides = {
            {StyleOffers::PriceRow, 33205, 33191, 33183, 33184, {33185, 33186, 33187, 33188, 33189, 33190}, L"W. ceny"},
            {StyleOffers::OddRows, 33207, 33216, 33208, 33209, {33210, 33211, 33212, 33213, 33214, 33215},
             L"Nieparzysty"},
            {StyleOffers::EvenRows, 33217, 33226, 33218, 33219, {33220, 33221, 33222, 33223, 33224, 33225},
             L"Parzysty"},
        };
        return c;
    }();
    return commands;
}

CmdTargetEditOffersStyle::CmdTargetEditOffersStyle(std::shared_ptr<StyleBase> style)
    : GridStyleEditCmdTarget(std::move(style), kIds, Commands(), SaveToModuleSettings<&GetOffersConsumer>)
{
}
