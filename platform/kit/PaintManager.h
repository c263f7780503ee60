#pragma once
#include "platform/kit/ImageManager.h"
#include "platform/kit/KitPalette.h"
#include "platform/kit/RibbonTab.h"
#include "platform/util/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Control;
class ControlGalleryPaintManager;
class Graphics;
class Image;
class RibbonTabGroup;
class StatusBarPane;

// Where a large control shows its caption, on one line or broken at a blank
// onto two, and its popup arrow (empty for other controls): below a
// one-line caption, after the second line of a two-line one.
struct LargeCaptionPlace {
    std::vector<std::pair<std::wstring, CRect>> lines;
    CRect arrow;
};

// Where a control sits in its bar, and whether it shows large.
struct ControlPlace {
    Control* control = nullptr;
    CRect rect;
    bool large = false;
    // A small control shown without its caption (a narrowed group): by its
    // icon alone, or a field by its box alone.
    bool iconOnly = false;
};

// Draws the kit's bars in the theme's palette: ribbon rows, tabs, groups and
// controls, command bars, status bar panes and progress bars. Pure drawing
// on Graphics, so the same code paints on screen and into images. One
// global manager, which a theme may replace by a subclass of its own.
// UI thread only.
class PaintManager {
public:
    PaintManager();
    PaintManager(const PaintManager&) = delete;
    PaintManager& operator=(const PaintManager&) = delete;
    virtual ~PaintManager();

    // The installed manager; a default one until something is installed.
    static PaintManager& Get();
    // Null goes back to the default manager.
    static void Install(std::unique_ptr<PaintManager> manager);
    // The colour of a context tab's header and underline.
    static COLORREF ContextColorValue(ContextColor color);

    const KitPalette& GetPalette() const { return m_palette; }
    // Also the look of the module windows' frames (WndFrame).
    void SetPalette(const KitPalette& palette);
    // What draws galleries' backgrounds and scroll bars; the kit's own until
    // a theme sets another (null goes back to the kit's).
    ControlGalleryPaintManager& GetGalleryPaintManager() const { return *m_galleryPaintManager; }
    void SetGalleryPaintManager(std::unique_ptr<ControlGalleryPaintManager> manager);

    // Text measures in the palette's font, for layouts.
    int TextWidth(Graphics& graphics, const std::wstring& text) const;
    // The widths of a control drawn large, or in a row with or without icon.
    int LargeControlWidth(Graphics& graphics, const Control& control) const;
    // The caption lines and arrow of a control drawn large in `rect`.
    LargeCaptionPlace PlaceLargeCaption(Graphics& graphics, const Control& control, const CRect& rect) const;
    int SmallControlWidth(Graphics& graphics, const Control& control, bool withIcon) const;

    // Text in the current font, transparent over what is there.
    void DrawCaptionText(Graphics& graphics, const std::wstring& text, CRect rect, COLORREF color, unsigned format);
    virtual void FillCommandBar(Graphics& graphics, const CRect& rect);
    // The caption row with the frame's caption centred.
    virtual void DrawRibbonCaption(Graphics& graphics, const CRect& rect, const std::wstring& caption);
    // The header above adjacent context tabs of one caption.
    virtual void DrawContextHeader(Graphics& graphics, const CRect& rect, ContextColor color,
                                   const std::wstring& caption);
    virtual void FillTabRow(Graphics& graphics, const CRect& rect);
    virtual void DrawRibbonTab(Graphics& graphics, const RibbonTab& tab, const CRect& rect, bool selected);
    // The caption, or without one the application's icon (may be null).
    virtual void DrawApplicationButton(Graphics& graphics, const std::wstring& caption, const CRect& rect,
                                       const Image* icon);
    // The area below the tabs, behind the groups of `activeTab` (may be null).
    virtual void FillGroupRect(Graphics& graphics, const RibbonTab* activeTab, const CRect& rect);
    // The group's caption along its bottom and the line at its right edge.
    virtual void DrawGroup(Graphics& graphics, const RibbonTabGroup& group, const CRect& rect);
    // The background of a pressed or checked control.
    virtual void DrawControlFace(Graphics& graphics, const ControlPlace& place, bool pressed);
    // The entry field of an edit or combo box.
    virtual void DrawField(Graphics& graphics, const Control& control, const CRect& rect);
    // An edit box or combo box: a caption beside a field.
    static bool IsField(const Control& control);
    // Where an edit box or combo box of a bar shows its field.
    static CRect FieldRect(const Control& control, const CRect& rect);
    virtual void DrawControl(Graphics& graphics, const ControlPlace& place,
                             const std::optional<ImageManager::IconImage>& icon, bool pressed);
    // Popup bars: the background with its border, the line between groups,
    // one item row (hot: under the mouse or keyboard; the icon column is
    // iconSize + 8 wide; with a description, the caption in bold above it),
    // and the mark behind a gallery item that is selected or checked.
    virtual void FillPopupBar(Graphics& graphics, const CRect& rect);
    virtual void DrawPopupSeparator(Graphics& graphics, const CRect& rect);
    virtual void DrawPopupItem(Graphics& graphics, const ControlPlace& place,
                               const std::optional<ImageManager::IconImage>& icon, int iconSize, bool hot,
                               bool withDescription);
    virtual void DrawPopupGalleryItemBack(Graphics& graphics, const CRect& cell, bool selected, bool checked);
    virtual void FillStatusBar(Graphics& graphics, const CRect& rect);
    virtual void DrawStatusPane(Graphics& graphics, const StatusBarPane& pane, const CRect& rect);
    // A slim track across `rect`, filled to `fraction` (0 to 1).
    virtual void DrawProgress(Graphics& graphics, const CRect& rect, double fraction);

protected:
    KitPalette m_palette;

private:
    // Where a large caption breaks for the narrowest control: the blank
    // (npos for one line) and the width the text then needs; `arrowRoom` is
    // what the second line needs beside it.
    struct CaptionBreak {
        std::size_t at;
        int width;
    };
    CaptionBreak LargeCaptionBreak(Graphics& graphics, const std::wstring& text, int arrowRoom) const;

    std::unique_ptr<ControlGalleryPaintManager> m_galleryPaintManager;
};
