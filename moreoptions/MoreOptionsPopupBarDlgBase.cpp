/*
 * Runs a popup whose controls are described by a table and whose values live in a module. The
 * first data exchange makes a wrapper per table entry; after that a command is looked up by
 * control id, turned into a value according to the entry's kind and written to the module, which
 * is then redrawn. Colours take a longer path: a click remembers the entry and opens the picker,
 * hovering changes the module provisionally, and a pick applies or leaving cancels. Refreshing
 * goes the other way, from module to controls. The layout table must outlive the dialog, since it
 * and its entries are held by reference and pointer.
 */
#include "moreoptions/MoreOptionsPopupBarDlgBase.h"

#include "moreoptions/GridLineStyleCombo.h"
#include "moreoptions/SaveDisplayStyleToStylePopupDlg.h"
#include "platform/controls/Separator.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowMessages.h"
#include "platform/threading/Log.h"
#include "ribbon/ButtonColor.h"
#include "ribbon/ColorPalette.h"
#include "ribbon/CommonBitmapButton.h"

#include <array>
#include <optional>

namespace {

constexpr wchar_t kSource[] = L"Więcej opcji";
// The width lists hold 1 to 7, so the index is always the width less one; OnControl and
// RefreshFromModel both rely on that.
constexpr int kWidthCount = 7;

// The operands are unsigned, so the smaller is taken from the larger: 1 - 3 would wrap to a huge
// number instead of giving 2.
std::size_t Distance(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

// The field of `combo` as high as that of `model`, its top left kept.
void MatchHeight(Wnd& combo, const Wnd& model)
{
    CRect rect = combo.GetWindowRect();
    // GetWindowRect answers screen coordinates, while a child window is moved in its parent's
    // client coordinates.
    if (Wnd* parent = combo.GetParent())
        parent->ScreenToClient(rect);
    combo.MoveWindow(CRect{rect.left, rect.top, rect.right, rect.top + model.GetWindowRect().Height()});
}

// The footer's icons: restore, create style, close.
constexpr std::array<std::pair<unsigned, int>, 3> kFooter = {{{MoreOptionsPopupBarDlgBase::kRestoreId, 10},
                                                              {MoreOptionsPopupBarDlgBase::kCreateStyleId, 11},
                                                              {MoreOptionsPopupBarDlgBase::kCloseId, 9}}};
// The base's tooltips, which the quote table's popup uses as they are.
constexpr std::array<std::pair<unsigned, unsigned>, 18> kBaseTooltips = {{{1148, 113},
                                                                          {1153, 115},
                                                                          {1161, 118},
                                                                          {1164, 125},
                                                                          {1168, 131},
                                                                          {1159, 134},
                                                                          {1162, 135},
                                                                          {1287, 1426},
                                                                          {1157, 151},
                                                                          {1165, 153},
                                                                          {1150, 218},
                                                                          {1167, 220},
                                                                          {1172, 227},
                                                                          {1173, 229},
                                                                          {1289, 231},
                                                                          {10, 26},
                                                                          {1286, 88},
                                                                          {1284, 111}}};

bool IsColour(int value)
{
    // A COLORREF colour fills the low 24 bits. 0x0000FF (red) passes; -1 and 0x1000000 do not,
    // which keeps special values off the swatches.
    return value >= 0 && value <= 0xFFFFFF;
}

} // namespace

// Only the reference to `layout` is stored, so a temporary must not be passed. The control
// wrappers are not made here but in the first DoDataExchange. m_tooltips receives the address of
// m_toolTipContext, which is declared before it and so already constructed.
MoreOptionsPopupBarDlgBase::MoreOptionsPopupBarDlgBase(unsigned templateId, Wnd* parent,
                                                       PopupBarBase::IPopupAreaObserver* areaObserver,
                                                       StyleType styleType, const MoreOptionsLayout& layout,
                                                       std::unique_ptr<IMoreOptionsModule> module)
    : BasePopupBarDlg(templateId, parent), m_layout(layout), m_module(std::move(module)),
      m_saveStylePopup(std::make_shared<SaveDisplayStyleToStylePopupDlg>(this, areaObserver, styleType)),
      m_colorPicker(std::make_unique<ColorPickerPopupWindow>(this, areaObserver)), m_tooltips(&m_toolTipContext, this)
{
}

MoreOptionsPopupBarDlgBase::~MoreOptionsPopupBarDlgBase()
{
    // The sub-popups go first: closing the picker ends a preview on the module.
    m_colorPicker.reset();
    m_saveStylePopup.reset();
    // The window is destroyed while the wrappers in m_controls still exist, as members go only
    // after this body ends.
    DestroyWindow();
}

// The name, id and GUID are set on the copy, so the window's current style keeps its own. A null
// style adds nothing and answers 0.
int MoreOptionsPopupBarDlgBase::AddStyleCopy(const std::wstring& name, const std::shared_ptr<StyleBase>& style)
{
    if (!style)
        return 0;
    std::shared_ptr<StyleBase> copy = style->Copy();
    copy->ResetModFlags();
    copy->SetName(name);
    // A new style: the container gives it its own id and GUID.
    copy->SetId(0);
    copy->SetGuid(L"");
    const int id = StylesContainer::Instance().AddStyle(copy);
    // Saving follows the adding so that the new style is included. With no saver set the step is
    // skipped, because calling an empty std::function throws.
    if (s_saveStyles)
        s_saveStyles();
    return id;
}

// The class chosen here for each kind must agree with the static_casts in OnInitDialog, OnControl
// and RefreshFromModel, which do not check it. Ids are map keys: an id used twice would keep the
// wrapper made last.
void MoreOptionsPopupBarDlgBase::MakeControls()
{
    for (const MoreOptionsControl& control : Layout().controls) {
        std::unique_ptr<Wnd> made;
        switch (control.kind) {
        case MoreOptionsControl::Kind::LineType: made = std::make_unique<GridLineStyleCombo>(); break;
        case MoreOptionsControl::Kind::Width: made = std::make_unique<ComboBoxCtrl>(); break;
        case MoreOptionsControl::Kind::Colour:
        case MoreOptionsControl::Kind::FontStep:
            // The entry's icon decides, not its kind: a colour with icon 0 becomes a bitmap
            // button, one left at kSwatch a ButtonColor.
            if (control.icon == MoreOptionsControl::kSwatch)
                made = std::make_unique<ButtonColor>();
            else
                made = std::make_unique<CommonBitmapButton>(control.icon);
            break;
        default: made = std::make_unique<ButtonCtrl>(); break;
        }
        m_controls[control.id] = std::move(made);
    }
    for (unsigned id : Layout().separators)
        m_controls[id] = std::make_unique<Separator>();
    for (const auto& [id, icon] : kFooter)
        m_controls[id] = std::make_unique<CommonBitmapButton>(icon);
}

void MoreOptionsPopupBarDlgBase::DoDataExchange(DataExchange& exchange)
{
    // Made once, since the exchange can run again and new wrappers would replace those already
    // tied to windows.
    if (m_controls.empty())
        MakeControls();
    for (const auto& [id, control] : m_controls)
        DDX_Control(exchange, id, *control);
}

bool MoreOptionsPopupBarDlgBase::OnInitDialog()
{
    BasePopupBarDlg::OnInitDialog();
    m_toolTipContext.SetStyle(kHtmlToolTipStyle);
    RegisterTooltips();
    // The button is made in either mode and merely hidden when not extended; OnToolHitTest skips
    // it then, so it shows no tooltip.
    if (Wnd* create = Control(kCreateStyleId))
        create->ShowWindow(s_extended ? SW_SHOW : SW_HIDE);
    const auto controls = Layout().controls;
    for (const MoreOptionsControl& control : controls) {
        if (control.kind == MoreOptionsControl::Kind::Width) {
            auto* combo = static_cast<ComboBoxCtrl*>(Control(control.id));
            // Items already in the list would shift the indexes and break the rule that index 0
            // means width 1.
            combo->ResetContent();
            for (int width = 1; width <= kWidthCount; ++width)
                combo->AddString(std::to_wstring(width));
        } else if (control.kind == MoreOptionsControl::Kind::LineType) {
            static_cast<GridLineStyleCombo*>(Control(control.id))->FillItems();
        }
    }
    // A line type takes the field height of the width list nearest to it.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != MoreOptionsControl::Kind::LineType)
            continue;
        // Nearness is counted in table positions, not pixels. With line types at 0 and 3 and
        // widths at 1 and 4, 0 pairs with 1 and 3 with 4. The strict comparison gives a tie to the
        // earlier width; with no width list the height stays.
        std::optional<std::size_t> nearest;
        for (std::size_t j = 0; j < controls.size(); ++j)
            if (controls[j].kind == MoreOptionsControl::Kind::Width &&
                (!nearest || Distance(i, j) < Distance(i, *nearest)))
                nearest = j;
        if (nearest)
            MatchHeight(*Control(controls[i].id), *Control(controls[*nearest].id));
    }
    return true;
}

