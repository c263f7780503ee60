#pragma once
#include "platform/core/StyleBase.h"
#include "platform/ui/Color.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CmdUI;
class ControlGallery;
class GalleryItem;
struct NotifyHeader;

// What every style-edit command target shares: reading and writing one
// parameter of a style from a ribbon control. A preview writes the hovered
// value into the edited style and writes the committed one back when the
// hover ends; an apply writes the chosen value and makes it the committed
// state (PrepareEditedStyle). UI thread only.
class StyleEditCmdHelper {
public:
    // The target's side of an apply: the edited state becomes the committed one.
    class ICmdHelper {
    public:
        virtual ~ICmdHelper() = default;
        virtual void PrepareEditedStyle() = 0;
    };

    // Gallery items that are not a colour.
    static constexpr int kMoreColoursItem = -3;
    static constexpr int kDefaultColourItem = -2;
    // The name shown for a style that has none.
    static constexpr wchar_t kOwnStyleName[] = L"Własny";
    // The sizes of the font size list, in points.
    static const std::vector<int>& FontSizes();
    // The screen's dots per inch, with which heights and points convert.
    static constexpr int kScreenDpi = 96;

    // Character height (negative) from points, and points from a height.
    static int PointsToFontHeight(int points, int dpi = kScreenDpi);
    static int FontHeightToPoints(int height, int dpi = kScreenDpi);
    // A new face and/or height for the style's font parameter; weight,
    // italic, underline and strike-out stay as they were.
    static void ChangeStyleFont(StyleBase& style, int parameter, const std::optional<std::wstring>& face,
                                std::optional<int> height);

    // The gallery that sent the notification, and its highlighted item.
    static ControlGallery* GalleryOf(const NotifyHeader* header);
    static const GalleryItem* HighlightedItem(const ControlGallery* gallery);
    // Every ribbon gallery made for the command.
    static std::vector<ControlGallery*> FindCommandGalleries(unsigned commandId);

    // Colours: update checks the value in every gallery of the command;
    // preview shows the hovered colour (the source's when none or "Więcej
    // kolorów"); apply takes the picked one (the colour dialog for "Więcej
    // kolorów") and commits.
    static void UpdateColorGallery(CmdUI& ui, const StyleBase* source, int parameter);
    static void PreviewColor(const NotifyHeader* header, StyleBase* target, const StyleBase* source, int parameter);
    static void ApplyColor(const NotifyHeader* header, StyleBase* target, int parameter, ICmdHelper& helper);
    // The colour dialog: the chosen colour, none when cancelled.
    using ColourDialog = std::function<std::optional<COLORREF>(COLORREF current)>;
    static void SetColourDialog(ColourDialog dialog);

    // Pens: the colour, style (item id = pen style) and width (1 to 7) of
    // a pen parameter, shown, previewed and applied like colours.
    static void UpdatePenColorGallery(CmdUI& ui, const StyleBase* source, int parameter);
    static void PreviewPenColor(const NotifyHeader* header, StyleBase* target, const StyleBase* source, int parameter);
    static void ApplyPenColor(const NotifyHeader* header, StyleBase* target, int parameter, ICmdHelper& helper);
    static void UpdatePenStyleCombo(CmdUI& ui, const StyleBase* source, int parameter);
    static void PreviewPenStyle(const NotifyHeader* header, StyleBase* target, const StyleBase* source, int parameter);
    static void ApplyPenStyle(const NotifyHeader* header, StyleBase* target, int parameter, ICmdHelper& helper);
    static void UpdatePenWidthCombo(CmdUI& ui, const StyleBase* source, int parameter);
    static void PreviewPenWidth(const NotifyHeader* header, StyleBase* target, const StyleBase* source, int parameter);
    static void ApplyPenWidth(const NotifyHeader* header, StyleBase* target, int parameter, ICmdHelper& helper);
    // Fonts: the face from the font list, the size from the size list (or
    // typed, when it is one of the list's sizes).
    static void UpdateFontNameCombo(CmdUI& ui, const StyleBase* source, int parameter);
    static void PreviewFontName(const NotifyHeader* header, StyleBase* target, const StyleBase* source, int parameter);
    static void ApplyFontName(const NotifyHeader* header, StyleBase* target, int parameter, ICmdHelper& helper);
    static void UpdateFontSizeCombo(CmdUI& ui, const StyleBase* source, int parameter);
    static void PreviewFontSize(const NotifyHeader* header, StyleBase* target, const StyleBase* source, int parameter);
    static void ApplyFontSize(const NotifyHeader* header, StyleBase* target, int parameter, ICmdHelper& helper);
    // Related styles: the committed related style's id is checked (-2 the
    // own style); the hovered or picked id becomes the related one, and the
    // committed one again when the hover ends.
    static void UpdateRelatedStyleGallery(CmdUI& ui, const StyleBase* committedRelated);
    static void PreviewRelatedStyle(const NotifyHeader* header, StyleBase* target, const StyleBase* committedRelated,
                                    int key, StyleType type);
    static void ApplyRelatedStyle(const NotifyHeader* header, StyleBase* target, int key, StyleType type,
                                  ICmdHelper& helper);

    // The copy-from gallery's pick: every parameter of the picked style.
    static void CopyStyleFromGallery(const NotifyHeader* header, StyleBase* target, ICmdHelper& helper);
    // The text of the name box that sent the notification.
    static std::wstring GetRibbonEditText(const NotifyHeader* header);

    // The active module window repainted after a style change.
    static void RedrawActiveModuleWindow();
};
