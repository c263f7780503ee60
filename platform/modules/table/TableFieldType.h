#pragma once
#include <string>

// A field a quote table can show and sort by: the instrument's name, one of
// the provider's data series (by series id) or the change against the
// reference, which the table works out itself.
class TableFieldType {
public:
    static constexpr int kName = 0;
    static constexpr int kChangePercent = -2;

    TableFieldType() = default;
    TableFieldType(int field, std::wstring label) : m_field(field), m_label(std::move(label)) {}

    int GetField() const { return m_field; }
    const std::wstring& GetLabel() const { return m_label; }
    bool IsSeries() const { return m_field > 0; }

    bool operator==(const TableFieldType& other) const { return m_field == other.m_field; }

    // The label a field has before its provider names it.
    static std::wstring DefaultLabel(int field);
    // Whether the field is a price (shown with the table's price precision).
    static bool IsPriceField(int field);
    // Every field a new column can take, in the order "Dodaj" offers them.
    static const int* KnownFields(int& count);

private:
    int m_field = kName;
    std::wstring m_label;
};
