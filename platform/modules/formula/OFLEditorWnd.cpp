/*
 * Runs the formula editor window: a list of folders and scripts, the text of the open script, a
 * box for the start value of THIS and a status line. The library, OFLFasade, owns the open script
 * and the selection; the window shows them, hands text edits over in OnCommand and picks up
 * outside changes on a timer. m_items mirrors the rows of the list, while m_shownScript,
 * m_shownStart and m_seenChanges remember what was last shown, so that OnTimer can tell what
 * moved. Saving applies the start value first, then the library writes and parses the script, and
 * ShowResult reports.
 */
#include "platform/modules/formula/OFLEditorWnd.h"

#include "platform/modules/formula/OFLFasade.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <cwchar>

namespace {
constexpr unsigned kFollowTimer = 1;
constexpr unsigned kFollowMs = 500;
constexpr int kExplorerWidth = 220;
constexpr int kMargin = 6;
constexpr int kRow = 26;
constexpr int kStatusHeight = 22;
constexpr int kMinimumWidth = 600;
constexpr int kMinimumHeight = 300;
constexpr COLORREF kErrorText = RGB(190, 0, 0);
constexpr COLORREF kOkText = RGB(0, 110, 0);
constexpr unsigned kChild = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// Posted at creation: the command that opened the editor updates the ribbon
// after it, so the editor's tab is shown once that is done.
constexpr unsigned kShowTabMessage = WM_APP + 1;

// Rounds to three decimals and swaps the point for a comma, so 0.5 reads "0,500". The exact value
// is kept in m_shownStart, since the text alone may have lost digits.
std::wstring FormatNumber(double value)
{
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.3f", value);
    std::wstring text = buffer;
    std::replace(text.begin(), text.end(), L'.', L',');
    return text;
}

} // namespace

bool OFLEditorWnd::CreateEditor(Wnd* owner, const CRect& room)
{
    CRect place{80, 80, 980, 680};
    if (!room.IsRectEmpty()) {
        // A little in from the room's corner, as large as the room allows.
        constexpr int kInset = 16;
        const int left = room.left + kInset;
        const int top = room.top + kInset;
        // A room of 1000 by 500 at (0, 100) gives the corner (16, 116), the width min(900,
        // max(600, 968)) = 900 and the height min(600, max(300, 468)) = 468. The minimum wins over
        // the room, so the window may reach past a small one.
        place = {left, top, left + std::min(place.Width(), std::max(kMinimumWidth, room.Width() - 2 * kInset)),
                 top + std::min(place.Height(), std::max(kMinimumHeight, room.Height() - 2 * kInset))};
    }
    return Create(L"Edytor formuł", WS_OVERLAPPEDWINDOW | WS_VISIBLE, place, owner);
}

int OFLEditorWnd::OnCreate()
{
    // A placeholder size; Layout gives the controls their real places once all of them exist.
    const CRect none{0, 0, 10, 10};
    // Made in the order Tab goes: as the window reads, the script last.
    if (!m_explorer.Create(L"", kChild | WS_VSCROLL | LBS_NOTIFY, none, this, kExplorer) ||
        !m_save.Create(L"Zapisz", kChild | BS_PUSHBUTTON, none, this, kSave) ||
        !m_check.Create(L"Sprawdź", kChild | BS_PUSHBUTTON, none, this, kCheck) ||
        !m_thisLabel.Create(L"Wartość początkowa THIS:", WS_CHILD | WS_VISIBLE | SS_LEFT, none, this, kThisLabel) ||
        !m_thisValue.Create(L"", kChild, none, this, kThisValue) ||
        !m_text.Create(L"", kChild, none, this, kText))
        return -1;
    Layout();
    // Has to come before Reload: it makes sure that a folder exists and is selected, which the
    // list then shows.
    OFLFasade::Instance().PrepareExplorer();
    Reload();
    SetTimer(kFollowTimer, kFollowMs);
    // Posted, not sent, so that it is handled after the command now running has returned.
    PostMessage(kShowTabMessage);
    return 0;
}

void OFLEditorWnd::OnDestroy()
{
    OFLFasade::NotifyEditorActive(false);
    Wnd::OnDestroy();
}

// Mouse presses update the ribbon and go on to the control. Tab is tried next, and a right button
// release over the list or the script is used up here for the context menu, so the control does
// not act on it as well.
bool OFLEditorWnd::PreTranslateMessage(Msg& message)
{
    if (message.message == WM_LBUTTONDOWN || message.message == WM_RBUTTONDOWN)
        OFLFasade::NotifyEditorActive(true);
    if (MoveFocusByTab(message))
        return true;
    if (message.message == WM_RBUTTONUP) {
        for (Wnd* target : {static_cast<Wnd*>(&m_explorer), static_cast<Wnd*>(&m_text)})
            if (message.hwnd == target->GetSafeHwnd()) {
                ShowContextMenu(*target, PointFromLParam(message.lParam));
                return true;
            }
    }
    return Wnd::PreTranslateMessage(message);
}

