#pragma once
#include "moreoptions/IMoreOptionsModule.h"

#include <optional>

class IOrdersSheetCommandWindow;
class StyleOrdersSheet;

// The active orders sheet window, else null.
IOrdersSheetCommandWindow* GetActiveOrderSheetMainDlg();

// The display values of the active orders sheet window: the window's own
// values over its style (StyleOrdersSheet overrides), written at once; the
// group of a parameter is not used. A sheet whose style is not a sheet style
// takes no value and reads 0.
class OrdersSheetOptionsModule : public IMoreOptionsModule {
public:
    bool Exists() const override { return GetActiveOrderSheetMainDlg() != nullptr; }
    int Get(int group, int parameter) const override;
    // The window's own value; kAutomatic drops it.
    void Change(int group, int parameter, int value) override;
    void Apply() override {}
    void Cancel() override {}
    void Restore() override;
    void Redraw() override;
    std::shared_ptr<StyleBase> CurrentStyle() const override;
    void UseStyle(int styleId) override;

    // The window's own value of a colour parameter (none: the style's).
    virtual std::optional<int> GetOverride(int parameter) const;
    // Drops the window's own value (29: the whole grid pen).
    virtual void ResetOverride(int parameter);
    // The previewed cursor colour becomes the window's.
    virtual void CommitPreviewColor();

private:
    static StyleOrdersSheet* SheetStyle();
};
