/*
 * Edits script text held as a vector of lines without line ends, which is never left empty. The
 * caret and an anchor, both zero-based, span the selection, while the marked error keeps the
 * one-based line and column it was given. Keys, characters and the mouse either move the caret or
 * change the text. A change made by the user ends in Edited, which clears the error mark, scrolls
 * to the caret and notifies the parent; SetScript replaces the text without notifying. Painting
 * and mouse hit testing measure with the same font and offsets, so they must be changed together.
 */
#include "platform/modules/formula/ScriptTextCtrl.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"

#include <algorithm>

namespace {
constexpr COLORREF kGutter = RGB(236, 236, 236);
constexpr COLORREF kGutterText = RGB(110, 110, 110);
constexpr COLORREF kErrorLine = RGB(255, 220, 220);
constexpr COLORREF kErrorMark = RGB(200, 0, 0);
constexpr COLORREF kSelection = RGB(173, 214, 255);

Font EditorFont()
{
    Font font;
    font.faceName = L"Courier New";
    font.height = -13;
    return font;
}
} // namespace

void ScriptTextCtrl::SetScript(const std::wstring& text)
{
    // One empty line is there from the start, because the caret code indexes m_lines without
    // checking for an empty vector. A trailing line feed leaves an empty last line, so "a\n" comes
    // back from GetScript as "a\n"; carriage returns are dropped for good.
    m_lines.assign(1, std::wstring{});
    for (const wchar_t c : text) {
        if (c == L'\n')
            m_lines.emplace_back();
        else if (c != L'\r')
            m_lines.back() += c;
    }
    m_line = m_column = m_top = 0;
    DropSelection();
    m_errorLine = m_errorColumn = 0;
    Invalidate();
}

std::wstring ScriptTextCtrl::GetScript() const
{
    std::wstring text;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            text += L'\n';
        text += m_lines[i];
    }
    return text;
}

// Takes one-based positions. Values out of range are pulled to the nearest valid place, so (0, 0)
// becomes the start of the text.
void ScriptTextCtrl::SetCaret(int line, int column)
{
    m_line = line - 1;
    m_column = column - 1;
    ClampCaret();
    DropSelection();
    ScrollToCaret();
    Invalidate();
}

void ScriptTextCtrl::MarkError(int line, int column)
{
    m_errorLine = line;
    m_errorColumn = column;
    if (line > 0)
        SetCaret(line, column);
    Invalidate();
}

void ScriptTextCtrl::Type(const std::wstring& text)
{
    EraseSelection();
    InsertText(text);
    // InsertText moves only the caret; without this the anchor would stay behind and the inserted
    // text would end up selected.
    DropSelection();
    Edited();
}

std::wstring ScriptTextCtrl::GetSelectedText() const
{
    const Place from = std::min(Caret(), Anchor());
    const Place to = std::max(Caret(), Anchor());
    std::wstring text;
    for (int i = from.line; i <= to.line; ++i) {
        const std::wstring& line = m_lines[static_cast<std::size_t>(i)];
        const int begin = i == from.line ? from.column : 0;
        const int end = i == to.line ? to.column : static_cast<int>(line.size());
        text += line.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(std::max(0, end - begin)));
        if (i < to.line)
            text += L'\n';
    }
    return text;
}

void ScriptTextCtrl::DropSelection()
{
    m_anchorLine = m_line;
    m_anchorColumn = m_column;
}

bool ScriptTextCtrl::EraseSelection()
{
    if (!HasSelection())
        return false;
    const Place from = std::min(Caret(), Anchor());
    const Place to = std::max(Caret(), Anchor());
    std::wstring& first = m_lines[static_cast<std::size_t>(from.line)];
    // The tail is copied before the first line is cut, since both may be the same line: erasing
    // columns 2 to 4 of "abcdef" keeps "ef", cuts to "ab" and joins "abef". The line erase below
    // is then an empty range.
    const std::wstring rest = m_lines[static_cast<std::size_t>(to.line)].substr(static_cast<std::size_t>(to.column));
    first.erase(static_cast<std::size_t>(from.column));
    first += rest;
    m_lines.erase(m_lines.begin() + from.line + 1, m_lines.begin() + to.line + 1);
    m_line = from.line;
    m_column = from.column;
    DropSelection();
    return true;
}

