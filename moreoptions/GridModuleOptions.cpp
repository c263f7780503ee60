/*
 * Binds the options template to the details, offers and transaction list consumers, so callers
 * need only the interface. Each factory passes the address of the consumer's getter without
 * calling it, so the consumer is looked up only when the options are used.
 */
#include "moreoptions/GridModuleOptions.h"

#include "moreoptions/GridConsumerOptionsModule.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/translist/TransListCons.h"

std::unique_ptr<IMoreOptionsModule> MakeDetailsOptionsModule()
{
    return std::make_unique<GridConsumerOptionsModule<DetailsCons>>(&GetDetailsConsumer, kDetailsCalls);
}

std::unique_ptr<IMoreOptionsModule> MakeOffersOptionsModule()
{
    return std::make_unique<GridConsumerOptionsModule<OffersConsumer>>(&GetOffersConsumer, kOffersCalls);
}

std::unique_ptr<IMoreOptionsModule> MakeTransListOptionsModule()
{
    return std::make_unique<GridConsumerOptionsModule<TransListCons>>(&GetTransListConsumer, kTransListCalls);
}
