#include "platform/modules/offers/StyleOffers.h"

#include "platform/modules/offers/OffersConsumer.h"

StyleOffers::StyleOffers() : GridStyle(OffersConsumer::Look()) {}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleOffers::kTypeName, StyleOffers::Type, &StyleOffers::CreateInstance);
}
