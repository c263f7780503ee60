/*
 * Keeps the row styles of both tables and carries out the gallery's preview, apply and cancel
 * steps on them. SetStyle copies a named style's settings into the row's own style after backing
 * it up, and that own style is what GetEffectiveStyle hands out. While the backup exists an
 * interaction is running and the pending id counts instead of the committed one; commit and cancel
 * both end it by dropping the backup. The sheet-level methods find or make the row's entry and
 * pass the work on to it.
 */
#include "orderssheet/OrdersSheetRowsStyleSet.h"

#include "orderssheet/OrdersSheetStyleEnvironment.h"
#include "orderssheet/OrdersSheetStyleParameter.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"

namespace {

std::shared_ptr<StyleBase> FindNamed(int id) { return StylesContainer::Instance().FindStyle(id, StyleTextField::Type); }

} // namespace

OrdersSheetRowsStyleSet::RowStyleSet::RowStyleSet(const RowStyleSet& other)
{
    *this = other;
}

OrdersSheetRowsStyleSet::RowStyleSet& OrdersSheetRowsStyleSet::RowStyleSet::operator=(const RowStyleSet& other)
{
    if (this == &other)
        return *this;
    m_styleId = other.m_styleId;
    m_pendingStyleId = other.m_pendingStyleId;
    m_previewing = other.m_previewing;
    // After SetStyleId with OWN_STYLE_ID the shared pointer is the own style itself. The three are
    // therefore copied together; a plain copy of the shared pointer would leave this entry tied to
    // the other's own style.
    std::tie(m_ownStyle, m_backupStyle, m_sharedStyle) =
        CopyOwnBackupShared(other.m_ownStyle, other.m_backupStyle, other.m_sharedStyle);
    return *this;
}

OrdersSheetRowsStyleSet::OrdersSheetRowsStyleSet(const OrdersSheetRowsStyleSet& other)
{
    *this = other;
}

OrdersSheetRowsStyleSet& OrdersSheetRowsStyleSet::operator=(const OrdersSheetRowsStyleSet& other)
{
    // A self-assignment would otherwise clear the very maps it is about to read.
    if (this == &other)
        return *this;
    for (int table = 0; table < 2; ++table) {
        m_rows[table].clear();
        for (const auto& [key, entry] : other.m_rows[table])
            m_rows[table].emplace(key, std::make_shared<RowStyleSet>(*entry));
    }
    return *this;
}

std::shared_ptr<StyleBase> OrdersSheetRowsStyleSet::RowStyleSet::GetOrCreateOwnStyle()
{
    if (!m_ownStyle)
        m_ownStyle = StyleTextField::CreateInstance();
    return m_ownStyle;
}

std::shared_ptr<StyleBase> OrdersSheetRowsStyleSet::RowStyleSet::GetEffectiveStyle() const
{
    // The own style already carries the settings of a previewed named style, so just the preview
    // of "no style" needs a different answer.
    return m_previewing && m_pendingStyleId == 0 ? nullptr : m_ownStyle;
}

// Example: with 5 committed, hovering 7 backs up the own style, copies 7's settings into it and
// makes the pending id 7, while m_styleId stays 5. Hovering 9 then changes the own style and the
// pending id again. Cancelling (id 0, no preview) copies the settings of 5 back and drops the
// backup, so the effective id is 5 again.
void OrdersSheetRowsStyleSet::RowStyleSet::SetStyle(int id, bool preview)
{
    GetOrCreateOwnStyle();
    // Taken once per interaction: a backup at every hover would save the previous preview instead
    // of the style from before the gallery was used.
    if (!m_backupStyle) {
        // The gallery interaction begins.
        m_backupStyle = StyleTextField::CreateInstance();
        m_backupStyle->CopyFrom(*m_ownStyle);
    }
    if (!preview && id == 0) {
        const auto committed = FindNamed(m_styleId);
        // The backup serves as the source when the committed id names no existing style.
        m_ownStyle->CopySettingsFromSelectedStyle(committed ? committed : m_backupStyle);
        m_backupStyle.reset();
        m_sharedStyle.reset();
        return;
    }
    if (id == 0) {
        m_sharedStyle.reset();
    } else {
        m_sharedStyle = FindNamed(id);
        if (m_sharedStyle)
            m_ownStyle->CopySettingsFromSelectedStyle(m_sharedStyle);
    }
    m_pendingStyleId = id;
    m_previewing = preview;
}

