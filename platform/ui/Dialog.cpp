/*
 * Builds a window from a template, moves data between its controls and members, and runs it
 * modally or modeless. CreateIndirect measures the font, creates the window hidden, has
 * CreateControls bind and create the controls, and sends WM_INITDIALOG, whose default handler
 * loads the data. DoModalIndirect wraps this in a modal loop that EndDialog ends, from OnOK once
 * the save checks or from OnCancel. Keys enter through PreTranslateMessage, which passes them to
 * HandleKey or PressMnemonic. A handler may end the dialog while it is still being built, so
 * m_modal and m_endedEarly are set before creation.
 */
#include "platform/ui/Dialog.h"

#include "platform/res/ResourceManager.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogControl.h"
#include "platform/ui/DialogControlFactory.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cwctype>

namespace {

constexpr int kScreenDpi = 96;

// Rounds to the nearest whole number, halves away from zero, where plain division would cut
// towards zero: 50 * 7 / 4 is (350 + 2) / 4 = 88. The 64-bit product cannot overflow.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) / denominator);
}

// Clicks `button` (of id `id`) when it is shown and enabled; without a
// button, the dialog hears its click.
void ClickControl(Dialog& dialog, Wnd* button, unsigned id)
{
    // A hidden or disabled button uses up the click: nothing is sent, not even to the dialog.
    if (button && (!button->IsWindowEnabled() || !(button->GetStyle() & WS_VISIBLE)))
        return;
    // A control that is no ButtonCtrl has its parent told as if it had been clicked. With no
    // control at all the dialog gets the message with a zero handle, which is how Esc reaches
    // OnCancel in a dialog without a Cancel button.
    if (auto* standard = dynamic_cast<ButtonCtrl*>(button))
        standard->Click();
    else if (Wnd* parent = button ? button->GetParent() : &dialog)
        parent->SendMessage(WM_COMMAND, MakeWParam(id, BN_CLICKED),
                            button ? static_cast<LParam>(button->GetSafeHwnd()) : 0);
}

// A child dialog inside another dialog: a panel, whose keys the dialog
// holding it takes, so that the whole window is one to the keyboard.
bool IsInnerPanel(const Dialog& dialog)
{
    if (!(dialog.GetStyle() & WS_CHILD))
        return false;
    // Climbs past the direct parent, since other windows may stand between the panel and the
    // dialog holding it.
    for (const Wnd* up = dialog.GetParent(); up; up = up->GetParent())
        if (dynamic_cast<const Dialog*>(up))
            return true;
    return false;
}

// The control whose caption underlines `letter` ("&Tak") acts: a button is
// clicked, a label gives the focus to the control after it. False when none
// does.
bool PressMnemonic(Dialog& dialog, wchar_t letter)
{
    Wnd* control = DialogNavigation::WithMnemonic(dialog, letter);
    if (!control)
        return false;
    auto* button = dynamic_cast<ButtonCtrl*>(control);
    if (button && button->GetButtonKind() != BS_GROUPBOX) {
        // Buttons other than push buttons take the focus before the click; a push button is
        // clicked with the focus left where it was.
        if (!button->IsPushButton())
            button->SetFocus();
        button->Click();
        return true;
    }
    // A group box ends up here too, passing the focus to the tab stop after it. The letter counts
    // as used even when there is no such stop.
    dialog.GotoDlgCtrl(DialogNavigation::NextTabStop(dialog, control, false));
    return true;
}

} // namespace

// The average width of the 52 letters, rounded: a width of 338 gives 338 / 26 = 13, then (13 + 1)
// / 2 = 7.
CSize Dialog::BaseUnits(const Font& font)
{
    auto graphics = ScreenGraphics::Create();
    graphics->SetFont(font);
    const CSize letters = graphics->GetTextExtent(L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(letters.cx / 26 + 1) / 2, letters.cy};
}

// Points are turned into pixels at 96 dpi and negated: 8 points give 768 / 72, rounded to 11, so
// the height is -11.
Font Dialog::FontOf(const DialogTemplate& dialogTemplate)
{
    return Font{dialogTemplate.fontFace, -MulDiv(dialogTemplate.fontPoints, kScreenDpi, 72)};
}