// The tab character is swallowed even in the script, so the script's indent has to come from the
// key press that is let through below. Keys pressed while the focus is outside this window's
// controls are left alone.
bool OFLEditorWnd::MoveFocusByTab(const Msg& message)
{
    Wnd* focus = GetFocus();
    if (!focus || !DialogNavigation::ChildHolding(*this, focus))
        return false;
    // Tab arrives as a key; its character types nothing anywhere here.
    if (message.message == WM_CHAR)
        return message.wParam == L'\t';
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    // The script indents with Tab; Shift+Tab and Ctrl+Tab go on from it.
    const bool backwards = InputState::IsKeyDown(VK_SHIFT);
    if (focus == &m_text && !backwards && !InputState::IsKeyDown(VK_CONTROL))
        return false;
    // The key counts as handled even when there is no other control to go to.
    if (Wnd* next = DialogNavigation::NextTabStop(*this, focus, backwards))
        next->SetFocus();
    return true;
}

void OFLEditorWnd::ShowContextMenu(Wnd& target, CPoint point)
{
    if (&target == &m_explorer) {
        // The menu is built from the library's selection, so the row under the pointer is selected
        // first. A click on no row gives a negative index and keeps the selection as it is.
        if (const int index = m_explorer.ItemFromPoint(point); index >= 0)
            m_explorer.SelectByUser(index);
    }
    // The popup menu takes screen coordinates. With TPM_RETURNCMD the call returns the chosen id,
    // or 0 when the menu is dismissed, and then nothing runs.
    target.ClientToScreen(point);
    if (const unsigned command = MenuTracker::TrackPopupMenu(BuildContextMenu(), TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                             point, this))
        RunMenuCommand(command);
}

// Deleting and creating depend on the selected row, saving and checking on the open script. The
// two can differ: selecting a folder leaves the open script in the editor, so "Zapisz" stays
// usable.
std::vector<MenuItem> OFLEditorWnd::BuildContextMenu() const
{
    const OFLFasade& library = OFLFasade::Instance();
    const bool folder = library.IsFolderSelected();
    const bool script = library.IsScriptSelected();
    const bool open = library.HasActiveScript();
    const auto command = [](unsigned id, const wchar_t* caption, bool enabled) {
        MenuItem item;
        item.id = id;
        item.caption = caption;
        item.grayed = !enabled;
        return item;
    };
    MenuItem separator;
    separator.kind = MenuItem::Kind::Separator;
    return {command(kMenuNewFolder, L"Nowy folder", true),
            command(kMenuNewScript, L"Nowa formuła", folder || script),
            command(kMenuDelete, script ? L"Usuń formułę" : L"Usuń folder", folder || script),
            separator,
            command(kMenuSave, L"Zapisz", open),
            command(kMenuCheck, L"Sprawdź", open)};
}

// Commands that change the library end in Reload. Saving and checking return before it, because
// Reload goes through ShowActiveScript, which would overwrite their result in the status line.
void OFLEditorWnd::RunMenuCommand(unsigned command)
{
    OFLFasade& library = OFLFasade::Instance();
    switch (command) {
    case kMenuNewFolder: library.NewFolder(); break;
    case kMenuNewScript:
        library.NewScript();
        Reload();
        m_text.SetFocus();
        return;
    case kMenuDelete:
        if (library.IsScriptSelected())
            library.DeleteSelectedScript();
        else
            library.DeleteSelectedFolder();
        break;
    case kMenuSave: SaveScript(); return;
    case kMenuCheck: CheckScript(); return;
    default: return;
    }
    Reload();
}

LResult OFLEditorWnd::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message != kShowTabMessage)
        return Wnd::WindowProc(message, wParam, lParam);
    OFLFasade::NotifyEditorActive(true);
    return 0;
}

void OFLEditorWnd::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/) { Layout(); }