void OrdersSheetRowsStyleSet::RowStyleSet::CommitStyle()
{
    m_previewing = false;
    m_styleId = m_pendingStyleId;
    // With no named style chosen, the backup undoes whatever earlier hovers copied into the own
    // style.
    if (m_sharedStyle)
        GetOrCreateOwnStyle()->CopySettingsFromSelectedStyle(m_sharedStyle);
    else if (m_backupStyle)
        GetOrCreateOwnStyle()->CopyFrom(*m_backupStyle);
    m_backupStyle.reset();
}

void OrdersSheetRowsStyleSet::RowStyleSet::SetStyleId(int id)
{
    // Pointing the shared style at the own style makes IsWorthSaving true even when the own style
    // is unmodified.
    if (id == StyleBase::OWN_STYLE_ID) {
        m_sharedStyle = GetOrCreateOwnStyle();
    } else if (const auto named = FindNamed(id)) {
        GetOrCreateOwnStyle()->CopySettingsFromSelectedStyle(named);
        m_sharedStyle = named;
    }
    // The id is kept even when no style was found for it; the own and shared styles then stay as
    // they were.
    m_styleId = id;
}

void OrdersSheetRowsStyleSet::RowStyleSet::ResetParameter(int parameter)
{
    // Goes by the committed id, not a previewed one. Without any source the parameter stays
    // unchanged.
    auto source = FindNamed(m_styleId);
    if (!source)
        source = OrdersSheetStyleEnvironment::GetFocusedRowFallback();
    if (source)
        ResetTextStyleParameter(GetOrCreateOwnStyle(), source, parameter);
}

void OrdersSheetRowsStyleSet::RowStyleSet::Load(const Settings& node)
{
    // Must come before the id is handled, since both branches below work on the own style: one
    // shares it, the other copies the named style's settings into it.
    if (node[L"StyleOwn"].IsValid())
        m_ownStyle = StyleBase::LoadStyle(node[L"StyleOwn"]);
    m_styleId = static_cast<int>(node[L"StyleId"]);
    if (m_styleId == StyleBase::OWN_STYLE_ID)
        m_sharedStyle = GetOrCreateOwnStyle();
    else if (const auto named = FindNamed(m_styleId))
        SetStyleId(named->GetId());
}

bool OrdersSheetRowsStyleSet::RowStyleSet::IsWorthSaving() const
{
    return m_sharedStyle || (m_ownStyle && m_ownStyle->IsKindOf(StyleTextField::Type) && m_ownStyle->IsStyleModified());
}

OrdersSheetRowsStyleSet::Entry OrdersSheetRowsStyleSet::FindRow(int table, const std::wstring& key, bool findOnly)
{
    Map& rows = Rows(table);
    const auto found = rows.find(key);
    if (found != rows.end())
        return found->second;
    if (findOnly)
        return nullptr;
    // A new entry has id 0 and no own style yet.
    return rows.emplace(key, std::make_shared<RowStyleSet>()).first->second;
}

OrdersSheetRowsStyleSet::Entry OrdersSheetRowsStyleSet::FindRow(int table, const std::wstring& key) const
{
    const Map& rows = Rows(table);
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second;
}

void OrdersSheetRowsStyleSet::RemoveRow(int table, const std::wstring& key) { Rows(table).erase(key); }

void OrdersSheetRowsStyleSet::RemoveRowsNotIn(int table, const std::set<std::wstring>& keys)
{
    // An empty key set clears the whole table; the other table is not touched.
    std::erase_if(Rows(table), [&keys](const auto& row) { return keys.count(row.first) == 0; });
}

