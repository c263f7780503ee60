/*
 * Builds the transaction lists' grid style from the default look in TransListCons and registers
 * its creator with StyleBase during static initialisation.
 */
#include "platform/modules/translist/StyleTransactionList.h"

#include "platform/modules/translist/TransListCons.h"

StyleTransactionList::StyleTransactionList() : GridStyle(StyleLayout(), TransListCons::Look(), L"transakcji") {}

const GridStyleLayout& StyleTransactionList::StyleLayout()
{
    // Built at the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static const GridStyleLayout layout{HorizontalGrid, VerticalGrid, Colouring, 3, {{OddRows, L"OddRows"}, {EvenRows, L"EvenRows"}, {FirstRise, L"FirstRise"}, {SecondRise, L"SecondRise"}, {FirstFall, L"FirstFall"}, {SecondFall, L"SecondFall"}}};
    return layout;
}

namespace {
// Needed only for its initialiser, which does the registering.
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleTransactionList::kTypeName, StyleTransactionList::Type, &StyleTransactionList::CreateInstance);
}
