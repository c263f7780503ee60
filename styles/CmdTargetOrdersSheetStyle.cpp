/*
 * Edits an orders sheet style, whose row controls serve the odd, even or price row depending on
 * the selected ribbon tab. The constructor registers one control table, and each preparation of
 * the edited style repaints the colour swatches on the summary buttons. Previews of the grid pen
 * and cursor colour are also written into the active sheet's own style when that is a different
 * object. A copy taken before the first such write is put back when editing ends or another
 * sheet's style takes over.
 */
#include "styles/CmdTargetOrdersSheetStyle.h"

#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/core/GeneralSettingsGroupManagerBase.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/ui/CmdUI.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/KitNotifyCodes.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "styles/IStyleEditFrame.h"
#include "styles/StyleEditModeHandler.h"

namespace {

using T = StyleEditCmdTarget;
using K = T::CommandKind;
constexpr int kOwn = T::kOwnKey;
// Marks rows whose target style is not fixed in the table but found from the tab and the command
// id.
constexpr int kRow = T::kKeyFromTab;
constexpr unsigned kLive = T::ShowEdited;

constexpr unsigned kColumnsAndRowsTab = 193;
constexpr unsigned kPriceRowTab = 495;
// Ids that mean the odd row on the columns and rows tab; another row id there means the even one.
// A new odd-row control must be added here as well as to kControls.
constexpr unsigned kFirstOfPair[] = {174, 498, 194, 195, 198, 200, 202, 314, 204, 208, 210, 315};
// Swatch icons live in strips of their own, apart from the resource ids.
constexpr int kSwatchStripBase = 0x40000000;
constexpr int kSwatchFrameThemeColour = 53;

// Row controls come as odd, even and price ids for the same parameter. Parameters 8 and 9 have no
// price-row control, so those lines hold two entries.
constexpr T::KeyedRow kControls[] = {
    // "Ustawienia ogólne"
    {217, K::Toggle, kOwn, StyleOrdersSheet::HGridVisible},
    {219, K::Toggle, kOwn, StyleOrdersSheet::VGridVisible},
    {221, K::PenColour, kOwn, StyleOrdersSheet::GridPen},
    {222, K::PenStyle, kOwn, StyleOrdersSheet::GridPen},
    {236, K::PenWidth, kOwn, StyleOrdersSheet::GridPen},
    {552, K::Colour, kOwn, StyleOrdersSheet::CursorColor},
    {226, K::Enable, kOwn, 0},
    {237, K::Option, kOwn, StyleOrdersSheet::ColorMode, StyleOrdersSheet::ByColumns, kLive},
    {238, K::Option, kOwn, StyleOrdersSheet::ColorMode, StyleOrdersSheet::ByRows, kLive},
    {191, K::Enable, kOwn, 0},
    {284, K::Option, kOwn, StyleOrdersSheet::HighLight, 1, kLive},
    {286, K::Option, kOwn, StyleOrdersSheet::HighLight, 0, kLive},
    {182, K::Colour, kOwn, StyleOrdersSheet::HighLightColor},
    {CmdTargetOrdersSheetStyle::kSaveToSettings, K::SaveToSettings, kOwn, 0},
    // "Kolumny i Wiersze" (odd, even) and "Wiersz aktualnej ceny"
    {174, K::RelatedStyle, kRow, 0}, {497, K::RelatedStyle, kRow, 0}, {209, K::RelatedStyle, kRow, 0},
    {498, K::RelatedCopy, kRow, 0}, {499, K::RelatedCopy, kRow, 0}, {213, K::RelatedCopy, kRow, 0},
    {194, K::FontName, kRow, 0}, {196, K::FontName, kRow, 0}, {496, K::FontName, kRow, 0},
    {195, K::FontSize, kRow, 0}, {197, K::FontSize, kRow, 0}, {500, K::FontSize, kRow, 0},
    {198, K::Colour, kRow, 2}, {199, K::Colour, kRow, 2}, {167, K::Colour, kRow, 2},
    {200, K::Colour, kRow, 4}, {201, K::Colour, kRow, 4}, {169, K::Colour, kRow, 4},
    {202, K::Colour, kRow, 6}, {203, K::Colour, kRow, 6}, {170, K::Colour, kRow, 6},
    {314, K::Colour, kRow, 8}, {312, K::Colour, kRow, 8},
    {204, K::Colour, kRow, 3}, {205, K::Colour, kRow, 3}, {173, K::Colour, kRow, 3},
    {208, K::Colour, kRow, 5}, {212, K::Colour, kRow, 5}, {171, K::Colour, kRow, 5},
    {210, K::Colour, kRow, 7}, {211, K::Colour, kRow, 7}, {172, K::Colour, kRow, 7},
    {315, K::Colour, kRow, 9}, {313, K::Colour, kRow, 9},
    // "Kolory podsumowania"
    {162, K::Colour, kOwn, 12}, {161, K::Colour, kOwn, 13}, {175, K::Colour, kOwn, 14},
    {184, K::Colour, kOwn, 15}, {185, K::Colour, kOwn, 16}, {186, K::Colour, kOwn, 17},
    {176, K::Colour, kOwn, 18}, {177, K::Colour, kOwn, 19}, {178, K::Colour, kOwn, 9},
    {179, K::Colour, kOwn, 11}, {180, K::Colour, kOwn, 8}, {181, K::Colour, kOwn, 10},
    {188, K::Colour, kOwn, 20}, {189, K::Colour, kOwn, 21}, {190, K::Colour, kOwn, 22},
};

// COLORREF keeps red in its low byte, while the pixel format here has alpha on top and blue
// lowest. RGB(255, 128, 0), stored as 0x000080FF, becomes 0xFFFF8000.
std::uint32_t Opaque(COLORREF colour)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// Null without a frame or when the active window is not an orders sheet, so callers must check.
OrderSheetMainDlg* ActiveSheet()
{
    IStyleEditFrame* frame = StyleEditModeHandler::Instance().GetFrame();
    return frame ? dynamic_cast<OrderSheetMainDlg*>(frame->GetActiveModuleWnd()) : nullptr;
}

} // namespace