// Inside a dialog, Tab, Enter and the arrows would otherwise go to dialog navigation instead of
// the editor.
unsigned ScriptTextCtrl::OnGetDlgCode() { return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB; }

int ScriptTextCtrl::LineHeight() const
{
    auto graphics = MeasuringGraphics();
    graphics->SetFont(EditorFont());
    return graphics->GetTextExtent(L"Ag").cy + 2;
}

// Room for the digits of the line count plus one: 120 lines reserve four zeros and 8 pixels. The
// text therefore shifts right when the count gains a digit.
int ScriptTextCtrl::GutterWidth() const
{
    auto graphics = MeasuringGraphics();
    graphics->SetFont(EditorFont());
    return graphics->GetTextExtent(std::wstring(std::to_wstring(m_lines.size()).size() + 1, L'0')).cx + 8;
}

// At least 1, so that paging still moves and ScrollToCaret keeps the caret's line at the top in a
// very low window.
int ScriptTextCtrl::VisibleLines() const { return std::max(1, (GetClientRect().Height() - 2) / LineHeight()); }

void ScriptTextCtrl::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, Look::Window);
    graphics.SetFont(EditorFont());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const int height = graphics.GetTextExtent(L"Ag").cy + 2;
    const int gutter = GutterWidth();
    graphics.FillSolidRect({0, 0, gutter, client.bottom}, kGutter);
    // The extra line covers one that is only partly visible at the bottom.
    const int last = std::min(static_cast<int>(m_lines.size()), m_top + client.Height() / height + 1);
    const bool selected = HasSelection();
    const Place from = std::min(Caret(), Anchor());
    const Place to = std::max(Caret(), Anchor());
    for (int i = m_top; i < last; ++i) {
        const int y = 1 + (i - m_top) * height;
        const std::wstring& line = m_lines[static_cast<std::size_t>(i)];
        if (i + 1 == m_errorLine)
            graphics.FillSolidRect({gutter, y, client.right, y + height}, kErrorLine);
        // Gives the x of a column by measuring the text before it. The clamp matters for the error
        // column, which may lie past the end of the line.
        const auto xAt = [&](int column) {
            const auto count = static_cast<std::size_t>(std::clamp(column, 0, static_cast<int>(line.size())));
            return gutter + 4 + graphics.GetTextExtent(line.substr(0, count)).cx;
        };
        if (selected && i >= from.line && i <= to.line) {
            // A selected line end shows as a little room after the text.
            const int left = xAt(i == from.line ? from.column : 0);
            const int right = i == to.line ? xAt(to.column) : xAt(static_cast<int>(line.size())) + 6;
            graphics.FillSolidRect({left, y, right, y + height}, kSelection);
        }
        graphics.SetTextColor(kGutterText);
        CRect number{0, y, gutter - 4, y + height};
        graphics.DrawText(std::to_wstring(i + 1), number, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        graphics.SetTextColor(Look::Text);
        CRect text{gutter + 4, y, client.right + 4096, y + height};
        graphics.DrawText(line, text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        if (i + 1 == m_errorLine && m_errorColumn > 0) {
            const int x = xAt(m_errorColumn - 1);
            graphics.DrawLine({x, y + height - 1}, {x + 8, y + height - 1}, Pen{Pen::Solid, 2, kErrorMark});
        }
        if (i == m_line && HasFocus()) {
            const int x = xAt(m_column);
            graphics.DrawLine({x, y}, {x, y + height - 1}, Pen{Pen::Solid, 1, Look::Text});
        }
    }
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, HasFocus() ? Look::Accent : Look::Border});
}