Dialog::Dialog(unsigned templateId, Wnd* parent) : m_templateId(templateId), m_parentWnd(parent) {}

Dialog::~Dialog()
{
    // The controls go first, while the dialog's handlers still exist.
    DestroyWindow();
}

bool Dialog::Create(unsigned templateId, Wnd* parent)
{
    const DialogTemplate* dialogTemplate = ResourceManager::Instance().LoadDialog(templateId);
    return dialogTemplate && CreateIndirect(*dialogTemplate, parent);
}

bool Dialog::CreateIndirect(const DialogTemplate& dialogTemplate, Wnd* parent)
{
    // The font and base units come before any rectangle, because MapDialogRect scales by them here
    // and in CreateControls.
    m_font = FontOf(dialogTemplate);
    m_baseUnits = BaseUnits(m_font);
    std::vector<std::string> unknown;
    const unsigned style = DialogControlFactory::DialogStyle(dialogTemplate.styles, unknown);
    const CRect size = MapDialogRect({0, 0, dialogTemplate.cx, dialogTemplate.cy});
    m_parentWnd = parent;
    // A child dialog sits at the top left of its parent; any other is owned
    // by the parent's top-level window and centred over it.
    const bool child = (style & WS_CHILD) != 0;
    const CRect rect = child ? size : PlaceDialog({size.right, size.bottom}, parent);
    // Created hidden whatever the template says, so that the controls and their data are in place
    // before the window shows.
    if (!Wnd::Create(dialogTemplate.caption, style & ~WS_VISIBLE, rect,
                     child ? parent : parent ? parent->GetTopLevelParent() : nullptr))
        return false;
    if (!CreateControls(dialogTemplate)) {
        DestroyWindow();
        return false;
    }
    // Sent once all controls exist, as the handler loads data into them. A zero answer leaves the
    // focus where the handler put it.
    if (SendMessage(WM_INITDIALOG) != 0)
        GotoFirstDlgCtrl();
    if (style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return true;
}

CRect Dialog::PlaceDialog(CSize size, Wnd* parent) const
{
    // Centred over the parent's window, else at a fixed place.
    CRect over{0, 0, 2 * size.cx + 200, 2 * size.cy + 150};
    if (parent)
        over = parent->GetTopLevelParent()->GetWindowRect();
    // Without a parent a 300 by 200 dialog is centred in an area of 800 by 550, which puts it at
    // left (800 - 300) / 2 = 250 and top (550 - 200) / 2 = 175.
    const int left = over.left + (over.Width() - size.cx) / 2;
    const int top = over.top + (over.Height() - size.cy) / 2;
    return {left, top, left + size.cx, top + size.cy};
}

bool Dialog::CreateControls(const DialogTemplate& dialogTemplate)
{
    // Cleared so that each creation binds afresh. In Bind mode DoDataExchange fills m_bound
    // through DDX_Control, while the value exchanges find no control and do nothing.
    m_bound.clear();
    DataExchange binding(*this, DataExchange::Mode::Bind);
    DoDataExchange(binding);
    for (const DialogControlTemplate& control : dialogTemplate.controls) {
        Wnd* window = nullptr;
        // A bound control belongs to whoever declared it and is just borrowed here; the ones made
        // by the factory are owned by m_ownControls.
        if (const auto bound = m_bound.find(control.id); bound != m_bound.end()) {
            window = bound->second;
        } else if (std::unique_ptr<Wnd> made = DialogControlFactory::Make(control.className)) {
            window = made.get();
            m_ownControls.push_back(std::move(made));
        } else {
            return false;
        }
        if (auto* standard = dynamic_cast<DialogControl*>(window))
            standard->SetFont(m_font);
        std::vector<std::string> unknown;
        const unsigned style = DialogControlFactory::ControlStyle(control, unknown);
        const CRect rect = MapDialogRect({control.x, control.y, control.x + control.cx, control.y + control.cy});
        if (!window->Create(control.text, style, rect, this, control.id))
            return false;
    }
    return true;
}

// Each edge is scaled by itself rather than as a position and a size, so two rectangles that share
// an edge in dialog units still share it in pixels.
CRect Dialog::MapDialogRect(const CRect& rect) const
{
    return {MulDiv(rect.left, m_baseUnits.cx, 4), MulDiv(rect.top, m_baseUnits.cy, 8),
            MulDiv(rect.right, m_baseUnits.cx, 4), MulDiv(rect.bottom, m_baseUnits.cy, 8)};
}

// Keeps a pointer, so the control must still be alive when CreateControls gives it a window. A
// second binding of the same id replaces the first.
void Dialog::BindControl(unsigned id, Wnd& control)
{
    m_bound[id] = &control;
}

int Dialog::DoModal()
{
    const DialogTemplate* dialogTemplate = ResourceManager::Instance().LoadDialog(m_templateId);
    return dialogTemplate ? DoModalIndirect(*dialogTemplate) : -1;
}

Wnd* Dialog::DefaultOwner()
{
    if (const UILoop* loop = UILoop::Current(); loop && loop->GetModalWindow())
        return loop->GetModalWindow();
    if (Wnd* focus = GetFocus())
        return focus->GetTopLevelParent();
    // In Win32 WS_CAPTION is made of more than one bit, so the whole mask is compared: a window
    // with just a border would pass a plain test.
    for (const WndHandle handle : GetTopLevelWindows())
        if (Wnd* window = FromHandle(handle); window && !window->GetOwner() && window->IsWindowVisible() &&
                                              (window->GetStyle() & WS_CAPTION) == WS_CAPTION)
            return window;
    return nullptr;
}

int Dialog::DoModalIndirect(const DialogTemplate& dialogTemplate)
{
    UILoop* loop = UILoop::Current();
    if (!loop)
        return -1;
    Wnd* focus = GetFocus();
    // The handle is kept rather than the pointer, because the window may be gone by the time the
    // dialog closes; it is looked up again then.
    const WndHandle focusHandle = focus ? focus->GetSafeHwnd() : WndHandle{};
    // Both are set before CreateIndirect: EndDialog called from OnInitDialog needs m_modal to be
    // true, and the result it leaves in m_endedEarly must not be wiped afterwards.
    m_modal = true;
    m_endedEarly.reset();
    int result = -1;
    if (CreateIndirect(dialogTemplate, m_parentWnd ? m_parentWnd : DefaultOwner())) {
        // Ended during its set-up: the modal loop is skipped and the stored result returned.
        if (m_endedEarly) {
            result = *m_endedEarly;
        } else {
            ShowWindow(SW_SHOW);
            result = loop->RunModalLoop(*this);
        }
    }
    m_modal = false;
    // The window is destroyed before the control objects behind its children are released. The
    // focus goes back last, once the dialog can no longer hold it.
    DestroyWindow();
    m_ownControls.clear();
    if (Wnd* previous = FromHandle(focusHandle))
        previous->SetFocus();
    return result;
}

// Does not destroy the window: for a modal dialog DoModalIndirect does so after the loop, and a
// modeless one stays hidden and can be shown again.
void Dialog::EndDialog(int result)
{
    if (m_modal) {
        if (UILoop* loop = UILoop::Current(); loop && loop->GetModalWindow() == this)
            loop->EndModalLoop(result);
        else
            m_endedEarly = result; // while it is being set up: never shown
        return;
    }
    ShowWindow(SW_HIDE);
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange exchange(*this, saveAndValidate ? DataExchange::Mode::Save : DataExchange::Mode::Load);
    DoDataExchange(exchange);
    if (!exchange.HasFailed())
        return true;
    // The focus moves after the message has been dealt with, so the failing control is the one
    // left with it.
    ReportDataFailure(exchange.GetFailMessage());
    GotoDlgCtrl(GetDlgItem(exchange.GetFailedId()));
    return false;
}

void Dialog::ReportDataFailure(const std::wstring& message)
{
    MessageBox(this, message, GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
}

void Dialog::DoDataExchange(DataExchange& /*exchange*/) {}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    // When a value fails, the dialog stays open for the user to correct it.
    if (UpdateData(true))
        EndDialog(static_cast<int>(IDOK));
}

void Dialog::OnCancel()
{
    EndDialog(static_cast<int>(IDCANCEL));
}

void Dialog::OnClose()
{
    OnCancel();
}

bool Dialog::OnEraseBkgnd(Graphics& graphics)
{
    graphics.FillSolidRect(GetClientRect(), DialogControl::Look::Face);
    return true;
}

bool Dialog::OnCommand(WParam wParam, LParam lParam)
{
    if (Wnd::OnCommand(wParam, lParam))
        return true;
    // Other notifications may carry the same ids, and must not close the dialog.
    if (HiWord(wParam) != BN_CLICKED)
        return false;
    if (LoWord(wParam) == IDOK) {
        OnOK();
        return true;
    }
    if (LoWord(wParam) == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

LResult Dialog::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == WM_INITDIALOG)
        return OnInitDialog() ? 1 : 0;
    return Wnd::WindowProc(message, wParam, lParam);
}

void Dialog::GotoDlgCtrl(Wnd* control)
{
    if (!control)
        return;
    control->SetFocus();
    // Selects the whole text, so that typing replaces it.
    if (auto* edit = dynamic_cast<EditCtrl*>(control))
        edit->SetSel(0, -1);
}

namespace {

// Where the keyboard goes into the stop `next`: a group of radio buttons at
// its checked button, else at its first, from either side.
Wnd* EnteredAt(Wnd* next)
{
    if (!next)
        return nullptr;
    // An empty list, or a group with no button both enabled and shown, gives back `next` itself.
    const std::vector<Wnd*> radios = DialogNavigation::RadioGroupOf(*next);
    for (Wnd* member : radios) {
        const auto* button = static_cast<ButtonCtrl*>(member);
        if (button->GetCheck() == BST_CHECKED && button->IsWindowEnabled() && (button->GetStyle() & WS_VISIBLE))
            return member;
    }
    const auto first = std::find_if(radios.begin(), radios.end(), [](const Wnd* member) {
        return member->IsWindowEnabled() && (member->GetStyle() & WS_VISIBLE);
    });
    return first == radios.end() ? next : *first;
}

} // namespace

void Dialog::NextDlgCtrl(bool backwards)
{
    Wnd* current = GetFocus();
    // A group of radio buttons is one stop, left past its last button (its
    // first, backwards).
    const std::vector<Wnd*> radios = current ? DialogNavigation::RadioGroupOf(*current) : std::vector<Wnd*>{};
    // With radio buttons A, B and C and the focus on B, Tab searches on from C and Shift+Tab from
    // A; starting at B could land in the same group again.
    const Wnd* from = radios.empty() ? current : backwards ? radios.front() : radios.back();
    Wnd* next = EnteredAt(DialogNavigation::NextTabStop(*this, from, backwards));
    GotoDlgCtrl(next ? next->GetTabEntry(backwards) : nullptr);
}

void Dialog::GotoFirstDlgCtrl()
{
    GotoDlgCtrl(EnteredAt(DialogNavigation::NextTabStop(*this, nullptr, false)));
}

unsigned Dialog::GetDefID() const
{
    // The first one in child order wins if several have the style.
    for (Wnd* child : GetChildren()) {
        const auto* button = dynamic_cast<const ButtonCtrl*>(child);
        if (button && button->GetButtonKind() == BS_DEFPUSHBUTTON)
            return button->GetDlgCtrlID();
    }
    return IDOK;
}

void Dialog::ClickButton(unsigned id)
{
    ClickControl(*this, GetDlgItem(id), id);
}


void Dialog::MoveInRadioGroup(Wnd& radio, bool backwards)
{
    std::vector<Wnd*> group = DialogNavigation::GroupOf(radio);
    // Reversing the list lets the one forward walk below serve both directions.
    if (backwards)
        std::reverse(group.begin(), group.end());
    const auto self = std::find(group.begin(), group.end(), &radio);
    // Wraps round the end: from the last of A, B and C the walk goes on at A. Members that are no
    // radio buttons, or are disabled or hidden, are passed over; back at `radio` it stops with
    // nothing changed. `radio` must be in the list.
    for (auto next = self + 1; next != self; ++next) {
        if (next == group.end())
            next = group.begin();
        if (next == self)
            break;
        auto* button = dynamic_cast<ButtonCtrl*>(*next);
        if (button && button->IsRadioButton() && button->IsWindowEnabled() && (button->GetStyle() & WS_VISIBLE)) {
            button->SetFocus();
            button->Click();
            return;
        }
    }
}

bool Dialog::HandleKey(unsigned key, Wnd* focus)
{
    // The focused control tells which keys it keeps for itself; each case below checks its answer
    // before acting.
    const auto code = static_cast<unsigned>(focus->SendMessage(WM_GETDLGCODE, key));
    switch (key) {
    case VK_TAB:
        // Tab with Ctrl held is left alone too, for the control or another handler.
        if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) || InputState::IsKeyDown(VK_CONTROL))
            return false;
        NextDlgCtrl(InputState::IsKeyDown(VK_SHIFT));
        return true;
    case VK_RETURN:
        if (code & DLGC_WANTALLKEYS)
            return false;
        // Enter counts as handled even when ClickControl finds the button disabled or hidden, so
        // it does not reach the control.
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))
            ClickControl(*this, focus, focus->GetDlgCtrlID());
        else
            ClickButton(GetDefID());
        return true;
    case VK_ESCAPE:
        if (code & DLGC_WANTALLKEYS)
            return false;
        ClickButton(IDCANCEL);
        return true;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT:
        if (!(code & DLGC_RADIOBUTTON))
            return false;
        MoveInRadioGroup(*focus, key == VK_UP || key == VK_LEFT);
        return true;
    default:
        return false;
    }
}


