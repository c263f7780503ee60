/*
 * Measures and draws the kit's bars, ribbon, popup items and status bar in the colours and fonts
 * of one palette, through a single shared manager that can be replaced. Measuring and drawing rely
 * on the same offsets: SmallControlWidth adds up the steps DrawControl takes from left to right,
 * and LargeControlWidth breaks a caption with the routine PlaceLargeCaption uses. A change to a
 * margin on one side therefore needs the same change on the other. Text goes through
 * DrawCaptionText, which uses whatever font is selected, so the drawing methods select theirs
 * first.
 */
#include "platform/kit/PaintManager.h"

#include "platform/kit/Control.h"
#include "platform/kit/ControlEdit.h"
#include "platform/kit/ControlGalleryPaintManager.h"
#include "platform/kit/MenuCaption.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/kit/StatusBarPane.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WndFrame.h"

#include <algorithm>
#include <array>

namespace {

constexpr int LargeIconSize = 32;
constexpr int SmallIconSize = 16;
constexpr int GroupCaptionHeight = 20;
constexpr int DisabledIconAlpha = 100;

// Kept inside a function so that it exists whenever it is first asked for, even while other
// statics are being set up. It is null until a manager is installed or first needed.
std::unique_ptr<PaintManager>& Installed()
{
    static std::unique_ptr<PaintManager> manager;
    return manager;
}

// The types that get an arrow; the width methods reserve room for it by the same test.
bool IsPopup(ControlType type)
{
    return type == ControlType::Popup || type == ControlType::SplitButtonPopup || type == ControlType::ButtonPopup;
}

// A popup's drop arrow, and the room it takes after a caption line.
constexpr int ArrowWidth = 7;
constexpr int ArrowGap = 3;
constexpr int ArrowRoom = ArrowGap + ArrowWidth;

// A small downward arrow, ArrowWidth wide, around `centre`.
void DrawDropArrow(Graphics& graphics, CPoint centre, COLORREF color)
{
    // The points span centre.x - 3 to centre.x + 4 and centre.y - 1 to centre.y + 3.
    // PlaceLargeCaption records this same box in place.arrow, so the two must change together.
    const std::array<CPoint, 3> arrow = {CPoint{centre.x - 3, centre.y - 1}, CPoint{centre.x + 4, centre.y - 1},
                                         CPoint{centre.x, centre.y + 3}};
    graphics.FillPolygon(arrow, color);
}

// A round radio mark in `box` (an octagon at this size), with a dot when checked.
void DrawRadioMark(Graphics& graphics, const CRect& box, bool checked, COLORREF back, COLORREF border, COLORREF dot)
{
    const auto octagon = [&](int inset) {
        const CRect r{box.left + inset, box.top + inset, box.right - inset, box.bottom - inset};
        // The corners are cut by three tenths of the width: a box 14 wide gets cuts of 42 / 10 =
        // 4, and the dot, inset by 4 to a width of 6, gets cuts of 1.
        const int cut = r.Width() * 3 / 10;
        return std::array<CPoint, 8>{CPoint{r.left + cut, r.top},     CPoint{r.right - cut, r.top},
                                     CPoint{r.right, r.top + cut},    CPoint{r.right, r.bottom - cut},
                                     CPoint{r.right - cut, r.bottom}, CPoint{r.left + cut, r.bottom},
                                     CPoint{r.left, r.bottom - cut},  CPoint{r.left, r.top + cut}};
    };
    const std::array<CPoint, 8> outline = octagon(0);
    graphics.FillPolygon(outline, back);
    // The outline is drawn as an open line, so the first corner is repeated as a ninth point to
    // close it.
    std::array<CPoint, 9> closed{};
    std::copy(outline.begin(), outline.end(), closed.begin());
    closed.back() = outline.front();
    graphics.DrawPolyline(closed, Pen{Pen::Solid, 1, border});
    if (checked)
        graphics.FillPolygon(octagon(4), dot);
}

} // namespace

// Makes a plain PaintManager when none is installed, also after Install was given null. The
// reference holds until the next Install.
PaintManager& PaintManager::Get()
{
    std::unique_ptr<PaintManager>& manager = Installed();
    if (!manager)
        manager = std::make_unique<PaintManager>();
    return *manager;
}

