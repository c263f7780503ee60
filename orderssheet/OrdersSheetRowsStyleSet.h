#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

class Settings;
class StyleBase;

// The individual row styles of a sheet: per table (0 and 1, the two sides
// of the book) a map from row key to the row's entry, with the preview,
// apply and cancel steps of the row-style gallery, single-parameter resets
// and the "RowsStyles" node of the sheet files. UI thread only: the data
// side hands the keys that survive to the UI thread to prune.
class OrdersSheetRowsStyleSet {
public:
    // One row's style. Ids: 0 none, -2 the own style, else a named
    // StyleTextField. The own style is made on the first write that needs it.
    class RowStyleSet {
    public:
        RowStyleSet() = default;
        // A copy takes copies of the own styles; named styles stay shared.
        RowStyleSet(const RowStyleSet& other);
        RowStyleSet& operator=(const RowStyleSet& other);

        int GetStyleId() const { return m_styleId; }
        int GetPendingStyleId() const { return m_pendingStyleId; }
        // The pending id while a gallery interaction runs, else the committed one.
        int GetEffectiveStyleId() const { return m_backupStyle ? m_pendingStyleId : m_styleId; }
        std::shared_ptr<StyleBase> GetOwnStyle() const { return m_ownStyle; }
        std::shared_ptr<StyleBase> GetOrCreateOwnStyle();
        // The own style, or nothing while "no style" is previewed.
        std::shared_ptr<StyleBase> GetEffectiveStyle() const;
        std::shared_ptr<StyleBase> GetSharedStyle() const { return m_sharedStyle; }

        void SetStyle(int id, bool preview);
        void CommitStyle();
        void SetStyleId(int id);
        // 11 is the font; the source is the committed named style, else the
        // current sheet window's odd or even style for its focused row.
        void ResetParameter(int parameter);
        void Load(const Settings& node);
        // Written only with a named style or an own style the user changed.
        bool IsWorthSaving() const;

    private:
        int m_styleId = 0;
        int m_pendingStyleId = 0;
        std::shared_ptr<StyleBase> m_backupStyle;
        std::shared_ptr<StyleBase> m_ownStyle;
        std::shared_ptr<StyleBase> m_sharedStyle;
        bool m_previewing = false;
    };
    using Entry = std::shared_ptr<RowStyleSet>;

    OrdersSheetRowsStyleSet() = default;
    // Copies own their entries, so that one sheet's row styles are not another's.
    OrdersSheetRowsStyleSet(const OrdersSheetRowsStyleSet& other);
    OrdersSheetRowsStyleSet& operator=(const OrdersSheetRowsStyleSet& other);

    // Empty when `findOnly` and the key has no entry; else made when missing.
    Entry FindRow(int table, const std::wstring& key, bool findOnly);
    Entry FindRow(int table, const std::wstring& key) const;
    void RemoveRow(int table, const std::wstring& key);
    void RemoveRowsNotIn(int table, const std::set<std::wstring>& keys);
    std::size_t Count(int table) const { return Rows(table).size(); }

    std::shared_ptr<StyleBase> GetRowOwnStyle(int table, const std::wstring& key);
    std::shared_ptr<StyleBase> GetOrCreateRowOwnStyle(int table, const std::wstring& key);
    std::shared_ptr<StyleBase> GetRowStyle(int table, const std::wstring& key) const;
    int GetRowStyleId(int table, const std::wstring& key) const;

    // The gallery: a hovered style (`preview`), 0 without preview cancels.
    void SetRowStyle(int table, const std::wstring& key, int id, bool preview);
    void CommitRowStyle(int table, const std::wstring& key);
    void ResetRowStyleParameter(int table, const std::wstring& key, int parameter);
    void ResetParameterInAllRows(int parameter);

    // The "RowsStyles" child of `parent`: one child per entry worth saving,
    // named by its row key (table 0 first, then table 1, each in key order).
    void Serialize(Settings& parent) const;
    void Unserialize(const Settings& parent);

private:
    using Map = std::map<std::wstring, Entry>;
    Map& Rows(int table) { return table == 0 ? m_rows[0] : m_rows[1]; }
    const Map& Rows(int table) const { return table == 0 ? m_rows[0] : m_rows[1]; }

    Map m_rows[2];
};