bool Dialog::PreTranslateMessage(Msg& message)
{
    // A panel inside a dialog leaves the keys to the whole window.
    Wnd* focus = GetFocus();
    // A window of its own may hold the focus itself, when the control that
    // had it hid; a dialog in a panel is a module window then, not a form.
    const bool ownFocus = focus == this && !(GetStyle() & WS_CHILD);
    // The focus must be inside this dialog, or on it when it is no child window. An inner panel
    // stands back, so that a key is acted on once, by the dialog holding it.
    if (!focus || (!ownFocus && !DialogNavigation::ChildHolding(*this, focus)) || IsInnerPanel(*this))
        return false;
    if (message.message == WM_CHAR) {
        // The characters of the keys the dialog took; a letter where the
        // focus types none is an underlined letter's.
        const auto character = static_cast<unsigned>(message.wParam);
        const auto code = static_cast<unsigned>(focus->SendMessage(WM_GETDLGCODE, character));
        // A letter without Alt works as a mnemonic while the focus is on a control that takes no
        // characters; over one that does, it is typed.
        if (!(code & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) && std::iswalnum(static_cast<wint_t>(character)))
            return PressMnemonic(*this, static_cast<wchar_t>(character));
        // Tab, Enter and Esc were acted on at key-down, so their characters are used up here,
        // unless the control wants the keys itself.
        return (character == L'\t' && !(code & (DLGC_WANTTAB | DLGC_WANTALLKEYS))) ||
               ((character == L'\r' || character == 0x1B) && !(code & DLGC_WANTALLKEYS));
    }
    // Alt with a letter or digit: the control that underlines it.
    if (message.message == WM_SYSKEYDOWN) {
        // The virtual key codes of letters and digits equal their upper-case ASCII codes, so Alt+T
        // arrives as 'T'.
        const auto key = static_cast<unsigned>(message.wParam);
        const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
        return letter && PressMnemonic(*this, static_cast<wchar_t>(key));
    }
    return message.message == WM_KEYDOWN && HandleKey(static_cast<unsigned>(message.wParam), focus);
}

