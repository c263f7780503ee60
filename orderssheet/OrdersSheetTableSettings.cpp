/*
 * Keeps the column records of the orders and offers modes in order, with precisions by kind and
 * the row styles, and converts the layout to and from settings keys. Callers count displayed
 * columns, while the orders list also holds one that is not displayed; ListPosition and MoveColumn
 * translate between the two. Saving and loading use plain list positions. The constructor only
 * sizes the lists, so SetDefaults or Unserialize must run before the columns carry a real layout.
 */
#include "orderssheet/OrdersSheetTableSettings.h"

#include "orderssheet/OrdersSheetManager.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleBase.h"
#include "platform/threading/Log.h"
#include "platform/core/ValmoroException.h"
#include "platform/v5/V5Settings.h"

#include <cstdio>
#include <stdexcept>

namespace {

// A column kind's header text and default width. The index in the array is the kind number, and
// that number is saved with the layout, so reordering entries would change what saved layouts
// mean.
struct KindColumn {
    const wchar_t* name;
    int width;
};

// Must have kOrderColumns entries, because GetColumnKindName checks a kind against that constant
// before it indexes here.
constexpr KindColumn kOrderKinds[] = {{L"Numer", 60},          {L"Cena zlecenia", 80}, {L"Cena arkusza", 80},
                                      {L"Wolumen", 80},        {L"Wartość", 80},       {L"Data", 120},
                                      {L"Czas", 100},          {L"Suma wolumenu", 100}, {L"Suma wartości", 100},
                                      {L"Średnia cena", 100}};
// Offer kinds are numbered separately: kind 2 is displayed here but hidden among the orders, so a
// kind says nothing without its mode.
constexpr KindColumn kOfferKinds[] = {{L"Numer", 60},   {L"Liczba zleceń", 80}, {L"Cena", 80},
                                      {L"Wolumen", 80}, {L"Wartość", 80},       {L"Suma wolumenu", 100},
                                      {L"Suma wartości", 100}, {L"Średnia cena", 100}};

const wchar_t* ListName(int mode)
{
    // These words begin the saved column keys; changing one would cut off the layouts already
    // stored under it.
    return mode == OrdersSheetTableSettings::kOrdersMode ? L"Orders" : L"Offers";
}

// Mode 1 with field "TabColWidth" and position 3 gives "OrdersTabColWidth3". The number is the
// list position, not the kind.
std::wstring ColumnKey(int mode, const wchar_t* field, std::size_t position)
{
    // The longest key built here has 20 characters, such as "OrdersTabColVisible9", so the buffer
    // has ample room.
    wchar_t key[64];
    std::swprintf(key, 64, L"%ls%ls%d", ListName(mode), field, static_cast<int>(position));
    return key;
}

template <std::size_t N>
std::vector<OrdersSheetColumnProperties> DefaultList(const KindColumn (&kinds)[N])
{
    std::vector<OrdersSheetColumnProperties> list;
    // Each column starts at the position equal to its kind.
    for (std::size_t kind = 0; kind < N; ++kind)
        list.emplace_back(static_cast<int>(kind), kinds[kind].width);
    return list;
}

// The own style first, so that id -2 binds to it; a named id the container
// does not know leaves the column without a style.
void ReadColumnStyle(OrdersSheetColumnStyle& style, const Settings& general, const std::wstring& ownKey, int id)
{
    const Settings& own = general[ownKey];
    // When no own style is stored, null replaces the one held before, so nothing of an earlier
    // layout remains.
    style.SetOwnStyle(own.IsValid() ? StyleBase::LoadStyle(own) : nullptr);
    style.SetStyleId(id);
    // Reading the id back shows whether the style accepted it.
    if (style.GetStyleId() != id)
        Log::WriteWarning(L"Nieznany styl kolumny " + std::to_wstring(id) + L"; kolumna bez stylu.",
                          OrdersSheetManager::kModuleName, L"OrdersSheetTableSettings::Unserialize", __LINE__);
}

}   // namespace

// The lists have their full length from the start because Unserialize fills existing entries and
// adds none.
OrdersSheetTableSettings::OrdersSheetTableSettings()
    : m_orders(kOrderColumns),
      m_offers(kOfferColumns),
      m_orderPrecisions(kOrderColumns, {0, 0}),
      m_offerPrecisions(kOfferColumns, {0, 0})
{
}

// Both lists are replaced whole, column styles included. Precisions and row styles keep their
// values.
void OrdersSheetTableSettings::SetDefaults()
{
    m_orders = DefaultList(kOrderKinds);
    m_offers = DefaultList(kOfferKinds);
    m_textMargin = 5;
    m_mode = kOrdersMode;
}