void MoreOptionsPopupBarDlgBase::RegisterTooltips()
{
    const auto& own = Layout().tooltips;
    // It is one set or the other, never a merge: a layout with its own tooltips gets none of the
    // base's.
    for (const auto& [control, text] :
         own.empty() ? std::span<const std::pair<unsigned, unsigned>>(kBaseTooltips) : own)
        m_tooltips.AddToolTip(control, text);
}

Wnd* MoreOptionsPopupBarDlgBase::Control(unsigned id) const
{
    const auto found = m_controls.find(id);
    // An id outside the layout and the footer gives null; callers that pass a table entry's id use
    // the result unchecked.
    return found == m_controls.end() ? nullptr : found->second.get();
}

Separator* MoreOptionsPopupBarDlgBase::SeparatorControl(unsigned id) const
{
    return dynamic_cast<Separator*>(Control(id));
}

ButtonColor* MoreOptionsPopupBarDlgBase::Swatch(unsigned id) const
{
    // The dynamic_cast gives null for a colour entry that was not made as a ButtonColor, and
    // RefreshSwatches passes over it.
    return dynamic_cast<ButtonColor*>(Control(id));
}

const MoreOptionsControl* MoreOptionsPopupBarDlgBase::Find(unsigned id) const
{
    // The answer points into the layout's array, so it stays valid as long as the layout does.
    for (const MoreOptionsControl& control : Layout().controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

bool MoreOptionsPopupBarDlgBase::IsSaveStylePopupOpen() const
{
    // The popup object exists for the dialog's whole life, so openness is judged by whether its
    // window exists.
    return m_saveStylePopup && IsWindow(m_saveStylePopup->GetSafeHwnd());
}

bool MoreOptionsPopupBarDlgBase::OnCommand(WParam wParam, LParam lParam)
{
    // The low word is the control id and the high word the notification: 0x000104DE is id 1246
    // with code 1, CBN_SELCHANGE.
    const unsigned id = LoWord(wParam);
    const unsigned code = HiWord(wParam);
    if (code == BN_CLICKED && id == kCloseId) {
        CloseDropDown();
        return true;
    }
    if (code == BN_CLICKED && id == kRestoreId) {
        // RestoreParams touches only the module, so the controls have to be refreshed afterwards
        // to show the restored values.
        RestoreParams();
        RefreshFromModel();
        return true;
    }
    if (code == BN_CLICKED && id == kCreateStyleId) {
        if (!IsSaveStylePopupOpen())
            m_saveStylePopup->ShowBelow(Control(kCreateStyleId)->GetWindowRect());
        return true;
    }
    // A table control's command counts as handled even when OnControl ignores its code, so it does
    // not reach the base.
    if (const MoreOptionsControl* control = Find(id)) {
        OnControl(*control, code);
        return true;
    }
    return BasePopupBarDlg::OnCommand(wParam, lParam);
}

// Buttons act on BN_CLICKED and combos on CBN_SELCHANGE; other notifications, such as focus
// changes, write nothing.
void MoreOptionsPopupBarDlgBase::OnControl(const MoreOptionsControl& control, unsigned code)
{
    using Kind = MoreOptionsControl::Kind;
    const bool clicked = code == BN_CLICKED;
    const bool chosen = code == CBN_SELCHANGE;
    switch (control.kind) {
    case Kind::Check:
        if (clicked)
            Write(control, static_cast<ButtonCtrl*>(Control(control.id))->GetCheck() == BST_CHECKED ? 1 : 0);
        break;
    case Kind::Bit:
        if (clicked && Module().Exists()) {
            // The parameter is shared by several bits, so the current value is read and one bit
            // altered: 5 with bit 2 set becomes 7, and 7 with it cleared becomes 5.
            const int bits = Module().Get(control.group, control.parameter);
            const bool set = static_cast<ButtonCtrl*>(Control(control.id))->GetCheck() == BST_CHECKED;
            Write(control, set ? bits | control.value : bits & ~control.value);
        }
        break;
    case Kind::Radio:
    case Kind::FontStep:
        if (clicked)
            Write(control, control.value);
        break;
    case Kind::LineType:
        if (chosen) {
            auto* combo = static_cast<GridLineStyleCombo*>(Control(control.id));
            Write(control, combo->GetPenStyle(combo->GetCurSel()));
        }
        break;
    case Kind::Width:
        // The third item, index 2, writes width 3.
        if (chosen)
            Write(control, static_cast<ComboBoxCtrl*>(Control(control.id))->GetCurSel() + 1);
        break;
    case Kind::Colour:
        if (clicked)
            OnColourClicked(control);
        break;
    }
}

// The order matters: the change comes before Apply, and the heights are invalidated before the
// redraw that needs them. With no window to act on, nothing is written.
void MoreOptionsPopupBarDlgBase::Write(const MoreOptionsControl& control, int value)
{
    IMoreOptionsModule& module = Module();
    if (!module.Exists())
        return;
    module.Change(control.group, control.parameter, value);
    if (control.apply)
        module.Apply();
    if (control.heights)
        module.InvalidateHeights();
    module.Redraw();
}

int MoreOptionsPopupBarDlgBase::PreviewValue(COLORREF color)
{
    // The picker's default colour has its own marker and is translated to the module's one; other
    // colours pass as numbers, so RGB(255, 0, 0) becomes 255.
    return color == kColorDefault ? IMoreOptionsModule::kAutomatic : static_cast<int>(color);
}

void MoreOptionsPopupBarDlgBase::ShowColorPicker(COLORREF current, const Wnd& below)
{
    if (IsWindow(m_colorPicker->GetSafeHwnd()))
        return;
    m_colorPicker->SetCurrentColor(current);
    m_colorPicker->ShowBelow(below.GetWindowRect());
}

void MoreOptionsPopupBarDlgBase::OnColourClicked(const MoreOptionsControl& control)
{
    // The open picker is checked here as well as in ShowColorPicker: otherwise a click on a second
    // colour would replace m_currentColour and send the running preview to the wrong parameter.
    if (!Module().Exists() || IsWindow(m_colorPicker->GetSafeHwnd()))
        return;
    m_currentColour = &control;
    ShowColorPicker(static_cast<COLORREF>(Module().Get(control.group, control.parameter)), *Control(control.id));
}

void MoreOptionsPopupBarDlgBase::OnColorHover(COLORREF color)
{
    if (!m_currentColour || !Module().Exists())
        return;
    // Apply is left out, so the change remains provisional and OnHoverEnded can still cancel it.
    Module().Change(m_currentColour->group, m_currentColour->parameter, PreviewValue(color));
    Module().Redraw();
}

void MoreOptionsPopupBarDlgBase::OnColorPicked()
{
    if (!m_currentColour || !Module().Exists())
        return;
    // Cleared before the rest, so that a later OnHoverEnded returns at its guard and does not
    // cancel the pick. The pick itself carries no colour: Apply takes the last value that hovering
    // put in the module.
    m_currentColour = nullptr;
    Module().Apply();
    Module().Redraw();
    // The swatches show what the module holds, never the picker's special values.
    RefreshSwatches();
}

void MoreOptionsPopupBarDlgBase::OnHoverEnded()
{
    if (!m_currentColour || !Module().Exists())
        return;
    // m_currentColour is kept, so moving back over the picker previews the same parameter again.
    Module().Cancel();
    // Leaving the picker shows the window as it was.
    Module().Redraw();
}

void MoreOptionsPopupBarDlgBase::RefreshSwatches()
{
    if (!Module().Exists())
        return;
    for (const MoreOptionsControl& control : Layout().controls) {
        ButtonColor* swatch = control.kind == MoreOptionsControl::Kind::Colour ? Swatch(control.id) : nullptr;
        // -1 stands for "no swatch" and fails IsColour too. A swatch whose parameter holds no
        // plain colour keeps the one it showed before.
        const int value = swatch ? Module().Get(control.group, control.parameter) : -1;
        if (swatch && IsColour(value))
            swatch->SetColor(static_cast<COLORREF>(value));
    }
}

// Expects the caller to have checked that the module has a window, as RefreshFromModel does.
void MoreOptionsPopupBarDlgBase::RefreshRadios()
{
    // Per parameter the radio button of its value is checked, the last of
    // the group when no button has it.
    std::map<std::pair<int, int>, unsigned> chosen;
    for (const MoreOptionsControl& control : Layout().controls) {
        if (control.kind != MoreOptionsControl::Kind::Radio)
            continue;
        const std::pair<int, int> key{control.group, control.parameter};
        const auto found = chosen.find(key);
        // A button replaces the earlier choice until one matches. With values 0 and 1 on offer, a
        // parameter of 0 keeps the first button, 1 moves to the second, and 5 also ends on the
        // second as the last one.
        const bool matched = found != chosen.end() && Find(found->second)->value == Module().Get(key.first, key.second);
        if (!matched)
            chosen[key] = control.id;
    }
    for (const MoreOptionsControl& control : Layout().controls)
        if (control.kind == MoreOptionsControl::Kind::Radio)
            static_cast<ButtonCtrl*>(Control(control.id))
                ->SetCheck(chosen[{control.group, control.parameter}] == control.id ? BST_CHECKED : BST_UNCHECKED);
}

void MoreOptionsPopupBarDlgBase::RefreshFromModel()
{
    IMoreOptionsModule& module = Module();
    // The window is needed as well as the module, because the checks and selections are set on
    // live child controls.
    if (!module.Exists() || !IsWindow(GetSafeHwnd()))
        return;
    // Setting a check or a selection from code sends no BN_CLICKED or CBN_SELCHANGE, so refreshing
    // does not write back to the module.
    for (const MoreOptionsControl& control : Layout().controls) {
        const int value = module.Get(control.group, control.parameter);
        switch (control.kind) {
        case MoreOptionsControl::Kind::Check:
            static_cast<ButtonCtrl*>(Control(control.id))->SetCheck(value != 0 ? BST_CHECKED : BST_UNCHECKED);
            break;
        case MoreOptionsControl::Kind::Bit:
            static_cast<ButtonCtrl*>(Control(control.id))
                ->SetCheck((value & control.value) != 0 ? BST_CHECKED : BST_UNCHECKED);
            break;
        case MoreOptionsControl::Kind::LineType:
            static_cast<ComboBoxCtrl*>(Control(control.id))->SetCurSel(value);
            break;
        case MoreOptionsControl::Kind::Width:
            // Width 3 selects index 2. A value of 0 gives -1, which clears a combo's selection.
            static_cast<ComboBoxCtrl*>(Control(control.id))->SetCurSel(value - 1);
            break;
        // Font steps have no state to show; radio buttons and colours are handled after the loop.
        default: break;
        }
    }
    RefreshRadios();
    RefreshSwatches();
}

void MoreOptionsPopupBarDlgBase::RestoreParams()
{
    if (!Module().Exists())
        return;
    Module().Restore();
    Module().Redraw();
}

std::wstring MoreOptionsPopupBarDlgBase::WhyNoStyle() const
{
    // The same condition makes CreateStyleFromParams refuse, so an empty answer here means that it
    // would find a style to copy.
    if (!Module().Exists() || !Module().CurrentStyle())
        return L"Brak aktywnego okna, z którego można utworzyć styl.";
    return {};
}

void MoreOptionsPopupBarDlgBase::CreateStyleFromParams(const std::wstring& name)
{
    IMoreOptionsModule& module = Module();
    const std::shared_ptr<StyleBase> style = module.Exists() ? module.CurrentStyle() : nullptr;
    if (!style) {
        Log::WriteWarning(L"Styl \"" + name + L"\" nie został utworzony: brak aktywnego okna.", kSource,
                          L"MoreOptionsPopupBarDlgBase::CreateStyleFromParams", __LINE__);
        return;
    }
    // The copy is taken before Restore, which drops the very changes the new style must carry.
    // Only then is the window pointed at the new id and redrawn.
    const int id = AddStyleCopy(name, style);
    module.Restore();
    module.UseStyle(id);
    module.Redraw();
    CloseDropDown();
}

void MoreOptionsPopupBarDlgBase::CloseDropDown()
{
    if (!IsWindowVisible())
        return;
    // Inside a drop-down the ribbon control does the closing; standing alone, the popup is hidden
    // and its window kept.
    if (m_popupControl)
        m_popupControl->ClosePopupBar(false);
    else
        ShowWindow(SW_HIDE);
}

int MoreOptionsPopupBarDlgBase::OnToolHitTest(CPoint point) const
{
    CPoint screen = point;
    ClientToScreen(screen);
    for (const Wnd* child : GetChildren()) {
        // A child without an id reports -1, which the mask turns into 0xFFFF; such children are
        // passed over and the search goes on below them.
        const unsigned id = child->GetDlgCtrlID() & 0xFFFF;
        if (id != 0xFFFF && child->IsWindowVisible() && child->GetWindowRect().PtInRect(screen))
            return static_cast<int>(id);
    }
    return -1;
}

std::wstring MoreOptionsPopupBarDlgBase::GetToolTipText(CPoint point, CRect& area) const
{
    const int id = OnToolHitTest(point);
    const std::wstring* html = id == -1 ? nullptr : m_tooltips.Find(static_cast<unsigned>(id));
    if (!html)
        return {};
    // The hit test walks all child windows, including ones with no wrapper in m_controls, for
    // which the area is empty. Without a text `area` is left untouched.
    area = Control(static_cast<unsigned>(id)) ? Control(static_cast<unsigned>(id))->GetWindowRect() : CRect{};
    ScreenToClient(area);
    return *html;
}