// Destroys the manager that was installed before, so references taken from Get must not be kept
// across this call. The palette is not carried over: the new manager has its own until SetPalette
// is called on it.
void PaintManager::Install(std::unique_ptr<PaintManager> manager) { Installed() = std::move(manager); }

void PaintManager::SetPalette(const KitPalette& palette)
{
    m_palette = palette;
    // Window frames take their colours from WndFrame's look, not from this manager, so their share
    // of the palette is handed over here. Setting m_palette in another way would leave the frames
    // in the old colours.
    WndFrame::Look look;
    look.activeCaption = palette.accent;
    look.activeCaptionText = palette.accentText;
    look.inactiveCaption = palette.barBack;
    look.inactiveCaptionText = palette.tabText;
    look.border = palette.controlBorder;
    look.buttonHot = palette.controlHotBack;
    look.font = palette.captionFont;
    WndFrame::SetLook(look);
}

PaintManager::PaintManager() : m_galleryPaintManager(std::make_unique<ControlGalleryPaintManager>()) {}

// Defined here, where ControlGalleryPaintManager is a complete type and can be deleted.
PaintManager::~PaintManager() = default;

void PaintManager::SetGalleryPaintManager(std::unique_ptr<ControlGalleryPaintManager> manager)
{
    // Null goes back to the default painter, so the member is never left empty.
    m_galleryPaintManager = manager ? std::move(manager) : std::make_unique<ControlGalleryPaintManager>();
}

COLORREF PaintManager::ContextColorValue(ContextColor color)
{
    switch (color) {
    case ContextColor::Blue: return RGB(0x3A, 0x7B, 0xD5);
    case ContextColor::Yellow: return RGB(0xD9, 0xB3, 0x2B);
    case ContextColor::Green: return RGB(0x4C, 0xA6, 0x4C);
    case ContextColor::Red: return RGB(0xD0, 0x4A, 0x4A);
    case ContextColor::Purple: return RGB(0x93, 0x5C, 0xC8);
    case ContextColor::Cyan: return RGB(0x2E, 0xAE, 0xB8);
    case ContextColor::Orange: return RGB(0xE0, 0x7A, 0x2A);
    case ContextColor::None: break;
    }
    // Reached for None and for a value outside the enumeration: both are grey.
    return RGB(0x80, 0x80, 0x80);
}

int PaintManager::TextWidth(Graphics& graphics, const std::wstring& text) const
{
    // The palette's font stays selected afterwards, even for an empty text. A caller that draws in
    // another font, such as the bold one of popup items, has to select it again after measuring.
    graphics.SetFont(m_palette.font);
    return text.empty() ? 0 : graphics.GetTextExtent(text).cx;
}

// Tries each space as the place to split the caption in two and keeps the one whose wider line is
// narrowest. `arrowRoom` counts for the second line, where the arrow of a popup goes: lines of 40
// and 35 with a room of 10 make max(40, 45) = 45.
PaintManager::CaptionBreak PaintManager::LargeCaptionBreak(Graphics& graphics, const std::wstring& text,
                                                           int arrowRoom) const
{
    // One unbroken line is the width to beat, so a caption without spaces, or one that no split
    // makes narrower, answers npos. No arrow room is added, as a single line has its arrow below
    // it.
    CaptionBreak best{std::wstring::npos, TextWidth(graphics, text)};
    for (std::size_t space = text.find(L' '); space != std::wstring::npos; space = text.find(L' ', space + 1)) {
        const int width = std::max(TextWidth(graphics, text.substr(0, space)),
                                   TextWidth(graphics, text.substr(space + 1)) + arrowRoom);
        // Strictly less, so of equally good breaks the first is kept.
        if (width < best.width)
            best = {space, width};
    }
    return best;
}

int PaintManager::LargeControlWidth(Graphics& graphics, const Control& control) const
{
    const int arrowRoom = IsPopup(control.GetType()) ? ArrowRoom : 0;
    // Never narrower than the icon with 6 pixels either side, 44 in all; a caption of 50 gives 62.
    return std::max(LargeIconSize + 12, LargeCaptionBreak(graphics, control.GetCaption(), arrowRoom).width + 12);
}

