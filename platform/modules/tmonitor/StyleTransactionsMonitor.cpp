/*
 * Supplies the layout and default look that the monitor's style starts from, and registers its
 * creator under the type name during static initialisation. The layout is built on first use, so
 * Look can share it.
 */
#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"

#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"

StyleTransactionsMonitor::StyleTransactionsMonitor() : GridStyle(StyleLayout(), TransactionsMonitorConsumer::Look(), L"monitora transakcji") {}

const GridStyleLayout& StyleTransactionsMonitor::StyleLayout()
{
    static const GridStyleLayout layout{HorizontalGrid, VerticalGrid, Colouring, 2, {{OddRows, L"OddRows"}, {EvenRows, L"EvenRows"}}};
    return layout;
}

namespace {
const bool kRegistered = StyleBase::RegisterInstanceCreator(StyleTransactionsMonitor::kTypeName, StyleTransactionsMonitor::Type, &StyleTransactionsMonitor::CreateInstance);
}
