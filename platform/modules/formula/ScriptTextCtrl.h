#pragma once
#include "platform/ui/DialogControl.h"

#include <string>
#include <vector>

// The script text of the formula editor: several lines, a gutter with line
// numbers, the caret moved by the arrows, Home, End, Page Up/Down (Ctrl+Home
// and Ctrl+End: the whole text) and the mouse; with Shift, or by dragging,
// they select, as does Ctrl+A. Enter, Backspace, Delete, Tab (four spaces)
// and typed characters edit it, replacing the selection; Ctrl+C, Ctrl+X and
// Ctrl+V go through the clipboard. A change by the user sends EN_CHANGE. One
// line may be marked as the line of a syntax error, with its column.
class ScriptTextCtrl : public DialogControl {
public:
    ~ScriptTextCtrl() override { DestroyWindow(); }

    // Lines end with '\n'; '\r' is dropped.
    void SetScript(const std::wstring& text);
    std::wstring GetScript() const;
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    // Line and column from 1.
    void SetCaret(int line, int column);
    int GetCaretLine() const { return m_line + 1; }
    int GetCaretColumn() const { return m_column + 1; }
    // Marks an error (line and column from 1); 0 clears it.
    void MarkError(int line, int column);
    int GetMarkedErrorLine() const { return m_errorLine; }
    // Types text as the user would (EN_CHANGE after).
    void Type(const std::wstring& text);
    // The selected text, lines joined by '\n'; empty without a selection.
    std::wstring GetSelectedText() const;

protected:
    unsigned OnGetDlgCode() override;
    void OnPaint(Graphics& graphics) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    bool OnMouseWheel(unsigned flags, short delta, CPoint point) override;

private:
    struct Place {
        int line = 0;
        int column = 0;
        auto operator<=>(const Place&) const = default;
    };
    Place Caret() const { return {m_line, m_column}; }
    Place Anchor() const { return {m_anchorLine, m_anchorColumn}; }
    bool HasSelection() const { return Caret() != Anchor(); }
    void DropSelection();
    // Removes the selected text; false when nothing was selected.
    bool EraseSelection();
    // Backspace and Delete without a selection; false at the text's start or end.
    bool EraseBeforeCaret();
    bool EraseAfterCaret();
    // Moves the caret (keyboard), extending the selection when asked.
    bool MoveCaretByKey(unsigned key, bool control);
    void ClipboardCommand(unsigned key);
    Place PlaceAt(CPoint point);
    int LineHeight() const;
    int GutterWidth() const;
    int VisibleLines() const;
    void InsertText(const std::wstring& text);
    void Edited();
    void ScrollToCaret();
    void ClampCaret();

    std::vector<std::wstring> m_lines{std::wstring{}};
    int m_line = 0;
    int m_column = 0;
    int m_anchorLine = 0;
    int m_anchorColumn = 0;
    bool m_dragging = false;
    int m_top = 0;
    int m_errorLine = 0;
    int m_errorColumn = 0;
};