void ScriptTextCtrl::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    const bool control = InputState::IsKeyDown(VK_CONTROL);
    const bool shift = InputState::IsKeyDown(VK_SHIFT);
    // MoveCaretByKey may leave the caret out of range, so clamping comes before anything that uses
    // it. With Shift the anchor stays put, which extends the selection.
    if (MoveCaretByKey(key, control)) {
        ClampCaret();
        if (!shift)
            DropSelection();
        ScrollToCaret();
        Invalidate();
        return;
    }
    switch (key) {
    case 'A':
        if (control) {
            m_anchorLine = m_anchorColumn = 0;
            m_line = GetLineCount() - 1;
            m_column = static_cast<int>(m_lines.back().size());
            ScrollToCaret();
            Invalidate();
        }
        return;
    case 'C':
    case 'X':
    case 'V':
        if (control)
            ClipboardCommand(key);
        return;
    case VK_RETURN: Type(L"\n"); return;
    case VK_TAB: Type(L"    "); return;
    case VK_BACK:
    case VK_DELETE:
        // A selection is erased on its own; only without one does a single character or line end
        // go. At the very start or end of the text nothing changes and the parent isn't notified.
        if (EraseSelection() || (key == VK_BACK ? EraseBeforeCaret() : EraseAfterCaret()))
            Edited();
        return;
    default: return;
    }
}

bool ScriptTextCtrl::EraseBeforeCaret()
{
    auto& line = m_lines[static_cast<std::size_t>(m_line)];
    if (m_column > 0) {
        line.erase(static_cast<std::size_t>(--m_column), 1);
    } else if (m_line > 0) {
        // The text is moved out before its line is removed, as the reference dies with it.
        // Backspace at the start of "cd" below "ab" gives "abcd" with the caret at column 2.
        std::wstring rest = std::move(line);
        m_lines.erase(m_lines.begin() + m_line);
        auto& previous = m_lines[static_cast<std::size_t>(--m_line)];
        m_column = static_cast<int>(previous.size());
        previous += rest;
    } else {
        return false;
    }
    DropSelection();
    return true;
}

// The caret doesn't move here, so with no selection beforehand the anchor still matches it and
// needs no reset.
bool ScriptTextCtrl::EraseAfterCaret()
{
    auto& line = m_lines[static_cast<std::size_t>(m_line)];
    if (m_column < static_cast<int>(line.size())) {
        line.erase(static_cast<std::size_t>(m_column), 1);
    } else if (m_line + 1 < GetLineCount()) {
        line += m_lines[static_cast<std::size_t>(m_line + 1)];
        m_lines.erase(m_lines.begin() + m_line + 1);
    } else {
        return false;
    }
    return true;
}

// Returns true for every movement key, even when the caret can't go further, so the caller still
// drops the selection. Up, Down and paging change the line unchecked and rely on the caller's
// ClampCaret, which also shortens the column on a shorter line.
bool ScriptTextCtrl::MoveCaretByKey(unsigned key, bool control)
{
    const int page = VisibleLines();
    const auto& line = m_lines[static_cast<std::size_t>(m_line)];
    switch (key) {
    case VK_LEFT:
        if (m_column > 0)
            --m_column;
        else if (m_line > 0)
            m_column = static_cast<int>(m_lines[static_cast<std::size_t>(--m_line)].size());
        return true;
    case VK_RIGHT:
        if (m_column < static_cast<int>(line.size()))
            ++m_column;
        else if (m_line + 1 < GetLineCount()) {
            ++m_line;
            m_column = 0;
        }
        return true;
    case VK_UP: --m_line; return true;
    case VK_DOWN: ++m_line; return true;
    case VK_PRIOR: m_line -= page; return true;
    case VK_NEXT: m_line += page; return true;
    case VK_HOME:
        if (control)
            m_line = 0;
        m_column = 0;
        return true;
    case VK_END:
        if (control)
            m_line = GetLineCount() - 1;
        m_column = static_cast<int>(m_lines[static_cast<std::size_t>(m_line)].size());
        return true;
    default: return false;
    }
}

void ScriptTextCtrl::ClipboardCommand(unsigned key)
{
    // Copying comes before the cut erases the text, and without a selection the clipboard keeps
    // what it had.
    if (key != 'V' && HasSelection())
        Clipboard::SetText(GetSelectedText());
    if (key == 'X' && EraseSelection())
        Edited();
    else if (key == 'V')
        Type(Clipboard::GetText());
}

