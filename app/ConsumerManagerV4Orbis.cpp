#include "app/ConsumerManagerV4Orbis.h"

#include "app/DetailsCons.h"
#include "app/OffersConsumer.h"
#include "app/TransListCons.h"
#include "app/TransactionsMonitorConsumer.h"

void ConsumerManagerV4Orbis::RegisterBuiltInSettingsGroups()
{
    RegisterSettingsGroupOf(GetTransListConsumer());
    RegisterSettingsGroupOf(GetTransactionsMonitorConsumer());
    RegisterSettingsGroupOf(GetDetailsConsumer());
    RegisterSettingsGroupOf(GetOffersConsumer());
}
