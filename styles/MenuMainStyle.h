#pragma once
#include "platform/res/MenuItem.h"
#include "platform/util/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ApplicationThemes;
class ModuleWndBase;
class StyleBase;

// The menu of a theme in the application-theme gallery: "Parametry stylu
// <noun>" opens style-edit mode for the default style that the active
// module window's kind uses, after switching to the clicked theme.
class MenuMainStyle {
public:
    static constexpr unsigned kMenuId = 1434;
    static constexpr unsigned kCmdEditMainStyle = 33933;
    // The default style of a window kind by its noun ("ofert", "tabeli" ...
    // but "wykresu", which the chart decides); null for none.
    using DefaultStyleOf = std::function<std::shared_ptr<StyleBase>(const std::wstring& noun)>;
    // Shows the menu at the cursor; the chosen command, 0 for none.
    using MenuTracking = std::function<unsigned(const std::vector<MenuItem>& menu, ModuleWndBase& owner)>;

    MenuMainStyle(ModuleWndBase& window, ApplicationThemes* themes, DefaultStyleOf defaultStyleOf);
    virtual ~MenuMainStyle() = default;

    static void SetTrackMenu(MenuTracking track);

    // False when the window's kind has no noun (no menu).
    virtual bool TrackMenu(CPoint point, int themeIndex);
    void EditMainStyle();
    // What the style-edit title names and which style is edited, for a noun.
    struct Choice {
        std::wstring titleNoun;
        std::shared_ptr<StyleBase> style;
    };
    Choice Choose(const std::wstring& noun) const;

private:
    int m_themeIndex = -1;
    ModuleWndBase& m_window;
    ApplicationThemes* m_themes;
    DefaultStyleOf m_defaultStyleOf;
};
