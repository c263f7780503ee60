#pragma once
#include <functional>
#include <string>

class Wnd;

// MessageBox types: the buttons, the icon and the default button.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x0002;
constexpr unsigned MB_YESNOCANCEL = 0x0003;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_RETRYCANCEL = 0x0005;
constexpr unsigned MB_TYPEMASK = 0x000F;
constexpr unsigned MB_ICONHAND = 0x0010;
constexpr unsigned MB_ICONERROR = MB_ICONHAND;
constexpr unsigned MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr unsigned MB_ICONASTERISK = 0x0040;
constexpr unsigned MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned MB_ICONMASK = 0x00F0;
constexpr unsigned MB_DEFBUTTON1 = 0x0000;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;
constexpr unsigned MB_DEFBUTTON3 = 0x0200;
constexpr unsigned MB_DEFMASK = 0x0F00;

// Shows `text` under `caption` with the buttons and icon of `type`, modally
// over `parent`'s window, and answers the button pressed (IDOK, IDCANCEL,
// IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE). Esc and closing answer IDCANCEL
// when there is a Cancel button (IDOK for MB_OK, IDNO for MB_YESNO), and
// are ignored otherwise. With a hook set, the hook answers instead and nothing is
// shown (tests). Without a window system to show it on (no UI loop, or a
// loop with neither a backend nor a modal hook) nothing is shown and the
// answer is CautiousAnswer(type).
int MessageBox(Wnd* parent, const std::wstring& text, const std::wstring& caption, unsigned type = MB_OK);

// The answer that commits to nothing: Cancel where the box has it, else
// No, else Abort; IDOK for a box with OK alone. Never OK to a question.
int CautiousAnswer(unsigned type);
// A message box can be shown: the UI thread has a loop with a window
// system or a modal hook, or a message box hook is set.
bool CanShowMessageBox();

using MessageBoxHook = std::function<int(const std::wstring& text, const std::wstring& caption, unsigned type)>;
// An empty hook shows the boxes again.
void SetMessageBoxHook(MessageBoxHook hook);
