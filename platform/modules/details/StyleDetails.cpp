/*
 * Supplies the details windows' grid style with its parameter layout and look, and registers its
 * creator during static initialisation under the style's type name and type.
 */
#include "platform/modules/details/StyleDetails.h"

#include "platform/modules/details/DetailsCons.h"

StyleDetails::StyleDetails() : GridStyle(StyleLayout(), DetailsCons::Look(), L"szczegółów") {}

const GridStyleLayout& StyleDetails::StyleLayout()
{
    static const GridStyleLayout layout{HorizontalGrid, VerticalGrid, Colouring, 2, {{OddElements, L"OddElements"}, {EvenElements, L"EvenElements"}}};
    return layout;
}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleDetails::kTypeName, StyleDetails::Type, &StyleDetails::CreateInstance);
}