void OFLEditorWnd::Layout()
{
    // The script control is created last, so its handle shows that all the controls exist. A size
    // message that comes earlier is ignored, and OnCreate calls Layout itself.
    if (!IsWindow(m_text.GetSafeHwnd()))
        return;
    const CRect client = GetClientRect();
    const int right = client.right - kMargin;
    // In a client area of 900 by 600 the script starts at x = 6 + 220 + 6 = 232 and y = 6 + 26 + 2
    // = 34. With right = 894 and bottom = 572 it is 662 wide and 538 high.
    const int textLeft = kMargin + kExplorerWidth + kMargin;
    const int bottom = client.bottom - kStatusHeight - kMargin;
    m_explorer.MoveWindow(kMargin, kMargin, kExplorerWidth, std::max(0, bottom - kMargin));
    m_save.MoveWindow(textLeft, kMargin, 90, kRow - 2);
    m_check.MoveWindow(textLeft + 96, kMargin, 90, kRow - 2);
    m_thisLabel.MoveWindow(textLeft + 200, kMargin + 4, 170, kRow - 6);
    m_thisValue.MoveWindow(textLeft + 372, kMargin, 90, kRow - 2);
    const int top = kMargin + kRow + 2;
    m_text.MoveWindow(textLeft, top, std::max(0, right - textLeft), std::max(0, bottom - top));
    Invalidate();
}

void OFLEditorWnd::Reload()
{
    FillExplorer();
    ShowActiveScript();
    // Taken after the refill, so the next timer tick does not repeat it for changes already shown.
    m_seenChanges = OFLFasade::GetScriptsChangeCount();
}

void OFLEditorWnd::FillExplorer()
{
    OFLFasade& library = OFLFasade::Instance();
    // While this is set OnCommand ignores selection changes, so a refill is not taken for a choice
    // by the user.
    m_filling = true;
    m_explorer.ResetContent();
    m_items.clear();
    const auto [selectedFolder, selectedScript] = library.GetSelection();
    int selection = -1;
    for (const std::wstring& folder : library.GetFolders()) {
        // The size of m_items before the row is added is the index that row will get. With folder
        // A holding a1 and a2, the rows are 0, 1 and 2, and a selected a2 gives 2. Each AddString
        // needs its matching m_items entry, as OnExplorerSelection looks rows up by index.
        if (folder == selectedFolder && selectedScript.empty())
            selection = static_cast<int>(m_items.size());
        m_explorer.AddString(L"[" + folder + L"]");
        m_items.emplace_back(folder, L"");
        for (const std::wstring& script : library.GetScripts(folder)) {
            if (folder == selectedFolder && script == selectedScript)
                selection = static_cast<int>(m_items.size());
            m_explorer.AddString(L"    " + script);
            m_items.emplace_back(folder, script);
        }
    }
    m_explorer.SetCurSel(selection);
    m_filling = false;
}

// With no open script the controls are emptied and disabled, and the status line tells the user to
// pick or create one.
void OFLEditorWnd::ShowActiveScript()
{
    OFLFasade& library = OFLFasade::Instance();
    const bool open = library.HasActiveScript();
    m_shownScript = open ? library.GetActiveScriptName() : std::wstring{};
    m_text.SetScript(open ? library.GetActiveScriptText() : std::wstring{});
    m_text.EnableWindow(open);
    m_save.EnableWindow(open);
    m_check.EnableWindow(open);
    m_thisValue.EnableWindow(open);
    m_shownStart = open ? library.GetThisStartValue() : 0.0;
    m_thisValue.SetWindowText(open ? FormatNumber(m_shownStart) : std::wstring{});
    SetWindowText(open ? L"Edytor formuł - " + m_shownScript : std::wstring{L"Edytor formuł"});
    SetStatus(open ? L"" : L"Wybierz formułę w drzewie albo utwórz nową", false);
}

void OFLEditorWnd::OnTimer(unsigned id)
{
    if (id != kFollowTimer)
        return Wnd::OnTimer(id);
    // The ribbon's commands change the same library: follow them.
    OFLFasade& library = OFLFasade::Instance();
    const std::wstring active = library.HasActiveScript() ? library.GetActiveScriptName() : std::wstring{};
    // The counter moves when folders or scripts are created, renamed, deleted or saved. Only the
    // list is refilled here; the open script is compared separately below.
    if (OFLFasade::GetScriptsChangeCount() != m_seenChanges) {
        FillExplorer();
        m_seenChanges = OFLFasade::GetScriptsChangeCount();
    }
    if (active != m_shownScript) {
        ShowActiveScript();
        return;
    }
    if (active.empty())
        return;
    // The ribbon's "Start" box rewrites the script's THIS line: the text and
    // the start value box follow; a value typed here and not yet saved stays.
    if (const std::wstring text = library.GetActiveScriptText(); text != m_text.GetScript())
        m_text.SetScript(text);
    // The comparison is with the value last put in the box, not with the box's text. If the box
    // was given 0 and the user types 5, the library still says 0, so the typed 5 is left in place.
    if (const double start = library.GetThisStartValue(); start != m_shownStart) {
        m_shownStart = start;
        m_thisValue.SetWindowText(FormatNumber(start));
    }
}

