#include "platform/modules/translist/StyleTransactionList.h"

#include "platform/modules/translist/TransListCons.h"

StyleTransactionList::StyleTransactionList() : GridStyle(TransListCons::Look()) {}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleTransactionList::kTypeName, StyleTransactionList::Type, &StyleTransactionList::CreateInstance);
}
