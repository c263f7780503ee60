/*
 * Ties the offers windows' style to its parameter layout and default look, and registers its
 * creator during static initialisation; the layout is built once, on first use.
 */
#include "platform/modules/offers/StyleOffers.h"

#include "platform/modules/offers/OffersConsumer.h"

StyleOffers::StyleOffers() : GridStyle(StyleLayout(), OffersConsumer::Look(), L"ofert") {}

const GridStyleLayout& StyleOffers::StyleLayout()
{
    static const GridStyleLayout layout{HorizontalGrid, VerticalGrid, Colouring, 2, {{OddRows, L"OddRows"}, {EvenRows, L"EvenRows"}, {PriceRow, L"PriceRow"}}};
    return layout;
}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleOffers::kTypeName, StyleOffers::Type, &StyleOffers::CreateInstance);
}