// Control order must agree with SwatchParameter, which maps the same group and index to a colour.
// The zeros in the last group are padding that its count of 3 keeps out of the loop.
const std::array<CmdTargetOrdersSheetStyle::SwatchGroup, 3>& CmdTargetOrdersSheetStyle::SwatchGroups()
{
    static const std::array<SwatchGroup, 3> groups{{
        {127, {162, 161, 175, 184, 185, 186}, 6},
        {141, {176, 177, 178, 179, 180, 181}, 6},
        {187, {188, 189, 190, 0, 0, 0}, 3},
    }};
    return groups;
}

std::span<const StyleEditCmdTarget::KeyedRow> CmdTargetOrdersSheetStyle::Rows()
{
    return kControls;
}

CmdTargetOrdersSheetStyle::CmdTargetOrdersSheetStyle(std::shared_ptr<StyleBase> style)
    : StyleEditCmdTarget(std::move(style), kIds, Layout::SheetRows)
{
    AddCommands(kControls);
    // The style id passed in is ignored, as SaveToSettings reads it from the edited style. The
    // callback captures this, so it must not be called after the object is gone.
    SetSaveToSettings([this](int) { SaveToSettings(); });
    // Every row's own style, whichever style the row is bound to now.
    SetOwnStyleNames({{kOddRows, L"Element nieparzysty"}, {kEvenRows, L"Element parzysty"}, {kPriceRow, L"W. aktualnej ceny"}},
                     true);
    // The base's commit ran before this class existed: the swatches now.
    PrepareEditedStyle();
}

// After OnLeaving the saved pointers are already empty, and the restore here does nothing.
CmdTargetOrdersSheetStyle::~CmdTargetOrdersSheetStyle()
{
    // Closing the window or the program ends the mode without Save or Discard.
    RestoreActiveSheetStyle();
}

