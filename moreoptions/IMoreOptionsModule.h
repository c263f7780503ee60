#pragma once
#include <memory>

class StyleBase;

// The display parameters of the window a "Więcej opcji" popup acts on, as
// its module library offers them: (group, parameter) values changed as a
// preview, then applied or cancelled; the window's values back to its
// style's; a new named style for the window. UI thread only.
class IMoreOptionsModule {
public:
    // The value that stands for the style's own; the font one step larger
    // and one step smaller.
    static constexpr int kAutomatic = 0x7FFFFFFF;
    static constexpr int kFontLarger = 0x7FFFFFFE;
    static constexpr int kFontSmaller = 0x7FFFFFFD;

    virtual ~IMoreOptionsModule() = default;

    // Whether there is a window to act on; without one the popup does nothing.
    virtual bool Exists() const = 0;
    virtual int Get(int group, int parameter) const = 0;
    virtual void Change(int group, int parameter, int value) = 0;
    virtual void Apply() = 0;
    virtual void Cancel() = 0;
    // Drops the window's changes: its style's values again.
    virtual void Restore() = 0;
    virtual void Redraw() = 0;
    // A parameter that changes the rows' heights has been applied.
    virtual void InvalidateHeights() {}
    // The style as the window paints it now, its changes included.
    virtual std::shared_ptr<StyleBase> CurrentStyle() const = 0;
    // After Restore: the window follows the named style.
    virtual void UseStyle(int styleId) = 0;
};
