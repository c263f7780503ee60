#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Msg.h"
#include "styles/StylePreviewGalleryHelper.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

class CmdUI;
class ControlGallery;
class IDisplayOptionsModule;
class StyleBase;

// What every module target does for its tab's display-options group: the
// style gallery, the colour galleries with their "Domyślny" and "Więcej
// kolorów" items, the font-size buttons, the restore buttons and the "Styl"
// button. A target keeps one; every call takes the module it acts on and
// does nothing without one. UI thread only.
class DisplayOptions {
public:
    // Special item ids of a colour gallery.
    static constexpr int kDefaultColourItem = -2; // "Domyślny"
    static constexpr int kMoreColoursItem = -3;   // "Więcej kolorów"

    // The colour dialog: the chosen colour, nothing when cancelled.
    using ColourDialog = std::function<std::optional<COLORREF>(COLORREF current)>;
    // Enters style-edit mode for the style under the title.
    using StyleEditor = std::function<void(const std::wstring& title, const std::shared_ptr<StyleBase>& style)>;

    DisplayOptions(ColourDialog colourDialog, StyleEditor styleEditor);

    // Style gallery.
    void UpdateStyleGallery(IDisplayOptionsModule* module, int kind, ControlGallery* gallery, CmdUI* ui) const;
    // Answers the fill request with a new record kept until the next one;
    // `backgroundColour` is drawn under the previews (-1: none).
    void FillStyleGallery(IDisplayOptionsModule* module, int kind, bool editDefaultAllowed, LResult* result,
                          long long backgroundColour = -1);
    void StylePreviewChanged(IDisplayOptionsModule* module, int kind, int part, const ControlGallery* gallery);
    void StylePreviewCancelled(IDisplayOptionsModule* module, int kind, int part);
    void StylePreviewApplied(IDisplayOptionsModule* module, int kind, int part);
    // "Styl": edits the style the active window is bound to under
    // "Podgląd i edycja stylu <noun>" (BoundStyle).
    void EditStyle(IDisplayOptionsModule* module, int kind, const std::wstring& noun) const;
    // What "Styl" edits in every module: the named style the window is
    // bound to, else the module's default style of the kind. Editing the
    // default while the window shows a named style would change nothing
    // the user sees, and would change every other window's look instead.
    static std::shared_ptr<StyleBase> BoundStyle(int styleId, const std::shared_ptr<StyleBase>& moduleDefault);
    static std::wstring EditStyleTitle(const std::wstring& noun);

    // Colour gallery of (part, param).
    void ColourPreviewChanged(IDisplayOptionsModule* module, int part, int param, const ControlGallery* gallery);
    void ColourPreviewCancelled(IDisplayOptionsModule* module, int part);
    void ColourPreviewApplied(IDisplayOptionsModule* module);
    static void ColourQuery(IDisplayOptionsModule* module, int part, int param, LResult* result);

    // Font size: kFontLarger, kFontSmaller or kStyleValue for each (part, param).
    struct FontParam {
        int part;
        int param;
    };
    static void ChangeFontSize(IDisplayOptionsModule* module, std::span<const FontParam> params, int value);

    static void Restore(IDisplayOptionsModule* module, int part);
    static void RestoreAll(IDisplayOptionsModule* module, int part);

    bool IsMoreColoursPending() const { return m_moreColours.has_value(); }
    const StylePreviewGalleryHelper::SpecialStylesInfo* GetFillAnswer() const { return m_fillAnswer.get(); }

private:
    struct PendingColour {
        int part;
        int param;
    };

    ColourDialog m_colourDialog;
    StyleEditor m_styleEditor;
    std::optional<PendingColour> m_moreColours;
    std::shared_ptr<StylePreviewGalleryHelper::SpecialStylesInfo> m_fillAnswer;
};