LargeCaptionPlace PaintManager::PlaceLargeCaption(Graphics& graphics, const Control& control, const CRect& rect) const
{
    const std::wstring& caption = control.GetCaption();
    const bool popup = IsPopup(control.GetType());
    const int arrowRoom = popup ? ArrowRoom : 0;
    // A caption that fits with 2 pixels to spare on either side stays on one line, even if
    // LargeCaptionBreak would split it: a control 60 wide keeps captions of up to 56 whole. If no
    // split helps, `at` is npos too and the one line runs over the edges evenly.
    const std::size_t split = TextWidth(graphics, caption) <= rect.Width() - 4
                                  ? std::wstring::npos
                                  : LargeCaptionBreak(graphics, caption, arrowRoom).at;
    // With npos this takes the whole caption. There is at least one line even when the caption is
    // empty, which lines.back() below depends on.
    std::vector<std::wstring> texts{caption.substr(0, split)};
    if (split != std::wstring::npos)
        texts.push_back(caption.substr(split + 1));
    graphics.SetFont(m_palette.font);
    // Measured on a fixed sample, so that both lines have the same height whatever letters they
    // hold.
    const int lineHeight = graphics.GetTextExtent(L"Ag").cy;
    const int centre = rect.left + rect.Width() / 2;
    LargeCaptionPlace place;
    // DrawControl puts the icon 4 pixels below the top, so the text starts 4 pixels under its
    // lower edge.
    int top = rect.top + LargeIconSize + 8;
    for (std::size_t i = 0; i < texts.size(); ++i, top += lineHeight) {
        const int width = TextWidth(graphics, texts[i]);
        // The arrow follows the second line, the two centred together.
        const int shared = i == 1 ? width + arrowRoom : width;
        // Half of text and arrow together goes to the left of the centre. For a second line of 40
        // with a room of 10, the text runs from centre - 25 to centre + 15 and the arrow from
        // centre + 18 to centre + 25.
        const int left = centre - shared / 2;
        place.lines.emplace_back(texts[i], CRect{left, top, left + width, top + lineHeight});
    }
    if (!popup)
        return place;
    const CRect& last = place.lines.back().second;
    // The arrow of a single line stands by itself near the control's bottom; after two lines it
    // sits beside the second, at half its height.
    const CPoint tip = texts.size() == 1 ? CPoint{centre, rect.bottom - 6}
                                         : CPoint{last.right + ArrowGap + 3, last.top + lineHeight / 2};
    // The box DrawDropArrow fills around `tip`. For controls that are not popups the method has
    // returned already and the box keeps its initial value.
    place.arrow = {tip.x - 3, tip.y - 1, tip.x + 4, tip.y + 3};
    return place;
}

// The width a control needs in the small layout. Each term answers to a step of `x` or a margin in
// DrawControl.
int PaintManager::SmallControlWidth(Graphics& graphics, const Control& control, bool withIcon) const
{
    // A label without a caption is a spacer as wide as it is set.
    if (control.GetType() == ControlType::Label && control.GetCaption().empty() && control.GetWidth() > 0)
        return control.GetWidth();
    const bool box = control.GetType() == ControlType::CheckBox || control.GetType() == ControlType::RadioButton;
    // An icon without a caption is framed as narrowly as it is high.
    if (withIcon && !box && control.GetCaption().empty() && !IsPopup(control.GetType()))
        return SmallIconSize + 6;
    // A check box with a picture shows both, the mark first.
    const bool pictured = withIcon && (!box || control.GetType() == ControlType::CheckBox);
    // The number of 16 pixel slots before the caption. A radio button has just its mark, even when
    // `withIcon` is set, because DrawControl draws no icon for it.
    const int marks = (box ? 1 : 0) + (pictured ? 1 : 0);
    // With an icon and a caption of 50 this is 3 + 21 + 50 + 6 = 80, and a popup's arrow makes it
    // 90. Without any mark, 3 pixels take the place of the slot.
    int width = 3 + (marks > 0 ? marks * (SmallIconSize + 5) : 3) + TextWidth(graphics, control.GetCaption()) + 6;
    // The minimum of 60 is also in FieldRect; if the two differed, the field would cover the
    // caption or leave a gap.
    if (IsField(control))
        width += std::max(control.GetWidth(), 60) + 3;
    else if (IsPopup(control.GetType()))
        width += 10;
    return width;
}

