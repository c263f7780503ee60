#pragma once
#include "orderssheet/IOrdersSheetStyleSettings.h"
#include "orderssheet/OSBorderSettings.h"
#include "orderssheet/OrdersSheetTableSettings.h"
#include "platform/ui/Color.h"

#include <memory>
#include <set>
#include <string>

class DSProp;
class Settings;
class StyleBase;
class V5Settings;

// Everything a user sets for one orders sheet: the panes and bars shown, the
// band of real supply and demand, the colour mode, the display style and the
// table layout. A value type: windows, instrument instances and the module
// defaults each keep their own copy. The sheet's style is its own
// StyleOrdersSheet, which follows the named style `originStyleId` (0 none)
// for the values it has not changed itself.
class OrdersSheetSettings : public IOrdersSheetStyleSettings {
public:
    static constexpr int kColorByColumns = 0;
    static constexpr int kColorByRows = 1;
    static constexpr int kColorAuto = 2;
    static constexpr wchar_t kNullOrigin[] = L"{null}";

    OrdersSheetSettings();
    // Copies take their own sheet style, so that a window changing its
    // style leaves the module defaults and other windows alone.
    OrdersSheetSettings(const OrdersSheetSettings& other);
    OrdersSheetSettings& operator=(const OrdersSheetSettings& other);

    void SetDefaults();

    // Into the state tree of a window file; `embedStyles` for files that
    // carry their styles.
    void Serialize(Settings& root, bool embedStyles) const;
    // A window's own state; nothing without a "General" child.
    void Unserialize(const Settings& root);
    // The module defaults from the template's "DefaultObject".
    void LoadDefaultObject(const Settings& root);
    void SaveToV5Format(V5Settings& node) const;
    // The column precisions from the instrument's data series.
    void SetColumnPrecisions(const std::set<DSProp>& series);

    bool chartVisibility = true;
    bool summWndVisibility = true;
    bool ordersWndVisibility = true;
    bool rowCurrValueVisibility = true;
    bool vScrollVisibility = true;
    bool cursorVisibility = true;
    bool columnsLock = false;
    OSBorderSettings border;   // BorderVal and KindRealBorder
    COLORREF colour1 = RGB(248, 248, 255);
    COLORREF colour2 = RGB(165, 42, 42);
    int originStyleId = 0;
    int colorMode = kColorAuto;

    OrdersSheetTableSettings& GetTableSettings() { return m_table; }
    const OrdersSheetTableSettings& GetTableSettings() const { return m_table; }

    // IOrdersSheetStyleSettings
    int GetOriginStyleId() const override { return originStyleId; }
    std::shared_ptr<StyleBase> GetStyle() const override { return m_style; }
    int GetColorMode() const override { return colorMode; }
    OrdersSheetColumnStyle& GetColumnStyleAt(int mode, int position) override;
    OrdersSheetRowsStyleSet& GetRowsStyleSet() override { return m_table.GetRowsStyleSet(); }

    // The style, or the module's default sheet style when there is none.
    std::shared_ptr<StyleBase> GetStyleOrDefault() const;
    // The named origin style, or the module's default sheet style.
    std::shared_ptr<StyleBase> GetOriginStyleOrDefault() const;

    // The sheet-style gallery. Preview: the current style is kept aside
    // (once) and takes the looks of style `id` (0: the kept copy). (-3,
    // false) cancels: the kept copy comes back with the origin's looks. Any
    // other id without preview only ends the preview.
    void SetStyle(int id, bool preview);
    // Apply: the previewed id becomes the origin style id; 0 takes the kept
    // copy with the module default's looks. The kept copy goes.
    void RestoreOriginStyle();
    bool IsPreviewingStyle() const { return m_previewing; }
    // Text field 0 (odd), 1 (even) or 4 (current-price row): the parameter
    // comes back from the origin style; other fields: nothing.
    void ResetRowStyleParameter(int field, int parameter);

private:
    void Read(const Settings& root);
    void RestoreStyle(const Settings& root);

    OrdersSheetTableSettings m_table;
    std::shared_ptr<StyleBase> m_style;
    // The gallery's preview state: never copied, a copy starts idle.
    bool m_previewing = false;
    int m_pendingStyleId = 0;
    std::shared_ptr<StyleBase> m_backupStyle;
};

// One step of a font size through 6, 8, 10, 11, 12, 14, 16, 18, 20, 22, 24,
// 26, 28, 36, 48, 72 (the ribbon's font commands).
int ChangeStyleFontSizeStep(int currentSize, bool larger);
// Steps the font (GDI object 0) of `style` and marks it changed; nothing
// for an empty style or one without a font.
void ChangeStyleFontSize(bool larger, const std::shared_ptr<StyleBase>& style);
