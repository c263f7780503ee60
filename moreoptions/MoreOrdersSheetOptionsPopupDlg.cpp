/*
 * Previews a hovered colour by writing it straight into the active sheet, then keeps it or puts
 * the earlier state back. OnColorHover saves the window's own value once and writes the colour,
 * OnColorPicked settles it, and OnHoverEnded undoes it through EndPreview. The cursor colour takes
 * a separate path, with a preview that is committed or cleared in the style itself.
 */
#include "moreoptions/MoreOrdersSheetOptionsPopupDlg.h"

#include "orderssheet/StyleOrdersSheet.h"
#include "ribbon/ColorPalette.h"

namespace {

using K = MoreOptionsControl::Kind;
using S = StyleOrdersSheet;

// Radios that share a parameter differ in the last number: HighLight is 0 for control 1150 and 1
// for 1159.
constexpr MoreOptionsControl kControls[] = {
    {1148, K::Check, 0, S::VGridVisible},         {1153, K::Check, 0, S::HGridVisible},
    {1161, K::LineType, 0, S::GridPenStyle},      {1164, K::Width, 0, S::GridPenWidth},
    {1168, K::Colour, 0, S::GridPenColor},        {1150, K::Radio, 0, S::HighLight, 0},
    {1159, K::Radio, 0, S::HighLight, 1},         {1287, K::Colour, 0, S::HighLightColor},
    {1172, K::Radio, 0, S::ColorMode, S::ByRows}, {1173, K::Radio, 0, S::ColorMode, S::ByColumns},
    {1289, K::Colour, 0, S::CursorColor},
};
constexpr unsigned kSeparators[] = {1145, 1146, 1147, 1281};
constexpr std::pair<unsigned, unsigned> kTooltips[] = {
    {1148, 113},  {1153, 115}, {1161, 118}, {1164, 125}, {1168, 131}, {1150, 356}, {1159, 1392},
    {1287, 1426}, {1172, 227}, {1173, 229}, {1289, 231}, {10, 1393},  {1286, 88},  {1284, 111}};

constexpr MoreOptionsLayout kLayout{kControls, kSeparators, kTooltips};

} // namespace

// The base owns the module; m_sheet is only a typed pointer to it. The cast holds because the
// parameter admits no other module type.
MoreOrdersSheetOptionsPopupDlg::MoreOrdersSheetOptionsPopupDlg(Wnd* parent,
                                                               PopupBarBase::IPopupAreaObserver* areaObserver,
                                                               std::unique_ptr<OrdersSheetOptionsModule> module)
    : MoreOptionsPopupBarDlgBase(kTemplateId, parent, areaObserver, StyleOrdersSheet::Type, kLayout, std::move(module)),
      m_sheet(static_cast<OrdersSheetOptionsModule*>(&Module()))
{
}

void MoreOrdersSheetOptionsPopupDlg::OnColorHover(COLORREF color)
{
    const MoreOptionsControl* current = GetCurrentColour();
    if (!current || !m_sheet->Exists())
        return;
    // "Domyślny" previews nothing: the window shows what it had.
    m_defaultHovered = color == kColorDefault;
    if (m_defaultHovered) {
        EndPreview();
        return;
    }
    // Saved at the first hover only. With an own value of red, hovering blue and then green still
    // leaves red here, so leaving the picker restores red and not blue. An empty inner value means
    // the window had no own value.
    if (!m_earlier)
        m_earlier = Earlier{m_sheet->GetOverride(current->parameter)};
    m_sheet->Change(0, current->parameter, static_cast<int>(color));
    RefreshSwatches();
}

void MoreOrdersSheetOptionsPopupDlg::OnColorPicked()
{
    const MoreOptionsControl* current = GetCurrentColour();
    if (!current || !m_sheet->Exists())
        return;
    // No colour is passed in: the last hover already wrote it, so an ordinary pick has nothing
    // more to write.
    if (m_defaultHovered)
        m_sheet->ResetOverride(current->parameter);
    else if (current->parameter == S::CursorColor)
        m_sheet->CommitPreviewColor();
    m_earlier.reset();
    m_defaultHovered = false;
    // With no current colour, a later OnHoverEnded returns early and cannot undo the pick.
    SetCurrentColour(nullptr);
    m_sheet->Redraw();
    RefreshSwatches();
}

void MoreOrdersSheetOptionsPopupDlg::OnHoverEnded()
{
    if (!GetCurrentColour() || !m_sheet->Exists())
        return;
    EndPreview();
}

void MoreOrdersSheetOptionsPopupDlg::EndPreview()
{
    const int parameter = GetCurrentColour()->parameter;
    if (parameter == S::CursorColor) {
        // Only the preview goes; a cursor colour picked before stays.
        m_sheet->Change(0, parameter, S::kClearPreview);
    } else if (m_earlier) {
        if (m_earlier->value)
            m_sheet->Change(0, parameter, *m_earlier->value);
        else
            m_sheet->ResetOverride(parameter == S::GridPenColor ? S::WholeOverridePen : parameter);
        // ResetOverride does not redraw, unlike Change, so the sheet is repainted here.
        m_sheet->Redraw();
    }
    m_earlier.reset();
    RefreshSwatches();
}
