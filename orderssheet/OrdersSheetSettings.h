#pragma once
#include "orderssheet/OSBorderSettings.h"
#include "orderssheet/OrdersSheetTableSettings.h"
#include "platform/ui/Color.h"

#include <memory>
#include <set>
#include <string>

class DSProp;
class Settings;
class V5Settings;

// Everything a user sets for one orders sheet: the panes and bars shown, the
// band of real supply and demand, the colour mode, the display style and the
// table layout. A value type: windows, instrument instances and the module
// defaults each keep their own copy. The sheet's style is kept in its stored
// form ("StyleOwn", "StyleId" and the origin's GUID) until the style classes
// take it over; a sheet read and written again keeps it unchanged.
class OrdersSheetSettings {
public:
    static constexpr int kColorByColumns = 0;
    static constexpr int kColorByRows = 1;
    static constexpr int kColorAuto = 2;
    static constexpr wchar_t kNullOrigin[] = L"{null}";

    OrdersSheetSettings();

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

    // The stored form of the style, as read; empty when none was read.
    const std::wstring& GetOriginStyleText() const { return m_originStyleText; }
    const std::shared_ptr<Settings>& GetStyleOwnNode() const { return m_styleOwn; }

private:
    void Read(const Settings& root);

    OrdersSheetTableSettings m_table;
    std::wstring m_originStyleText = kNullOrigin;
    std::shared_ptr<Settings> m_styleOwn;
    std::shared_ptr<Settings> m_styleId;
};

// One step of a font size through 6, 8, 10, 11, 12, 14, 16, 18, 20, 22, 24,
// 26, 28, 36, 48, 72 (the ribbon's font commands).
int ChangeStyleFontSizeStep(int currentSize, bool larger);
