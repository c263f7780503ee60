#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"

#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"

StyleTransactionsMonitor::StyleTransactionsMonitor() : GridStyle(TransactionsMonitorConsumer::Look()) {}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleTransactionsMonitor::kTypeName, StyleTransactionsMonitor::Type, &StyleTransactionsMonitor::CreateInstance);
}
