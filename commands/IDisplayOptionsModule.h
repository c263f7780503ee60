#pragma once
#include <memory>

class StyleBase;

// A module's display parameters and styles as the display-options controls
// of its tab change them. Parts and parameter numbers are the module's own;
// the ribbon only passes them. UI thread only.
class IDisplayOptionsModule {
public:
    // Values of a parameter that are not a colour or size of their own.
    static constexpr int kStyleValue = 0x7FFFFFFF;  // no override: the style's value
    static constexpr int kFontLarger = 0x7FFFFFFE;
    static constexpr int kFontSmaller = 0x7FFFFFFD;

    virtual ~IDisplayOptionsModule() = default;

    // Pending parameter changes: made, read, committed, dropped.
    virtual void ChangeParam(int part, int param, int value) = 0;
    virtual int GetParam(int part, int param) const = 0;
    virtual void ApplyParams() = 0;
    virtual void CancelParams() = 0;
    // Back to the style's values: one part, or every part.
    virtual void Restore(int part) = 0;
    virtual void RestoreAll() = 0;

    // Style previews of one style kind.
    virtual int GetStyleId(int kind) const = 0;
    // True when the look changed and the window wants a redraw.
    virtual bool PreviewStyle(int kind, int styleId) = 0;
    virtual void CancelPreviewStyle(int kind) = 0;
    virtual void ApplyPreviewStyle(int kind) = 0;
    // The style "Styl" edits in a module of one window, whose look is kept
    // with the window; null where it edits the bound style or the default.
    virtual std::shared_ptr<StyleBase> GetOwnStyleToEdit(int /*kind*/) { return nullptr; }
    virtual std::shared_ptr<StyleBase> GetDefaultStyle(int kind) const = 0;

    // Shows the changes; modules that redraw by themselves do nothing.
    virtual void Redraw(int part) = 0;
    // A colour chosen in the colour dialog was set: shown at once.
    virtual void AfterCustomColour(int part) { Redraw(part); }
};