int OrdersSheetTableSettings::GetDisplayColumnCount(int mode) const
{
    // 9 for orders, 8 for any other mode.
    return mode == kOrdersMode ? kOrderColumns - 1 : kOfferColumns;
}

int OrdersSheetTableSettings::ListPosition(int mode, int position) const
{
    if (position < 0 || position >= GetDisplayColumnCount(mode))
        throw std::invalid_argument("OrdersSheetTableSettings::GetColumnAt");
    if (mode != kOrdersMode)
        return position;
    const int hidden = GetColumnPosForKind(kHiddenOrdersKind, kOrdersMode);
    // Positions from the hidden column onwards move up by one. With it at list position 2, display
    // position 1 stays 1, 2 becomes 3 and 8 becomes 9. If the list has no such kind, nothing is
    // shifted.
    return hidden >= 0 && position >= hidden ? position + 1 : position;
}

OrdersSheetColumnProperties& OrdersSheetTableSettings::GetColumnAt(int mode, int position)
{
    const int listMode = mode == kOrdersMode ? kOrdersMode : kOffersMode;
    return List(listMode)[static_cast<std::size_t>(ListPosition(listMode, position))];
}

const OrdersSheetColumnProperties& OrdersSheetTableSettings::GetColumnAt(int mode, int position) const
{
    const int listMode = mode == kOrdersMode ? kOrdersMode : kOffersMode;
    return List(listMode)[static_cast<std::size_t>(ListPosition(listMode, position))];
}

// Takes a kind, not a position, and returns a copy: changes to it do not reach the list, unlike
// those made through GetColumnAt.
OrdersSheetColumnProperties OrdersSheetTableSettings::GetColumnPropertiesForPos(int kind, int mode) const
{
    const int position = GetColumnPosForKind(kind, mode);
    if (position < 0)
        throw ValmoroException(OrdersSheetManager::kModuleName, L"OrdersSheetTableSettings::GetColumnPropertiesForPos",
                               425, ValmoroException::InvalidObjectState);
    return List(mode)[static_cast<std::size_t>(position)];
}

// The result is a list position and counts the hidden column. In the default orders layout kind 3
// gives 3, although it is displayed at position 2. With duplicates the first match wins, and -1
// means none.
int OrdersSheetTableSettings::GetColumnPosForKind(int kind, int mode) const
{
    const auto& list = List(mode);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].GetKind() == kind)
            return static_cast<int>(i);
    return -1;
}

OrdersSheetTableSettings::Precision OrdersSheetTableSettings::GetPrecisions(int kind, int mode) const
{
    // Indexed by kind, so moving columns does not disturb the precisions.
    const auto& precisions = mode == kOrdersMode ? m_orderPrecisions : m_offerPrecisions;
    if (kind < 0 || kind >= static_cast<int>(precisions.size()))
        throw std::invalid_argument("OrdersSheetTableSettings::GetPrecisions");
    return precisions[static_cast<std::size_t>(kind)];
}

void OrdersSheetTableSettings::SetPrecisions(int kind, int mode, Precision precision)
{
    auto& precisions = mode == kOrdersMode ? m_orderPrecisions : m_offerPrecisions;
    if (kind < 0 || kind >= static_cast<int>(precisions.size()))
        throw std::invalid_argument("OrdersSheetTableSettings::SetPrecisions");
    precisions[static_cast<std::size_t>(kind)] = precision;
}

// An unknown kind gives "Error" instead of throwing, so a header can still be built from it.
std::wstring OrdersSheetTableSettings::GetColumnKindName(int kind, int mode)
{
    if (mode == kOrdersMode)
        return kind >= 0 && kind < kOrderColumns ? kOrderKinds[kind].name : L"Error";
    return kind >= 0 && kind < kOfferColumns ? kOfferKinds[kind].name : L"Error";
}

// Both arguments are display positions in the current mode. In the default orders layout, moving 1
// to 2 turns `to` into 3; the kinds 0, 1, 2, 3, 4 become 0, 2, 3, 1, 4, and kind 1 is then
// displayed at position 2.
bool OrdersSheetTableSettings::MoveColumn(int from, int to)
{
    const int mode = m_mode == kOffersMode ? kOffersMode : kOrdersMode;
    auto& list = List(mode);
    if (mode == kOrdersMode) {
        const int hidden = GetColumnPosForKind(kHiddenOrdersKind, kOrdersMode);
        if (hidden >= 0) {
            if (to >= hidden)
                ++to;
            if (from >= hidden)
                ++from;
        }
    }
    const int size = static_cast<int>(list.size());
    // Tested after the shift, against the list's size: display position 9 of the default orders
    // has become 10 and is refused, with the list unchanged.
    if (from < 0 || to < 0 || from >= size || to >= size)
        return false;
    // A copy is needed, since insert shifts the elements and may reallocate the list.
    const OrdersSheetColumnProperties moved = list[static_cast<std::size_t>(from)];
    if (to < from) {
        list.insert(list.begin() + to, moved);
        // The insertion in front has pushed the old entry one place on, hence the + 1.
        list.erase(list.begin() + from + 1);
    } else {
        list.insert(list.begin() + to + 1, moved);
        // The insertion was behind the old entry, so its index still holds.
        list.erase(list.begin() + from);
    }
    return true;
}