// The font is left alone, so the caller must have selected it. Unless `format` holds DT_NOPREFIX,
// an "&" in the text is read as an access key mark and not shown as a character.
void PaintManager::DrawCaptionText(Graphics& graphics, const std::wstring& text, CRect rect, COLORREF color,
                                   unsigned format)
{
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(color);
    graphics.DrawText(text, rect, format);
}

void PaintManager::FillCommandBar(Graphics& graphics, const CRect& rect)
{
    graphics.FillSolidRect(rect, m_palette.barBack);
    // The rect's bottom is exclusive, so bottom - 1 is its last row. The line goes over the fill
    // and has to come after it.
    graphics.DrawLine({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1},
                      Pen{Pen::Solid, 1, m_palette.groupSeparator});
}

void PaintManager::DrawRibbonCaption(Graphics& graphics, const CRect& rect, const std::wstring& caption)
{
    graphics.FillSolidRect(rect, m_palette.captionBack);
    graphics.SetFont(m_palette.captionFont);
    // DT_NOPREFIX, so that an "&" in the caption is shown as it stands.
    DrawCaptionText(graphics, caption, CRect{rect}, m_palette.captionText,
                    DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void PaintManager::DrawContextHeader(Graphics& graphics, const CRect& rect, ContextColor color,
                                     const std::wstring& caption)
{
    const COLORREF value = ContextColorValue(color);
    // A thin tint that lets what lies beneath show through, so the background must be painted
    // before. The solid strip of 3 pixels then goes along the top edge.
    graphics.FillAlphaRect(rect, value, 70);
    graphics.FillSolidRect({rect.left, rect.top, rect.right, rect.top + 3}, value);
    graphics.SetFont(m_palette.font);
    DrawCaptionText(graphics, caption, CRect{rect.left + 6, rect.top + 2, rect.right - 6, rect.bottom},
                    m_palette.tabSelectedText, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void PaintManager::FillTabRow(Graphics& graphics, const CRect& rect)
{
    graphics.FillSolidRect(rect, m_palette.tabRowBack);
}

void PaintManager::DrawRibbonTab(Graphics& graphics, const RibbonTab& tab, const CRect& rect, bool selected)
{
    const bool context = tab.GetContextColor() != ContextColor::None;
    // The same colour as FillGroupRect's, so the selected tab and the groups' area run into each
    // other. Other tabs leave the row's background as it is.
    if (selected)
        graphics.FillSolidRect(rect, m_palette.groupsBack);
    graphics.SetFont(m_palette.font);
    DrawCaptionText(graphics, tab.GetCaption(), CRect{rect.left, rect.top, rect.right, rect.bottom - 2},
                    selected ? m_palette.tabSelectedText : m_palette.tabText, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    // A context tab keeps its coloured underline when not selected; an ordinary tab has one, in
    // the accent colour, while selected.
    if (selected || context) {
        // Narrow tabs get a smaller inset so that some underline remains: a tab 20 wide has an
        // inset of 5 and a line of 10, and from 32 on the inset is 8.
        const int inset = std::min(8, rect.Width() / 4);
        graphics.FillSolidRect({rect.left + inset, rect.bottom - 3, rect.right - inset, rect.bottom - 1},
                               context ? ContextColorValue(tab.GetContextColor()) : m_palette.accent);
    }
}

void PaintManager::DrawApplicationButton(Graphics& graphics, const std::wstring& caption, const CRect& rect,
                                         const Image* icon)
{
    graphics.FillSolidRect(rect, m_palette.accent);
    // A caption takes precedence over the icon. With neither, the button is a plain accent
    // rectangle.
    if (caption.empty() && icon && !icon->IsNull()) {
        // The icon is drawn square, 2 pixels clear of the edges and at most 20 across: a button of
        // 56x24 gives 20, one of 56x20 gives 16.
        const int side = std::min({rect.Height() - 4, rect.Width() - 4, 20});
        const int left = rect.left + (rect.Width() - side) / 2;
        const int top = rect.top + (rect.Height() - side) / 2;
        graphics.DrawImage(*icon, {left, top, left + side, top + side}, {0, 0, icon->GetWidth(), icon->GetHeight()});
        return;
    }
    graphics.SetFont(m_palette.font);
    DrawCaptionText(graphics, caption, CRect{rect}, m_palette.accentText, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

void PaintManager::FillGroupRect(Graphics& graphics, const RibbonTab* /*activeTab*/, const CRect& rect)
{
    graphics.FillSolidRect(rect, m_palette.groupsBack);
    graphics.DrawLine({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1},
                      Pen{Pen::Solid, 1, m_palette.groupSeparator});
}

// Draws the caption strip at the foot and the separator on the right. The background is
// FillGroupRect's and has to be painted first, or it would cover both.
void PaintManager::DrawGroup(Graphics& graphics, const RibbonTabGroup& group, const CRect& rect)
{
    graphics.SetFont(m_palette.font);
    DrawCaptionText(graphics, group.GetCaption(),
                    CRect{rect.left + 4, rect.bottom - GroupCaptionHeight, rect.right - 4, rect.bottom - 2},
                    m_palette.groupCaptionText, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS);
    graphics.DrawLine({rect.right - 1, rect.top + 6}, {rect.right - 1, rect.bottom - 6},
                      Pen{Pen::Solid, 1, m_palette.groupSeparator});
}

void PaintManager::DrawControlFace(Graphics& graphics, const ControlPlace& place, bool pressed)
{
    const Control& control = *place.control;
    // Check boxes and radio buttons show their state in their own mark, so their face is not
    // coloured for it.
    const bool checked = control.GetChecked() != 0 && control.GetType() != ControlType::CheckBox &&
                         control.GetType() != ControlType::RadioButton;
    // A disabled button still shows whether it is on; it never lights up.
    if (pressed && control.GetEnabled())
        graphics.FillSolidRect(place.rect, m_palette.controlHotBack);
    else if (checked)
        graphics.FillSolidRect(place.rect, m_palette.controlCheckedBack);
}

bool PaintManager::IsField(const Control& control)
{
    return control.GetType() == ControlType::Edit || control.GetType() == ControlType::ComboBox;
}

// The field sits at the control's right end, with the caption to its left: a set width of 40 in a
// rect ending at 200 is raised to 60 and gives 140 to 200.
CRect PaintManager::FieldRect(const Control& control, const CRect& rect)
{
    const int width = std::max(control.GetWidth(), 60);
    return {rect.right - width, rect.top + 1, rect.right, rect.bottom - 1};
}

void PaintManager::DrawField(Graphics& graphics, const Control& control, const CRect& rect)
{
    graphics.FillSolidRect(rect, m_palette.fieldBack);
    graphics.DrawRectangle(rect, Pen{Pen::Solid, 1, m_palette.controlBorder});
    const auto* edit = dynamic_cast<const ControlEdit*>(&control);
    // An edit may draw its own content; when DrawFieldContent answers false, its text is drawn
    // here. A control that is not a ControlEdit gets the empty field.
    if (edit && !edit->DrawFieldContent(graphics, rect)) {
        CRect text{rect.left + 3, rect.top, rect.right - 3, rect.bottom};
        DrawCaptionText(graphics, edit->GetEditText(), text, m_palette.controlText,
                        DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    // Comes after the content so that the arrow lies on top of it.
    if (control.GetType() == ControlType::ComboBox)
        DrawDropArrow(graphics, {rect.right - 9, rect.top + rect.Height() / 2}, m_palette.controlText);
}

// Draws a control in one of two layouts. The large one has the icon above the caption and returns
// early; the small one moves `x` from left to right past the mark and the icon, then draws the
// caption and, at the right end, a field or an arrow.
void PaintManager::DrawControl(Graphics& graphics, const ControlPlace& place,
                               const std::optional<ImageManager::IconImage>& icon, bool pressed)
{
    const Control& control = *place.control;
    const CRect& rect = place.rect;
    const COLORREF text = control.GetEnabled() ? m_palette.controlText : m_palette.controlDisabledText;
    const int iconAlpha = control.GetEnabled() ? 255 : DisabledIconAlpha;
    graphics.SetFont(m_palette.font);
    // The face fills the whole rect, so it has to come before the icon and the text.
    DrawControlFace(graphics, place, pressed);

    if (place.large) {
        if (icon) {
            const int left = rect.left + (rect.Width() - LargeIconSize) / 2;
            graphics.DrawImage(*icon->strip, {left, rect.top + 4, left + LargeIconSize, rect.top + 4 + LargeIconSize},
                               icon->source, iconAlpha);
        }
        const LargeCaptionPlace caption = PlaceLargeCaption(graphics, control, rect);
        // A pixel either side, for a text whose measure rounds down.
        for (const auto& [line, at] : caption.lines)
            DrawCaptionText(graphics, line, {at.left - 1, at.top, at.right + 1, at.bottom}, text,
                            DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
        // An empty box means no arrow. The offsets 3 and 1 lead from the box's corner back to the
        // centre from which PlaceLargeCaption made it.
        if (!caption.arrow.IsRectEmpty())
            DrawDropArrow(graphics, {caption.arrow.left + 3, caption.arrow.top + 1}, text);
        return;
    }

    // From here on, each step of `x` must match a term in SmallControlWidth, or captions get cut
    // off or stand loose.
    int x = rect.left + 3;
    const int middle = rect.top + rect.Height() / 2;
    // Tested before the icon, so a radio button shows its mark alone even if an icon was passed
    // in.
    if (control.GetType() == ControlType::RadioButton) {
        DrawRadioMark(graphics, {x + 1, middle - 7, x + 15, middle + 7}, control.GetChecked() != 0,
                      m_palette.fieldBack, control.GetChecked() ? m_palette.accent : m_palette.controlBorder,
                      m_palette.accent);
        x += SmallIconSize + 5;
    } else if (control.GetType() == ControlType::CheckBox) {
        // A mark of 14x14, centred on the row's middle; with the gap after it, it takes the same
        // 21 pixels as an icon.
        const CRect box{x + 1, middle - 7, x + 15, middle + 7};
        graphics.FillSolidRect(box, control.GetChecked() ? m_palette.accent : m_palette.fieldBack);
        graphics.DrawRectangle(box, Pen{Pen::Solid, 1, control.GetChecked() ? m_palette.accent : m_palette.controlBorder});
        if (control.GetChecked()) {
            const std::array<CPoint, 3> tick = {CPoint{box.left + 3, middle}, CPoint{box.left + 6, middle + 3},
                                                CPoint{box.right - 3, middle - 4}};
            graphics.DrawPolyline(tick, Pen{Pen::Solid, 2, m_palette.accentText});
        }
        x += SmallIconSize + 5;
        if (icon) {
            graphics.DrawImage(*icon->strip,
                               {x, middle - SmallIconSize / 2, x + SmallIconSize, middle + SmallIconSize / 2},
                               icon->source, iconAlpha);
            x += SmallIconSize + 5;
        }
    } else if (icon) {
        graphics.DrawImage(*icon->strip, {x, middle - SmallIconSize / 2, x + SmallIconSize, middle + SmallIconSize / 2},
                           icon->source, iconAlpha);
        x += SmallIconSize + 5;
    } else {
        // With nothing before the caption, 3 more pixels make its left margin 6.
        x += 3;
    }
    const bool field = IsField(control);
    // The caption is left out here, but a field is still drawn and a popup still has its arrow.
    if (place.iconOnly) {
        if (field)
            DrawField(graphics, control, FieldRect(control, rect));
        else if (IsPopup(control.GetType()))
            DrawDropArrow(graphics, {rect.right - 7, middle}, text);
        return;
    }
    // The caption ends 3 pixels before the field, and a longer one gets an ellipsis: in a rect
    // from 0 to 200 with a field of 60 it stops at 137.
    const int fieldWidth = field ? FieldRect(control, rect).Width() : 0;
    CRect caption{x, rect.top, rect.right - fieldWidth - 3, rect.bottom};
    DrawCaptionText(graphics, control.GetCaption(), caption, text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    if (field)
        DrawField(graphics, control, FieldRect(control, rect));
    else if (IsPopup(control.GetType()))
        DrawDropArrow(graphics, {rect.right - 7, middle}, text);
}

void PaintManager::FillPopupBar(Graphics& graphics, const CRect& rect)
{
    graphics.FillSolidRect(rect, m_palette.barBack);
    graphics.DrawRectangle(rect, Pen{Pen::Solid, 1, m_palette.controlBorder});
}

void PaintManager::DrawPopupSeparator(Graphics& graphics, const CRect& rect)
{
    const int middle = rect.top + rect.Height() / 2;
    graphics.DrawLine({rect.left, middle}, {rect.right, middle}, Pen{Pen::Solid, 1, m_palette.groupSeparator});
}

// Draws one row of a popup: highlight, check mark or icon, caption, shortcut, description and
// submenu arrow, in an order where fills come before what stands on them. `iconSize` sets the
// width of the left column, so rows line up when they are given the same size.
void PaintManager::DrawPopupItem(Graphics& graphics, const ControlPlace& place,
                                 const std::optional<ImageManager::IconImage>& icon, int iconSize, bool hot,
                                 bool withDescription)
{
    const Control& control = *place.control;
    const CRect& rect = place.rect;
    const bool enabled = control.GetEnabled();
    const COLORREF text = enabled ? m_palette.controlText : m_palette.controlDisabledText;
    // Access key marks and the shortcut are taken out here, which is why the caption's text is
    // drawn with DT_NOPREFIX below.
    const MenuCaption caption = MenuCaption::Parse(control.GetCaption());
    // A copy, so that making it bold leaves the palette's font unchanged.
    Font font = m_palette.font;
    if (control.GetType() == ControlType::Label) {
        // A label heads the items below it.
        graphics.FillSolidRect(rect, m_palette.groupsBack);
        font.weight = Font::Bold;
        graphics.SetFont(font);
        DrawCaptionText(graphics, caption.text, CRect{rect.left + 8, rect.top, rect.right - 8, rect.bottom},
                        m_palette.groupCaptionText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        return;
    }
    // A disabled item is not highlighted under the pointer. The outermost column on either side
    // stays free.
    if (hot && enabled)
        graphics.FillSolidRect({rect.left + 1, rect.top, rect.right - 1, rect.bottom}, m_palette.controlHotBack);
    const int iconColumn = iconSize + 8;
    const int middle = rect.top + rect.Height() / 2;
    // For icons of 16 the box runs from 4 to 20 pixels from the left and the text starts at 30.
    const CRect iconBox{rect.left + 4, middle - iconSize / 2, rect.left + 4 + iconSize, middle + iconSize / 2};
    // The checked colour shows as a frame of 2 pixels around an icon, which is drawn over it.
    // Without an icon, a tick goes on the filled square instead.
    if (control.GetChecked())
        graphics.FillSolidRect({iconBox.left - 2, iconBox.top - 2, iconBox.right + 2, iconBox.bottom + 2},
                               m_palette.controlCheckedBack);
    if (icon)
        graphics.DrawImage(*icon->strip, iconBox, icon->source, enabled ? 255 : DisabledIconAlpha);
    else if (control.GetChecked()) {
        const std::array<CPoint, 3> tick = {CPoint{iconBox.left + 3, middle}, CPoint{iconBox.left + 6, middle + 3},
                                            CPoint{iconBox.right - 3, middle - 4}};
        graphics.DrawPolyline(tick, Pen{Pen::Solid, 2, text});
    }
    const bool popup = IsPopup(control.GetType());
    CRect textRect{rect.left + iconColumn + 6, rect.top, rect.right - (popup ? 18 : 8), rect.bottom};
    graphics.SetFont(font);
    if (!caption.shortcut.empty()) {
        DrawCaptionText(graphics, caption.shortcut, CRect{textRect}, text, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        // Narrowed after the shortcut is drawn, so that a long caption ends in an ellipsis before
        // it: a shortcut of 40 takes 52 off. TextWidth measures in the palette's font, the one the
        // shortcut was drawn in.
        textRect.right -= TextWidth(graphics, caption.shortcut) + 12;
    }
    // The bold caption takes the upper half and the description the lower. An item without a
    // description falls back to the single line even when descriptions are asked for.
    if (withDescription && !control.GetDescription().empty()) {
        font.weight = Font::Bold;
        graphics.SetFont(font);
        DrawCaptionText(graphics, caption.text, CRect{textRect.left, rect.top + 4, textRect.right, middle},
                        text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        graphics.SetFont(m_palette.font);
        DrawCaptionText(graphics, control.GetDescription(), CRect{textRect.left, middle, textRect.right, rect.bottom - 4},
                        m_palette.groupCaptionText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    } else {
        DrawCaptionText(graphics, caption.text, CRect{textRect}, text,
                        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    if (!popup)
        return;
    // The line sets the arrow's part of a split button apart from the item itself.
    if (control.GetType() == ControlType::SplitButtonPopup)
        graphics.DrawLine({rect.right - 16, rect.top + 3}, {rect.right - 16, rect.bottom - 3},
                          Pen{Pen::Solid, 1, m_palette.groupSeparator});
    // Points to the right, unlike the downward arrow of DrawDropArrow.
    const std::array<CPoint, 3> arrow = {CPoint{rect.right - 10, middle - 4}, CPoint{rect.right - 10, middle + 4},
                                         CPoint{rect.right - 6, middle}};
    graphics.FillPolygon(arrow, text);
}

void PaintManager::DrawPopupGalleryItemBack(Graphics& graphics, const CRect& cell, bool selected, bool checked)
{
    // The fill marks a checked cell and the outline a selected one, so a cell can show both. The
    // fill comes first, or it would hide the outline; a cell that is neither is left untouched.
    if (checked)
        graphics.FillSolidRect(cell, m_palette.controlCheckedBack);
    if (selected)
        graphics.DrawRectangle(cell, Pen{Pen::Solid, 1, m_palette.accent});
}

void PaintManager::FillStatusBar(Graphics& graphics, const CRect& rect)
{
    graphics.FillSolidRect(rect, m_palette.statusBack);
    // Along the top row here, on the side facing the window's content, and drawn after the fill
    // that would cover it.
    graphics.DrawLine({rect.left, rect.top}, {rect.right, rect.top}, Pen{Pen::Solid, 1, m_palette.statusSeparator});
}

void PaintManager::DrawStatusPane(Graphics& graphics, const StatusBarPane& pane, const CRect& rect)
{
    graphics.SetFont(m_palette.font);
    DrawCaptionText(graphics, pane.GetText(), CRect{rect.left + 6, rect.top + 1, rect.right - 6, rect.bottom},
                    pane.IsEnabled() ? m_palette.statusText : m_palette.controlDisabledText,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    // Each pane draws the separator at its own right edge, in the last column of its rect, unless
    // its style asks for no borders.
    if ((pane.GetStyle() & SBPS_NOBORDERS) == 0)
        graphics.DrawLine({rect.right - 1, rect.top + 4}, {rect.right - 1, rect.bottom - 3},
                          Pen{Pen::Solid, 1, m_palette.statusSeparator});
}

void PaintManager::DrawProgress(Graphics& graphics, const CRect& rect, double fraction)
{
    // The bar is at most 8 high and centred in the rect; a lower rect makes it thinner.
    const int height = std::min(8, rect.Height());
    const int top = rect.top + (rect.Height() - height) / 2;
    // The right edge is held at or beyond the left one: a rect 10 wide would otherwise give a
    // track from 6 to 4, and now gives an empty one.
    const CRect track{rect.left + 6, top, std::max(rect.left + 6, rect.right - 6), top + height};
    graphics.FillSolidRect(track, m_palette.progressBack);
    // A fraction outside 0 to 1 is clamped, so the fill stays within the track. In a rect 200 wide
    // the track is 188, and 0.5 fills 94 of it.
    const int filled = static_cast<int>(track.Width() * std::clamp(fraction, 0.0, 1.0));
    graphics.FillSolidRect({track.left, track.top, track.left + filled, track.bottom}, m_palette.progressFill);
}
