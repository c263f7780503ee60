#pragma once
#include <memory>

class StyleBase;

// The text style of one column of a sheet table: its own style, the named
// text style it is bound to, and the column style gallery's preview, apply
// and cancel steps. The column record of the table settings holds one.
// Ids: 0 none, -2 the own style, else a named StyleTextField. The own style
// is made on the first write that needs it, so a column nobody styled has
// none and its file carries none. UI thread only.
class OrdersSheetColumnStyle {
public:
    OrdersSheetColumnStyle() = default;
    // A copy takes copies of the own styles; named styles stay shared.
    OrdersSheetColumnStyle(const OrdersSheetColumnStyle& other);
    OrdersSheetColumnStyle& operator=(const OrdersSheetColumnStyle& other);

    bool UsesOwnStyle() const { return m_useOwnStyle; }
    int GetStyleId() const { return m_styleId; }
    // The id being previewed while a gallery interaction runs, else the
    // committed one; this is the id a file keeps.
    int GetEffectiveStyleId() const { return m_backupStyle ? m_pendingStyleId : m_styleId; }
    std::shared_ptr<StyleBase> GetOwnStyle() const { return m_ownStyle; }
    std::shared_ptr<StyleBase> GetOrCreateOwnStyle();
    // What the column shows: nothing while "no style" is previewed, else
    // the own style when used, else the named one.
    std::shared_ptr<StyleBase> GetEffectiveStyle() const;
    // Where the column's cells take their parameters from: the effective
    // style, or for a column bound to no style its own style, whose
    // changed parameters show (a colour or font set on the column).
    std::shared_ptr<StyleBase> GetCellSourceStyle() const;

    // The gallery: a preview (`preview`), a choice (id != 0) or a cancel (0).
    void SetStyle(int id, bool preview);
    // Apply: the chosen style becomes the committed one.
    void EnableOwnStyle();
    // The parameter comes back from the named style, or from the style the
    // focused cell falls back to; 11 is the font. Its changed mark goes.
    void ResetStyleParameter(int parameter);

    // Loading.
    void SetOwnStyle(std::shared_ptr<StyleBase> style) { m_ownStyle = std::move(style); }
    void SetStyleId(int id);

private:
    static std::shared_ptr<StyleBase> FindNamed(int id);
    void ChooseStyle(int id);

    bool m_useOwnStyle = false;
    int m_styleId = 0;
    int m_pendingStyleId = 0;
    std::shared_ptr<StyleBase> m_ownStyle;
    std::shared_ptr<StyleBase> m_backupStyle;
    std::shared_ptr<StyleBase> m_sharedStyle;
};