void ScriptTextCtrl::OnChar(unsigned character, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    // Enter, Tab and Backspace arrive as keys; Ctrl with a letter is a command.
    if (character >= 0x20 && character != 0x7F && !InputState::IsKeyDown(VK_CONTROL))
        Type(std::wstring(1, static_cast<wchar_t>(character)));
}

ScriptTextCtrl::Place ScriptTextCtrl::PlaceAt(CPoint point)
{
    Place place;
    place.line = std::clamp(m_top + (point.y - 1) / LineHeight(), 0, GetLineCount() - 1);
    auto graphics = MeasuringGraphics();
    graphics->SetFont(EditorFont());
    const std::wstring& line = m_lines[static_cast<std::size_t>(place.line)];
    const int x = point.x - GutterWidth() - 4;
    // Stops at the left edge of the character under the point: with characters 8 pixels wide, x =
    // 20 gives column 2. A point in the gutter gives column 0.
    while (place.column < static_cast<int>(line.size()) &&
           graphics->GetTextExtent(line.substr(0, static_cast<std::size_t>(place.column + 1))).cx <= x)
        ++place.column;
    return place;
}

void ScriptTextCtrl::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    SetFocus();
    const Place place = PlaceAt(point);
    m_line = place.line;
    m_column = place.column;
    if (!InputState::IsKeyDown(VK_SHIFT))
        DropSelection();
    m_dragging = true;
    // Capture keeps the moves and the button release coming when the pointer leaves the window, so
    // a drag can go past the edge and scroll.
    SetCapture();
    Invalidate();
}

void ScriptTextCtrl::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    if (!m_dragging)
        return;
    const Place place = PlaceAt(point);
    if (place == Caret())
        return;
    m_line = place.line;
    m_column = place.column;
    ScrollToCaret();
    Invalidate();
}

void ScriptTextCtrl::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    ReleaseCapture();
}

bool ScriptTextCtrl::OnMouseWheel(unsigned /*flags*/, short delta, CPoint /*point*/)
{
    // A standard wheel notch of 120 scrolls three lines. The caret stays where it is and may leave
    // the view.
    m_top = std::clamp(m_top - delta / 40, 0, std::max(0, GetLineCount() - 1));
    Invalidate();
    return true;
}

// Needs a caret in range and any selection already erased. Inserting "X\nY" at column 2 of "abcd"
// gives "abX" and "Ycd", with the caret after the Y.
void ScriptTextCtrl::InsertText(const std::wstring& text)
{
    for (const wchar_t c : text) {
        // Fetched again for each character, because a line feed inserts into m_lines, which can
        // move the strings, and changes m_line.
        auto& line = m_lines[static_cast<std::size_t>(m_line)];
        if (c == L'\n') {
            std::wstring rest = line.substr(static_cast<std::size_t>(m_column));
            line.erase(static_cast<std::size_t>(m_column));
            m_lines.insert(m_lines.begin() + ++m_line, std::move(rest));
            m_column = 0;
        } else if (c != L'\r') {
            line.insert(static_cast<std::size_t>(m_column++), 1, c);
        }
    }
}

void ScriptTextCtrl::Edited()
{
    // The marked error belongs to the text before the edit.
    m_errorLine = m_errorColumn = 0;
    ScrollToCaret();
    Invalidate();
    NotifyParent(EN_CHANGE);
}

void ScriptTextCtrl::ScrollToCaret()
{
    const int page = VisibleLines();
    if (m_line < m_top)
        m_top = m_line;
    else if (m_line >= m_top + page)
        m_top = m_line - page + 1;
}

void ScriptTextCtrl::ClampCaret()
{
    // The line is settled first, since the column's limit is the length of that line.
    m_line = std::clamp(m_line, 0, GetLineCount() - 1);
    m_column = std::clamp(m_column, 0, static_cast<int>(m_lines[static_cast<std::size_t>(m_line)].size()));
}
