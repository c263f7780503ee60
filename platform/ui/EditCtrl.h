#pragma once
#include "platform/ui/DialogControl.h"

#include <string>

// A single-line edit: caret, selection (Shift with the arrows, Home and
// End; the mouse; Ctrl+A), Backspace and Delete, typed characters. Styles:
// ES_LEFT/ES_CENTER/ES_RIGHT, ES_PASSWORD (shown as the password
// character), ES_READONLY, ES_NUMBER (digits only), ES_UPPERCASE,
// ES_LOWERCASE. Ctrl+C, Ctrl+X, Ctrl+V (and Ctrl+Insert, Shift+Delete,
// Shift+Insert) use the clipboard; a password is never copied. The text is
// the window text; a change by the user (or
// ReplaceSel) sends EN_CHANGE, a typed character beyond the limit
// EN_MAXTEXT.
class EditCtrl : public DialogControl {
public:
    ~EditCtrl() override { DestroyWindow(); }

    // Caret and selection as character positions; the caret is at `end`.
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const;
    // Replaces the selection as typing would (limit and style filters
    // apply), then EN_CHANGE.
    void ReplaceSel(const std::wstring& text);
    // 0: no limit.
    void SetLimitText(unsigned limit) { m_limit = limit; }
    unsigned GetLimitText() const { return m_limit; }
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    void SetPasswordChar(wchar_t character);
    wchar_t GetPasswordChar() const { return m_passwordChar; }
    // The text as painted (password characters instead of the text).
    std::wstring GetDisplayText() const;
    // The character position nearest a client x.
    int CharFromPos(int x) const;

protected:
    // Typed or pasted text after the style filters; empty when nothing may
    // go in.
    virtual std::wstring Filter(const std::wstring& text) const;

    unsigned OnGetDlgCode() override;
    void OnPaint(Graphics& graphics) override;
    void OnSetFocus(Wnd* other) override;
    void OnKillFocus(Wnd* other) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonDblClk(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;

private:
    // Client x of a character position, scrolling and alignment included.
    int XOfPosition(int position) const;
    int TextWidth(int count) const;
    int TextLeft() const;
    void MoveCaret(int position, bool extend);
    void EraseSelectionOr(int from, int to);
    void Edited();
    // Copy ('C'), cut ('X') or paste ('V') through the clipboard.
    void ClipboardCommand(unsigned key);
    void ScrollToCaret();

    int m_anchor = 0;
    int m_caret = 0;
    int m_scroll = 0;
    unsigned m_limit = 0;
    wchar_t m_passwordChar = L'\u25CF';
    bool m_dragging = false;
};
