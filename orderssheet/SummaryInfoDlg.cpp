/*
 * Shows one side's summary in two groups, the real part and the totals, each with a caption and
 * three values. Which group holds the totals depends on the side; colouring, filling and showing
 * all work it out from IsTotalsInLowerGroup, so SetSummaryTexts takes a part and not a position.
 * The twelve statics share one array, reached by a base for labels or values plus a place from 0
 * to 2. OnInitDialog records the height and hides both groups, and a later size message or
 * UpdateGroupVisibility shows them.
 */
#include "orderssheet/SummaryInfoDlg.h"

#include "orderssheet/OSSheetPaneInput.h"
#include "orderssheet/OSSummaryStyle.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowStyles.h"

namespace {

constexpr COLORREF kNoStyleGrey = RGB(100, 100, 100);

// Indices into the statics: upper labels, upper values, lower labels, lower values.
constexpr std::size_t LabelBase(bool lower) { return lower ? 6 : 0; }
// Upper values take the slots 3 to 5 and lower values 9 to 11, the end of the array of 12.
constexpr std::size_t ValueBase(bool lower) { return lower ? 9 : 3; }

const std::array<unsigned, 3>& LabelIds(bool lower)
{
    return lower ? SummaryInfoDlg::kLowerLabelIds : SummaryInfoDlg::kUpperLabelIds;
}

const std::array<unsigned, 3>& ValueIds(bool lower)
{
    return lower ? SummaryInfoDlg::kLowerValueIds : SummaryInfoDlg::kUpperValueIds;
}

} // namespace

// The settings are read again at each recolouring and each background erase, so they must outlive
// the dialog's window.
SummaryInfoDlg::SummaryInfoDlg(int side, Wnd* owner, const OrdersSheetSettings* settings)
    : Dialog(kTemplateId), m_side(side), m_owner(owner), m_settings(settings)
{
}

TransparentStaticCtrl& SummaryInfoDlg::GetStatic(unsigned id)
{
    for (const bool lower : {false, true})
        for (std::size_t i = 0; i < 3; ++i) {
            if (LabelIds(lower)[i] == id)
                return m_statics[LabelBase(lower) + i];
            if (ValueIds(lower)[i] == id)
                return m_statics[ValueBase(lower) + i];
        }
    // Reached for an id in none of the four tables, the ids of the group boxes included.
    throw std::invalid_argument("SummaryInfoDlg::GetStatic");
}

void SummaryInfoDlg::DoDataExchange(DataExchange& exchange)
{
    Dialog::DoDataExchange(exchange);
    DDX_Control(exchange, kUpperGroupId, m_upperGroup);
    DDX_Control(exchange, kLowerGroupId, m_lowerGroup);
    for (const bool lower : {false, true})
        for (std::size_t i = 0; i < 3; ++i) {
            // Control ids and array slots are paired by the same i: the lower value at i = 1 is id
            // 1019 and goes to slot 9 + 1 = 10.
            DDX_Control(exchange, LabelIds(lower)[i], m_statics[LabelBase(lower) + i]);
            DDX_Control(exchange, ValueIds(lower)[i], m_statics[ValueBase(lower) + i]);
        }
}

bool SummaryInfoDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    // Until this is set, UpdateGroupVisibility returns at once, so a size message that comes
    // earlier touches no group.
    m_initHeight = GetClientRect().Height();
    ApplyColours();
    SetBoldValueFont();
    SetInitialCaptions();
    ShowGroup(true, false);
    ShowGroup(false, false);
    m_dropTarget.Register(*this, *this);
    return true;
}

void SummaryInfoDlg::SetInitialCaptions()
{
    const ResourceManager& resources = ResourceManager::Instance();
    // The upper group is the real part on side 0 and the totals on the other, so both captions
    // depend on the side. They stand until SetSummaryTexts brings others.
    m_upperGroup.SetWindowText(resources.LoadString(m_side == 0 ? 391 : 397));
    m_lowerGroup.SetWindowText(resources.LoadString(m_side == 0 ? 392 : 393));
}

void SummaryInfoDlg::SetBoldValueFont()
{
    // A copy of the dialog's font, so the labels keep the normal weight.
    Font bold = GetDialogFont();
    bold.weight = Font::Bold;
    for (const bool lower : {false, true})
        for (std::size_t i = 0; i < 3; ++i)
            m_statics[ValueBase(lower) + i].SetFont(bold);
}