bool OFLEditorWnd::OnCommand(WParam wParam, LParam lParam)
{
    // The low word holds the control's id and the high word the notification: 0x03000065 is
    // EN_CHANGE (0x0300) from kText (101).
    const unsigned id = static_cast<unsigned>(wParam) & 0xFFFF;
    const unsigned code = (static_cast<unsigned>(wParam) >> 16) & 0xFFFF;
    switch (id) {
    case kExplorer:
        if (code == LBN_SELCHANGE && !m_filling)
            OnExplorerSelection();
        return true;
    case kText:
        if (code == EN_CHANGE)
            OFLFasade::Instance().SetActiveScriptText(m_text.GetScript());
        return true;
    case kSave:
        if (code == BN_CLICKED)
            SaveScript();
        return true;
    case kCheck:
        if (code == BN_CLICKED)
            CheckScript();
        return true;
    default: return Wnd::OnCommand(wParam, lParam);
    }
}

// A folder row changes just the selection and leaves the open script in the editor. A script row
// is selected and then read from disk, and if either step fails the editor keeps what it shows.
void OFLEditorWnd::OnExplorerSelection()
{
    const int index = m_explorer.GetCurSel();
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    OFLFasade& library = OFLFasade::Instance();
    // Switching scripts must not lose what was typed.
    if (library.HasActiveScript() && library.IsActiveScriptModified())
        SaveScript();
    // These names refer into m_items, so FillExplorer must not run before their last use.
    const auto& [folder, script] = m_items[static_cast<std::size_t>(index)];
    if (script.empty()) {
        library.SelectFolder(folder);
        return;
    }
    if (library.SelectScript(folder, script) && library.OpenSelectedScript())
        ShowActiveScript();
}

bool OFLEditorWnd::ApplyThisValue()
{
    OFLFasade& library = OFLFasade::Instance();
    double value = 0.0;
    if (!TextHelper::ToDouble(m_thisValue.GetWindowText(), value)) {
        SetStatus(L"Wartość początkowa THIS nie jest liczbą", true);
        return false;
    }
    // An equal value leaves the text alone. A script without a THIS line reads as 0, so a zero in
    // the box adds no line and does not mark the script as modified.
    if (value != library.GetThisStartValue()) {
        library.SetThisStartValue(value);
        m_text.SetScript(library.GetActiveScriptText());
    }
    // Read back from the library, so that the timer does not see the new value as an outside
    // change.
    m_shownStart = library.GetThisStartValue();
    return true;
}

bool OFLEditorWnd::SaveScript()
{
    OFLFasade& library = OFLFasade::Instance();
    // The start value goes into the text before the file is written. If it is not a number,
    // nothing is saved.
    if (!library.HasActiveScript() || !ApplyThisValue())
        return false;
    FormulaError error;
    const bool ok = library.SaveAndCheckActiveScript(error);
    ShowResult(ok, error);
    if (ok)
        SetStatus(L"Zapisano. Składnia poprawna.", false);
    return ok;
}

bool OFLEditorWnd::CheckScript()
{
    FormulaError error;
    // Parses the text in the control without writing it; a start value typed in the box but not
    // yet applied plays no part.
    const bool ok = OFLFasade::CheckSyntax(m_text.GetScript(), error);
    ShowResult(ok, error);
    return ok;
}

void OFLEditorWnd::ShowResult(bool ok, const FormulaError& error)
{
    if (ok) {
        m_text.MarkError(0, 0);
        SetStatus(L"Składnia poprawna.", false);
        return;
    }
    // Line 0: the file could not be written, no place in the text.
    SetStatus(error.line > 0 ? error.ToString() : error.message, true);
    m_text.MarkError(error.line, error.column);
    m_text.SetFocus();
}

void OFLEditorWnd::SetStatus(std::wstring text, bool error)
{
    m_statusText = std::move(text);
    m_statusError = error;
    Invalidate();
}

void OFLEditorWnd::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, DialogControl::Look::Face);
    // For a client height of 600 this is the strip from 576 to 598, below the controls, which end
    // at 572.
    CRect status{kMargin, client.bottom - kStatusHeight - 2, client.right - kMargin, client.bottom - 2};
    graphics.SetFont(m_text.GetFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(m_statusError ? kErrorText : kOkText);
    graphics.DrawText(m_statusText, status, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}