// Looks at the window's module rather than the window itself, so the window need not be an
// OrderSheetMainDlg.
OrdersSheetManager* CmdTargetOrdersSheetStyle::ActiveSheets()
{
    IStyleEditFrame* frame = StyleEditModeHandler::Instance().GetFrame();
    ModuleWndBase* window = frame ? frame->GetActiveModuleWnd() : nullptr;
    return window ? dynamic_cast<OrdersSheetManager*>(window->GetModule()) : nullptr;
}

void CmdTargetOrdersSheetStyle::SaveToSettings() const
{
    OrdersSheetManager* sheets = ActiveSheets();
    // Stores the id in setting 0; with no active sheets or no settings group, nothing is saved.
    if (const auto group = sheets ? sheets->GetSettingsGroup() : nullptr)
        group->SetSetting(0, GetEditedStyle()->GetId());
}

void CmdTargetOrdersSheetStyle::PrepareEditedStyle()
{
    // The base goes first, so that the swatches show the colours of the style it has prepared.
    StyleEditCmdTarget::PrepareEditedStyle();
    for (const SwatchGroup& group : SwatchGroups())
        for (int i = 0; i < group.count; ++i)
            PaintColorSwatch(group.group, i, group.controls[i]);
}

// Takes the row from the selected tab. The second flag matters on the columns and rows tab alone;
// the price tab has one row, and without a ribbon, a tab or a matching tab the result is kNoRow.
int CmdTargetOrdersSheetStyle::SelectedRowKind(bool second)
{
    const RibbonsFactory* factory = GetGlobalRibbonsFactory();
    const RibbonTab* tab = factory && factory->GetRibbonBar() ? factory->GetRibbonBar()->GetSelectedTab() : nullptr;
    if (!tab)
        return kNoRow;
    if (tab->GetID() == kColumnsAndRowsTab)
        return second ? kEvenRows : kOddRows;
    return tab->GetID() == kPriceRowTab ? kPriceRow : kNoRow;
}

int CmdTargetOrdersSheetStyle::RowKeyOf(unsigned id) const
{
    // On the columns and rows tab, 194 is in the list and gives the odd row, while 196 is not and
    // gives the even row. Price-row ids also count as second, which the price tab ignores.
    const bool second = std::ranges::find(kFirstOfPair, id) == std::end(kFirstOfPair);
    // The answer depends on the tab selected at the time of the call, so it should not be kept
    // across a tab change.
    const int kind = SelectedRowKind(second);
    return kind == kNoRow ? -1 : kind;
}

// Turns a swatch position into a style parameter: group 141, index 2 gives 9, the parameter
// kControls assigns to 178. An unknown group or an index out of range gives NoParameter.
int CmdTargetOrdersSheetStyle::SwatchParameter(unsigned group, int index)
{
    static constexpr int values[] = {12, 13, 14, 15, 16, 17};
    static constexpr int chart[] = {18, 19, 9, 11, 8, 10};
    static constexpr int indicators[] = {20, 21, 22};
    if (group == 127 && index >= 0 && index < 6)
        return values[index];
    if (group == 141 && index >= 0 && index < 6)
        return chart[index];
    if (group == 187 && index >= 0 && index < 3)
        return indicators[index];
    return StyleOrdersSheet::NoParameter;
}

// Draws a 14-pixel square at 1 to 14 in both directions: a one-pixel frame around 12 by 12 pixels
// of colour. The outermost ring of the 16-pixel image is not written.
Image CmdTargetOrdersSheetStyle::SwatchImage(COLORREF colour, COLORREF frame)
{
    constexpr int kSize = 16;
    constexpr int kFirst = 1;
    constexpr int kLast = 14;
    Image image(kSize, kSize);
    for (int y = kFirst; y <= kLast; ++y)
        for (int x = kFirst; x <= kLast; ++x) {
            const bool edge = x == kFirst || x == kLast || y == kFirst || y == kLast;
            image.SetPixel(x, y, Opaque(edge ? frame : colour));
        }
    return image;
}

