#pragma once

// Styles, notification codes and command ids of dialogs and their
// standard controls.

// Child-window styles that dialogs read.
constexpr unsigned WS_GROUP = 0x00020000;
constexpr unsigned WS_TABSTOP = 0x00010000;
constexpr unsigned WS_VSCROLL = 0x00200000;
constexpr unsigned WS_HSCROLL = 0x00100000;
constexpr unsigned DS_MODALFRAME = 0x0080;
constexpr unsigned DS_CENTER = 0x0800;

// Static texts and pictures.
constexpr unsigned SS_LEFT = 0x0000;
constexpr unsigned SS_CENTER = 0x0001;
constexpr unsigned SS_RIGHT = 0x0002;
constexpr unsigned SS_ICON = 0x0003;
constexpr unsigned SS_BITMAP = 0x000E;
constexpr unsigned SS_TYPEMASK = 0x001F;
constexpr unsigned SS_NOPREFIX = 0x0080;
constexpr unsigned SS_CENTERIMAGE = 0x0200;

// Buttons: the low four bits are the kind.
constexpr unsigned BS_PUSHBUTTON = 0x0000;
constexpr unsigned BS_DEFPUSHBUTTON = 0x0001;
constexpr unsigned BS_CHECKBOX = 0x0002;
constexpr unsigned BS_AUTOCHECKBOX = 0x0003;
constexpr unsigned BS_RADIOBUTTON = 0x0004;
constexpr unsigned BS_3STATE = 0x0005;
constexpr unsigned BS_AUTO3STATE = 0x0006;
constexpr unsigned BS_GROUPBOX = 0x0007;
constexpr unsigned BS_AUTORADIOBUTTON = 0x0009;
constexpr unsigned BS_TYPEMASK = 0x000F;
// The button also tells its parent when it gains and loses the focus.
constexpr unsigned BS_NOTIFY = 0x4000;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_INDETERMINATE = 2;

// Edits.
constexpr unsigned ES_LEFT = 0x0000;
constexpr unsigned ES_CENTER = 0x0001;
constexpr unsigned ES_RIGHT = 0x0002;
constexpr unsigned ES_UPPERCASE = 0x0008;
constexpr unsigned ES_LOWERCASE = 0x0010;
constexpr unsigned ES_PASSWORD = 0x0020;
constexpr unsigned ES_AUTOHSCROLL = 0x0080;
constexpr unsigned ES_READONLY = 0x0800;
constexpr unsigned ES_NUMBER = 0x2000;

// Combo boxes and list boxes.
constexpr unsigned CBS_DROPDOWN = 0x0002;
constexpr unsigned CBS_DROPDOWNLIST = 0x0003;
constexpr unsigned CBS_TYPEMASK = 0x0003;
constexpr unsigned CBS_SORT = 0x0100;
constexpr unsigned LBS_NOTIFY = 0x0001;
constexpr unsigned LBS_SORT = 0x0002;

// Up-down (spin) controls: the buddy's number set by the spin; placed on the
// buddy's right edge, narrowing it; the arrow keys in the buddy step it.
constexpr unsigned UDS_SETBUDDYINT = 0x0002;
constexpr unsigned UDS_ALIGNRIGHT = 0x0004;
constexpr unsigned UDS_ARROWKEYS = 0x0020;

// Scroll bars.
constexpr unsigned SBS_HORZ = 0x0000;
constexpr unsigned SBS_VERT = 0x0001;

// Notification codes in the high word of WM_COMMAND's wParam.
constexpr unsigned BN_CLICKED = 0;
constexpr unsigned BN_SETFOCUS = 6;
constexpr unsigned BN_KILLFOCUS = 7;
constexpr unsigned EN_SETFOCUS = 0x0100;
constexpr unsigned EN_KILLFOCUS = 0x0200;
constexpr unsigned EN_CHANGE = 0x0300;
constexpr unsigned EN_MAXTEXT = 0x0501;
constexpr unsigned CBN_SELCHANGE = 1;
constexpr unsigned CBN_DBLCLK = 2;
constexpr unsigned CBN_SETFOCUS = 3;
constexpr unsigned CBN_KILLFOCUS = 4;
constexpr unsigned CBN_EDITCHANGE = 5;
constexpr unsigned CBN_DROPDOWN = 7;
constexpr unsigned CBN_CLOSEUP = 8;
constexpr unsigned LBN_SELCHANGE = 1;
constexpr unsigned LBN_DBLCLK = 2;

// WM_HSCROLL and WM_VSCROLL codes (low word of wParam).
constexpr unsigned SB_LINEUP = 0;
constexpr unsigned SB_LINEDOWN = 1;
constexpr unsigned SB_PAGEUP = 2;
constexpr unsigned SB_PAGEDOWN = 3;
constexpr unsigned SB_THUMBPOSITION = 4;
constexpr unsigned SB_THUMBTRACK = 5;
constexpr unsigned SB_TOP = 6;
constexpr unsigned SB_BOTTOM = 7;
constexpr unsigned SB_ENDSCROLL = 8;

// List and combo answers.
constexpr int LB_ERR = -1;
constexpr int CB_ERR = -1;

// Dialog command ids (and MessageBox answers).
constexpr unsigned IDOK = 1;
constexpr unsigned IDCANCEL = 2;
constexpr unsigned IDABORT = 3;
constexpr unsigned IDRETRY = 4;
constexpr unsigned IDIGNORE = 5;
constexpr unsigned IDYES = 6;
constexpr unsigned IDNO = 7;
constexpr unsigned IDC_STATIC = 0xFFFFFFFFu;
