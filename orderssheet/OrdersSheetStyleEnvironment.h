#pragma once
#include <functional>
#include <memory>

class StyleBase;

// What the sheet's style classes ask of the rest of the module, set by the
// orders sheet manager when it starts (and by tests): the module's default
// sheet style, whether a style is being edited, and, for the resets of a
// row or a column without a named style, the style the current sheet
// window's focused cell falls back to. Unset: no default (a new style),
// no style-edit mode, no fallback. UI thread only.
class OrdersSheetStyleEnvironment {
public:
    using StyleGetter = std::function<std::shared_ptr<StyleBase>()>;

    static void SetDefaultStyleGetter(StyleGetter getter) { Get().defaultStyle = std::move(getter); }
    static void SetStyleEditModeQuery(std::function<bool()> query) { Get().editMode = std::move(query); }
    // The sheet style's odd or even row style for the focused row's parity.
    static void SetFocusedRowFallback(StyleGetter getter) { Get().rowFallback = std::move(getter); }
    // The style that editing the focused cell changes.
    static void SetFocusedCellFallback(StyleGetter getter) { Get().cellFallback = std::move(getter); }

    static std::shared_ptr<StyleBase> GetDefaultStyle();
    static bool IsStyleEditMode() { return Get().editMode && Get().editMode(); }
    static std::shared_ptr<StyleBase> GetFocusedRowFallback() { return Call(Get().rowFallback); }
    static std::shared_ptr<StyleBase> GetFocusedCellFallback() { return Call(Get().cellFallback); }
    static void Reset() { Get() = Slots{}; }

private:
    struct Slots {
        StyleGetter defaultStyle;
        std::function<bool()> editMode;
        StyleGetter rowFallback;
        StyleGetter cellFallback;
    };
    static Slots& Get();
    static std::shared_ptr<StyleBase> Call(const StyleGetter& getter) { return getter ? getter() : nullptr; }
};