// Writes both modes, whichever is shown, and includes the hidden orders column. Precisions and the
// text margin are not written, and Unserialize leaves them alone.
void OrdersSheetTableSettings::Serialize(Settings& general) const
{
    general[L"Mode"] = static_cast<unsigned int>(m_mode);
    for (const int mode : {kOrdersMode, kOffersMode}) {
        const auto& list = List(mode);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const OrdersSheetColumnProperties& column = list[i];
            general[ColumnKey(mode, L"TabColWidth", i)] = column.GetWidth();
            general[ColumnKey(mode, L"TabColVisible", i)] = column.IsVisible();
            general[ColumnKey(mode, L"TabColKind", i)] = column.GetKind();
            const OrdersSheetColumnStyle& style = column.GetStyle();
            general[ColumnKey(mode, L"TabColStylId", i)] = style.GetEffectiveStyleId();
            // The key exists only for a column with an own style; ReadColumnStyle takes its
            // absence as none.
            if (style.GetOwnStyle())
                StyleBase::SafeSerialize(style.GetOwnStyle(), general[ColumnKey(mode, L"TabColStylOwn", i)]);
        }
    }
    m_rowStyles.Serialize(general);
}

void OrdersSheetTableSettings::Unserialize(const Settings& general)
{
    m_mode = static_cast<int>(general[L"Mode"]);
    for (const int mode : {kOrdersMode, kOffersMode}) {
        auto& list = List(mode);
        for (std::size_t i = 0; i < list.size(); ++i) {
            OrdersSheetColumnProperties& column = list[i];
            column.SetWidth(static_cast<int>(general[ColumnKey(mode, L"TabColWidth", i)]));
            // Only a stored 1 shows the column; any other number hides it.
            column.SetVisible(static_cast<int>(general[ColumnKey(mode, L"TabColVisible", i)]) == 1);
            column.SetKind(static_cast<int>(general[ColumnKey(mode, L"TabColKind", i)]));
            ReadColumnStyle(column.GetStyle(), general, ColumnKey(mode, L"TabColStylOwn", i),
                            static_cast<int>(general[ColumnKey(mode, L"TabColStylId", i)]));
        }
    }
    // Starts from a fresh set, so row styles from before the load cannot remain.
    m_rowStyles = OrdersSheetRowsStyleSet{};
    m_rowStyles.Unserialize(general);
}

// Writes the mode and each column's width, visibility and kind; column and row styles are left
// out.
void OrdersSheetTableSettings::SaveToV5Format(V5Settings& general) const
{
    general["Mode"] = static_cast<unsigned int>(m_mode);
    for (const int mode : {kOrdersMode, kOffersMode}) {
        const auto& list = List(mode);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto narrow = [&](const wchar_t* field) {
                const std::wstring key = ColumnKey(mode, field, i);
                // Copies character by character, which works because the keys are plain ASCII. A
                // field name with other characters would be damaged here.
                return std::string(key.begin(), key.end());
            };
            general[narrow(L"TabColWidth")] = list[i].GetWidth();
            general[narrow(L"TabColVisible")] = list[i].IsVisible();
            general[narrow(L"TabColKind")] = list[i].GetKind();
        }
    }
}

void OrdersSheetTableSettings::ResetAllColumnStyles()
{
    // Goes through the lists themselves, so the hidden orders column is reset too.
    for (auto* list : {&m_orders, &m_offers})
        for (OrdersSheetColumnProperties& column : *list) {
            // A column nobody styled has nothing to reset and stays without an own style.
            if (!column.GetStyle().GetOwnStyle())
                continue;
            // Parameter 10 is not in the list and is not reset, so a plain loop from 0 to 12 would
            // not do the same.
            for (const int parameter : {3, 5, 7, 9, 2, 4, 6, 8, 11, 0, 1, 12})
                column.GetStyle().ResetStyleParameter(parameter);
        }
}
