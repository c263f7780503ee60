#pragma once
#include <optional>
#include <string>

class OrdersSheetTableSettings;
class TableDataSetOrdersSheet;

// Turns a sheet column dragged onto the alert editor into the description
// of an alert argument of the orders sheet (source "Arkusz zlecen").
class OSAlertReporter {
public:
    struct Argument {
        std::wstring moduleName;
        int id = 0;
        std::wstring name;
        std::wstring description;
    };

    // Throws ValmoroException when the data set is missing.
    OSAlertReporter(const OrdersSheetTableSettings* table, TableDataSetOrdersSheet* dataSet);

    // Nothing when the layout's snapshot has no row or the column kind
    // offers no argument.
    std::optional<Argument> SetupOrdersArgument(int columnKind) const;
    std::optional<Argument> SetupOffersArgument(int columnKind) const;

    // The argument of a column of one side's layout (1 orders, 2 offer
    // lines), whether or not the table has rows.
    static std::optional<Argument> Describe(int side, int mode, int columnKind);

private:
    std::optional<Argument> Setup(int mode, int columnKind) const;

    const OrdersSheetTableSettings* m_table;
    TableDataSetOrdersSheet* m_dataSet;
};
