/*
 * Hands four built-in consumers' settings groups to the registrar during Load; the module headers
 * are needed because converting to ConsumerBase pointers requires complete types.
 */
#include "app/ConsumerManagerV4Orbis.h"

#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"

void ConsumerManagerV4Orbis::RegisterBuiltInSettingsGroups()
{
    RegisterSettingsGroupOf(GetTransListConsumer());
    RegisterSettingsGroupOf(GetTransactionsMonitorConsumer());
    RegisterSettingsGroupOf(GetDetailsConsumer());
    RegisterSettingsGroupOf(GetOffersConsumer());
}