void CmdTargetOrdersSheetStyle::PaintColorSwatch(unsigned group, int index, unsigned control) const
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    CommandBars* bars = factory ? factory->GetCommandBars() : nullptr;
    const int parameter = SwatchParameter(group, index);
    // Painting is skipped while the command bars or the button do not exist, so this may run
    // before the ribbon is complete.
    if (!bars || !FindRibbonControl(group, control) || parameter == StyleOrdersSheet::NoParameter)
        return;
    const IAppMediator* mediator = PluginBase::GetAppMediator();
    // Mid-grey stands in for the theme colour when there is no mediator.
    const COLORREF frame =
        mediator ? static_cast<COLORREF>(mediator->GetThemeColor(kSwatchFrameThemeColour)) : RGB(128, 128, 128);
    // Each button has its own strip, so repainting one leaves the others alone; control 162 uses
    // 0x400000A2.
    const int strip = kSwatchStripBase + static_cast<int>(control);
    const unsigned commands[] = {control};
    bars->GetImageManager().SetStrip(strip, SwatchImage(static_cast<COLORREF>(GetEditedStyle()->GetValue(parameter)),
                                                         frame));
    // Comes after SetStrip, because it binds the command to the strip just filled.
    bars->GetImageManager().SetIcons(strip, commands, 16);
}

void CmdTargetOrdersSheetStyle::AfterPreview(const ParameterCommand& command)
{
    // The key test is needed because a row style's parameter could have the same number as one of
    // these two. Colour, style and width commands of the grid all carry GridPen, so each of them
    // passes the whole pen on.
    if (command.key == kOwnKey &&
        (command.parameter == StyleOrdersSheet::GridPen || command.parameter == StyleOrdersSheet::CursorColor))
        PushToActiveSheetStyle(command.parameter);
}

void CmdTargetOrdersSheetStyle::PushToActiveSheetStyle(int parameter)
{
    // The sheet is looked up on each push, since the user may have switched windows between
    // previews.
    OrderSheetMainDlg* sheet = ActiveSheet();
    const std::shared_ptr<StyleBase> own = sheet ? sheet->GetSettings().GetStyleOrDefault() : nullptr;
    // The sheet that draws the edited style itself shows the preview already.
    if (!own || own == GetEditedStyle())
        return;
    // The snapshot is taken once per style, before the first write. Taking it again on later
    // pushes would record preview values as the original.
    if (own != m_pushedSheetStyle) {
        // Must come before the assignments: it needs the old pair to restore the previous sheet's
        // style, and it clears both members.
        RestoreActiveSheetStyle();
        m_pushedSheetStyle = own;
        m_sheetStyleBefore = own->Copy();
    }
    if (parameter == StyleOrdersSheet::GridPen) {
        // With no pen in the edited style, the sheet keeps the one it has.
        if (const auto pen = GetEditedStyle()->GetGdiObject(StyleOrdersSheet::GridPen))
            own->SetGdiObject(StyleOrdersSheet::GridPen, *pen);
    } else if (parameter == StyleOrdersSheet::CursorColor) {
        own->SetValue(StyleOrdersSheet::CursorColor, GetEditedStyle()->GetValue(StyleOrdersSheet::CursorColor));
    }
}

// Copies the snapshot back into the same style object, so whoever holds that style sees the old
// values again. The shared pointer keeps the style alive for this even if its sheet has closed.
void CmdTargetOrdersSheetStyle::RestoreActiveSheetStyle()
{
    if (m_pushedSheetStyle && m_sheetStyleBefore)
        m_pushedSheetStyle->CopyFrom(*m_sheetStyleBefore, false);
    // Clearing both makes a repeated call harmless and lets the next push take a fresh snapshot.
    m_pushedSheetStyle.reset();
    m_sheetStyleBefore.reset();
}

// Takes the preview values out of the sheet's own style on leaving, without waiting for the
// destructor.
void CmdTargetOrdersSheetStyle::OnLeaving()
{
    RestoreActiveSheetStyle();
}