std::shared_ptr<StyleBase> OrdersSheetRowsStyleSet::GetRowOwnStyle(int table, const std::wstring& key)
{
    // Adds an entry for an unknown key, yet the result is still null until something makes the own
    // style.
    return FindRow(table, key, false)->GetOwnStyle();
}

std::shared_ptr<StyleBase> OrdersSheetRowsStyleSet::GetOrCreateRowOwnStyle(int table, const std::wstring& key)
{
    return FindRow(table, key, false)->GetOrCreateOwnStyle();
}

std::shared_ptr<StyleBase> OrdersSheetRowsStyleSet::GetRowStyle(int table, const std::wstring& key) const
{
    const Entry entry = FindRow(table, key);
    return entry ? entry->GetEffectiveStyle() : nullptr;
}

int OrdersSheetRowsStyleSet::GetRowStyleId(int table, const std::wstring& key) const
{
    const Entry entry = FindRow(table, key);
    return entry ? entry->GetEffectiveStyleId() : StyleBase::SafeGetId(nullptr);
}

void OrdersSheetRowsStyleSet::SetRowStyle(int table, const std::wstring& key, int id, bool preview)
{
    // Id 0 never adds an entry: a row without one has nothing to cancel or clear.
    const Entry entry = FindRow(table, key, id == 0);
    if (!entry)
        return;
    if (id == 0 && entry->GetEffectiveStyleId() == 0)
        RemoveRow(table, key);
    else
        entry->SetStyle(id, preview);
}

void OrdersSheetRowsStyleSet::CommitRowStyle(int table, const std::wstring& key)
{
    // Call after SetRowStyle has set the pending id. An entry just made here has pending id 0 and
    // is removed again at once.
    const Entry entry = FindRow(table, key, false);
    if (entry->GetPendingStyleId() == 0)
        RemoveRow(table, key);
    else
        entry->CommitStyle();
}

void OrdersSheetRowsStyleSet::ResetRowStyleParameter(int table, const std::wstring& key, int parameter)
{
    // This overload of FindRow never adds entries, so a row without one is left alone.
    if (const Entry entry = FindRow(table, key))
        entry->ResetParameter(parameter);
}

void OrdersSheetRowsStyleSet::ResetParameterInAllRows(int parameter)
{
    for (const Map& rows : m_rows)
        for (const auto& [key, entry] : rows)
            entry->ResetParameter(parameter);
}

void OrdersSheetRowsStyleSet::Serialize(Settings& parent) const
{
    Settings& node = parent[L"RowsStyles"];
    for (int table = 0; table < 2; ++table)
        for (const auto& [key, entry] : Rows(table)) {
            if (!entry->IsWorthSaving())
                continue;
            // The same key on both sides must not make one node of two
            // entries: the second goes unnamed, with its key inside.
            Settings* child = nullptr;
            if (node.Exists(key)) {
                child = &node.AddUnnamed();
                (*child)[L"Key"] = key;
            } else {
                child = &node[key];
            }
            (*child)[L"Action"] = static_cast<unsigned int>(table);
            (*child)[L"StyleId"] = entry->GetStyleId();
            StyleBase::SafeSerialize(entry->GetOwnStyle(), (*child)[L"StyleOwn"]);
        }
}

void OrdersSheetRowsStyleSet::Unserialize(const Settings& parent)
{
    // Without the node the present rows stay. With it, loaded rows are added to them, replacing
    // those with the same table and key.
    if (!parent.Exists(L"RowsStyles"))
        return;
    SettingsIterator it = const_cast<Settings&>(parent[L"RowsStyles"]).Iterator();
    while (it.Iterate()) {
        const Settings& child = it.Current();
        const std::wstring name = it.GetName();
        // An unnamed child is the second of two rows sharing a key: if both tables have "A", table
        // 0 gets the node "A" and table 1 an unnamed node with "A" under Key.
        const std::wstring key = name.empty() ? static_cast<std::wstring>(child[L"Key"]) : name;
        auto entry = std::make_shared<RowStyleSet>();
        entry->Load(child);
        Rows(static_cast<int>(child[L"Action"]) != 0 ? 1 : 0)[key] = entry;
    }
}
