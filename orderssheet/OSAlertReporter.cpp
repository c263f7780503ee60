/*
 * Maps a side, layout mode and column kind to an alert argument through a fixed table. The two
 * public Setup methods fix the mode and share Setup, which takes the side from the data set and
 * gives nothing while that layout is empty; Describe does the lookup alone and needs no data set.
 */
#include "orderssheet/OSAlertReporter.h"

#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/TableDataSetOrdersSheet.h"
#include "platform/core/ValmoroException.h"

namespace {

// One offered column; the pair of mode and kind is the lookup key, and the name serves both sides.
struct ArgumentRow {
    int mode;
    int kind;
    const wchar_t* name;
    int sellId;
    int buyId;
};

constexpr ArgumentRow kArguments[] = {
    {1, 1, L"Cena zlecenia", 1, 19},       {1, 2, L"Cena arkusza", 2, 20},
    {1, 3, L"Wolumen (zlecenia)", 3, 21},  {1, 4, L"Wartość (zlecenia)", 4, 22},
    {2, 2, L"Cena oferty", 12, 30},        {2, 3, L"Wolumen (oferty)", 13, 31},
    {2, 4, L"Wartość (oferty)", 14, 32},
};

}   // namespace

OSAlertReporter::OSAlertReporter(const OrdersSheetTableSettings* table, TableDataSetOrdersSheet* dataSet)
    : m_table(table), m_dataSet(dataSet)
{
    if (!m_dataSet)
        throw ValmoroException(OrdersSheetManager::kModuleName, L"OSAlertReporter::OSAlertReporter", 32,
                               ValmoroException::InvalidArgument);
}

// Side 0 takes the sell id, any other value the buy id. Side 1, mode 2, kind 3 gives id 31 with
// the name "Wolumen (oferty)" and the description "opis - Wolumen (oferty)"; mode 2 with kind 1
// has no entry and gives nothing.
std::optional<OSAlertReporter::Argument> OSAlertReporter::Describe(int side, int mode, int columnKind)
{
    for (const ArgumentRow& row : kArguments) {
        if (row.mode != mode || row.kind != columnKind)
            continue;
        return Argument{OrdersSheetManager::kModuleName, side == 0 ? row.sellId : row.buyId, row.name,
                        std::wstring(L"opis - ") + row.name};
    }
    return std::nullopt;
}

std::optional<OSAlertReporter::Argument> OSAlertReporter::Setup(int mode, int columnKind) const
{
    // The row count is that of the layout asked about, which need not be the one the table shows.
    if (m_dataSet->GetSnapshot()->Layout(mode).GetRowCount() == 0)
        return std::nullopt;
    return Describe(m_dataSet->GetKind(), mode, columnKind);
}

std::optional<OSAlertReporter::Argument> OSAlertReporter::SetupOrdersArgument(int columnKind) const
{
    return Setup(1, columnKind);
}

std::optional<OSAlertReporter::Argument> OSAlertReporter::SetupOffersArgument(int columnKind) const
{
    return Setup(2, columnKind);
}
