/*
 * Hands the options calls to the table consumer, fetched anew for each call, so no pointer to a
 * table is kept in between. Only Exists checks for a consumer and an active table; the other
 * methods use the consumer at once, so Exists has to be true before them.
 */
#include "moreoptions/TableOptionsModule.h"

#include "platform/modules/table/TableConsumer.h"

namespace {
constexpr int kTableKind = 1;
}

bool TableOptionsModule::Exists() const
{
    return GetTableConsumer() && GetTableConsumer()->GetActiveTable();
}

int TableOptionsModule::Get(int group, int parameter) const
{
    return static_cast<int>(GetTableConsumer()->GetTdsParams(group, parameter));
}

void TableOptionsModule::Change(int group, int parameter, int value)
{
    // A negative value travels as its 32-bit pattern: -1 goes in as 4294967295, and Get casts to
    // int again.
    GetTableConsumer()->ChangeTdsParams(group, parameter, static_cast<std::uint32_t>(value));
}

void TableOptionsModule::Apply()
{
    GetTableConsumer()->ApplyTdsParams();
}

void TableOptionsModule::Cancel()
{
    GetTableConsumer()->CancelTdsParams();
}

void TableOptionsModule::Restore()
{
    GetTableConsumer()->ResetTdsParams(kTableKind);
}

void TableOptionsModule::Redraw()
{
    GetTableConsumer()->RedrawCurrentTable();
}

void TableOptionsModule::InvalidateHeights()
{
    GetTableConsumer()->InvalidateHeights();
}

std::shared_ptr<StyleBase> TableOptionsModule::CurrentStyle() const
{
    return GetTableConsumer()->GetShownTableStyle();
}

void TableOptionsModule::UseStyle(int styleId)
{
    TableConsumer* tables = GetTableConsumer();
    tables->SetTableFieldStyle(kTableKind, styleId);
    // Comes second, since it applies the style set just before.
    tables->ApplyActivePreviewStyle();
}