void SummaryInfoDlg::ApplyColours()
{
    const COLORREF text = SummaryStyleColor(m_settings, OSSummaryColor::WindowText, RGB(0, 0, 0));
    const COLORREF sideColour = m_side == 0
                                    ? SummaryStyleColor(m_settings, OSSummaryColor::WindowSellVal, RGB(255, 0, 0))
                                    : SummaryStyleColor(m_settings, OSSummaryColor::WindowBuyVal, RGB(0, 0, 255));
    for (const bool lower : {false, true}) {
        // On side 0 the lower group gives true == true and is the totals; on the other side the
        // upper one does, with false == false. The totals get the side's colour, the real group
        // the plain text colour.
        const bool totals = lower == IsTotalsInLowerGroup();
        const COLORREF values = totals ? sideColour : text;
        GetGroup(lower).SetTextColor(text);
        GetGroup(lower).SetFrameColor(values);
        for (std::size_t i = 0; i < 3; ++i) {
            m_statics[LabelBase(lower) + i].SetTextColor(text);
            m_statics[ValueBase(lower) + i].SetTextColor(values);
        }
    }
    // Colours can be set before the window exists; then there is nothing to repaint.
    if (GetSafeHwnd() != WndHandle{})
        Invalidate();
}

void SummaryInfoDlg::SetSummaryTexts(int part, const std::wstring& caption, const std::wstring& count,
                                     const std::wstring& value, const std::wstring& average)
{
    // Any part but 1 counts as totals. Part 1 on side 0 gives false == true, the upper group; on
    // the other side false == false, the lower one.
    const bool totals = part != kRealPart;
    SetGroupTexts(totals == IsTotalsInLowerGroup(), caption, count, value, average);
}

void SummaryInfoDlg::SetGroupTexts(bool lower, const std::wstring& caption, const std::wstring& count,
                                   const std::wstring& value, const std::wstring& average)
{
    // Texts are set only when they differ, so repeated updates with the same figures do not
    // repaint the controls.
    if (GetGroup(lower).GetWindowText() != caption) {
        GetGroup(lower).SetWindowText(caption);
        GetGroup(lower).Invalidate();
    }
    const std::array<const std::wstring*, 3> texts = {&count, &value, &average};
    for (std::size_t i = 0; i < 3; ++i) {
        TransparentStaticCtrl& control = m_statics[ValueBase(lower) + i];
        if (control.GetWindowText() != *texts[i])
            control.SetText(*texts[i]);
    }
}

void SummaryInfoDlg::UpdateGroupVisibility()
{
    if (m_initHeight == 0)
        return;
    // The flag from SetShowRealGroup takes effect only here, so a caller has to run this after
    // changing it. The totals are shown regardless.
    ShowGroup(!IsTotalsInLowerGroup(), m_showRealGroup);
    ShowGroup(IsTotalsInLowerGroup(), true);
}

void SummaryInfoDlg::ShowGroup(bool lower, bool show)
{
    TransparentGroupBoxCtrl& group = GetGroup(lower);
    // Reads the group box's own style bit, which does not depend on the dialog being visible. The
    // six statics are switched only along with the box, so they must not be shown or hidden
    // separately.
    if (((group.GetStyle() & WS_VISIBLE) != 0) == show)
        return;
    const int command = show ? SW_SHOWNORMAL : SW_HIDE;
    group.ShowWindow(command);
    for (std::size_t i = 0; i < 3; ++i) {
        m_statics[LabelBase(lower) + i].ShowWindow(command);
        m_statics[ValueBase(lower) + i].ShowWindow(command);
    }
}

void SummaryInfoDlg::OnSize(unsigned type, int cx, int cy)
{
    Dialog::OnSize(type, cx, cy);
    UpdateGroupVisibility();
}

bool SummaryInfoDlg::OnEraseBkgnd(Graphics& graphics)
{
    // Stretched to the host's height, so the part of the host the dialog
    // leaves free looks like the summary too.
    CRect area = GetClientRect();
    const int hostHeight = GetParent() ? GetParent()->GetClientRect().Height() : area.Height();
    // The stretching goes away from the edge that stays put. With a dialog 100 high in a host of
    // 160, side 0 fills from -60 to 100 and the other side from 0 to 160, less 3 pixels at the
    // right.
    if (m_side == 0) {
        area.top = area.bottom - hostHeight;
    } else {
        area.bottom = area.top + hostHeight;
        area.right -= 3;
    }
    graphics.FillSolidRect(area, SummaryStyleColor(m_settings, OSSummaryColor::WindowBkg, kNoStyleGrey));
    const COLORREF frame = SummaryStyleColor(m_settings, OSSummaryColor::WindowFrame, kNoStyleGrey);
    graphics.DrawRectangle(area, Pen{Pen::Solid, 1, frame});
    // Tells the caller that the background is done, so no default erase paints over it.
    return true;
}

bool SummaryInfoDlg::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point)
{
    // Ownership of the object moves on with the call; the dialog keeps nothing of it.
    return ForwardDropToSheet(m_owner, std::move(object), point);
}

bool SummaryInfoDlg::PreTranslateMessage(Msg& message)
{
    // Runs before the dialog's own handling, which may consume the message; the result comes from
    // that handling alone.
    KeepSheetFrameActive(message, m_owner);
    return Dialog::PreTranslateMessage(message);
}
