#include "platform/modules/details/StyleDetails.h"

#include "platform/modules/details/DetailsCons.h"

StyleDetails::StyleDetails() : GridStyle(DetailsCons::Look()) {}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleDetails::kTypeName, StyleDetails::Type, &StyleDetails::CreateInstance);
}
