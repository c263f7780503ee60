/*
 * Adds an element width box to the table-driven option controls of the base. The base handles the
 * controls listed in the layout, while this class fills the box, shows the stored width in it and
 * turns typed or chosen text into a number. Both kinds of input end in WriteElementWidth, which
 * holds the value in range before it reaches the module.
 */
#include "moreoptions/MoreSerieOptionsPopupDlg.h"

#include "platform/modules/chart/StyleChartElement.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DialogStyles.h"

#include <algorithm>
#include <cwctype>

namespace {

using K = MoreOptionsControl::Kind;

// The width box, 1266, is not listed here because OnCommand and RefreshFromModel deal with it
// directly.
constexpr MoreOptionsControl kControls[] = {
    {1262, K::Check, 0, 0},  {1294, K::LineType, 0, 5}, {1293, K::Colour, 0, 2}, {1295, K::Colour, 0, 3},
    {1296, K::Colour, 0, 4}, {1297, K::Colour, 0, 6},   {1299, K::Colour, 0, 7},
};
constexpr unsigned kSeparators[] = {1147, 1149, 1281};
constexpr std::pair<unsigned, unsigned> kTooltips[] = {{1266, 276}, {1262, 339}, {1294, 340}, {1293, 341},
                                                       {1295, 342}, {1296, 343}, {1297, 351}, {1299, 352},
                                                       {10, 353},   {1286, 354}, {1284, 111}};
constexpr const wchar_t* kWidths[] = {L"1", L"2", L"5", L"10", L"20", L"50", L"75", L"100"};
constexpr int kMaxWidth = 100;

constexpr MoreOptionsLayout kLayout{kControls, kSeparators, kTooltips};

} // namespace

MoreSerieOptionsPopupDlg::MoreSerieOptionsPopupDlg(Wnd* parent, PopupBarBase::IPopupAreaObserver* areaObserver,
                                                   std::unique_ptr<IMoreOptionsModule> module)
    : MoreOptionsPopupBarDlgBase(kTemplateId, parent, areaObserver, StyleChartElement::Type, kLayout, std::move(module))
{
}

// Reads digits up to the first other character: "12px" gives 12, while "" and "px" give 0, raised
// to 1.
int MoreSerieOptionsPopupDlg::ElementWidth(const std::wstring& text)
{
    long long value = 0;
    for (wchar_t c : text) {
        if (!std::iswdigit(static_cast<wint_t>(c)))
            break;
        // Capped at each digit, so a long run cannot overflow: "250" goes 2, 25, 100, and further
        // digits leave it at 100.
        value = std::min<long long>(value * 10 + (c - L'0'), kMaxWidth);
    }
    return static_cast<int>(std::clamp<long long>(value, 1, kMaxWidth));
}

bool MoreSerieOptionsPopupDlg::OnInitDialog()
{
    MoreOptionsPopupBarDlgBase::OnInitDialog();
    if (auto* widths = dynamic_cast<ComboBoxCtrl*>(GetDlgItem(kElementWidthId)))
        for (const wchar_t* width : kWidths)
            widths->AddString(width);
    return true;
}

void MoreSerieOptionsPopupDlg::RefreshFromModel()
{
    MoreOptionsPopupBarDlgBase::RefreshFromModel();
    auto* widths = dynamic_cast<ComboBoxCtrl*>(GetDlgItem(kElementWidthId));
    if (widths && Module().Exists())
        widths->SetText(std::to_wstring(Module().Get(0, kElementWidthParameter)));
}

void MoreSerieOptionsPopupDlg::WriteElementWidth(const std::wstring& text)
{
    if (!Module().Exists())
        return;
    // The value is changed first, then applied, and the redraw comes last so that it shows the new
    // width.
    Module().Change(0, kElementWidthParameter, ElementWidth(text));
    Module().Apply();
    Module().Redraw();
}

bool MoreSerieOptionsPopupDlg::OnCommand(WParam wParam, LParam lParam)
{
    auto* widths = dynamic_cast<ComboBoxCtrl*>(GetDlgItem(kElementWidthId));
    if (LoWord(wParam) != kElementWidthId || !widths)
        return MoreOptionsPopupBarDlgBase::OnCommand(wParam, lParam);
    // The flag keeps an edit change raised during the write from starting a second write.
    if (HiWord(wParam) == CBN_EDITCHANGE && !m_writingWidth) {
        // The box keeps what was typed; only the value is held in range.
        m_writingWidth = true;
        WriteElementWidth(widths->GetWindowText());
        m_writingWidth = false;
    } else if (HiWord(wParam) == CBN_SELCHANGE && widths->GetCurSel() >= 0) {
        // At CBN_SELCHANGE the edit part may still hold the old text, so the chosen list entry is
        // read instead.
        WriteElementWidth(widths->GetLBText(widths->GetCurSel()));
    }
    // Other notifications from the width box also end here and do not reach the base.
    return true;
}
