#pragma once
#include "platform/res/MenuItem.h"
#include "platform/ui/Msg.h"
#include "platform/util/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

class MenuPopupWnd;
class Wnd;

// TrackPopupMenu flags.
constexpr unsigned TPM_LEFTALIGN = 0x0000;
constexpr unsigned TPM_CENTERALIGN = 0x0004;
constexpr unsigned TPM_RIGHTALIGN = 0x0008;
constexpr unsigned TPM_TOPALIGN = 0x0000;
constexpr unsigned TPM_VCENTERALIGN = 0x0010;
constexpr unsigned TPM_BOTTOMALIGN = 0x0020;
constexpr unsigned TPM_LEFTBUTTON = 0x0000;
constexpr unsigned TPM_RIGHTBUTTON = 0x0002;
constexpr unsigned TPM_NONOTIFY = 0x0080;
constexpr unsigned TPM_RETURNCMD = 0x0100;

// Shows a menu resource's entries as a popup menu and tracks it: a nested
// modal loop while the popup (and its sub-menus) holds the keyboard focus
// and the mouse capture. The mouse hovers, opens sub-menus and chooses with
// the left button (and the right one with TPM_RIGHTBUTTON); the keys are
// Up, Down, Home, End, Right and Enter (open), Left and Esc (close a
// level), Enter and Space (choose) and access keys ("&x"). A press outside
// every level, the loss of the capture or of the application's activation
// closes the menu. Grayed entries are shown but never chosen.
class MenuTracker {
public:
    // With TPM_RETURNCMD answers the chosen command (0: none); otherwise
    // WM_COMMAND(command) is posted to `owner` (unless TPM_NONOTIFY) and the
    // answer is 1 when a command was chosen, else 0. `point` is in screen
    // coordinates; the flags align the menu to it.
    static unsigned TrackPopupMenu(const std::vector<MenuItem>& items, unsigned flags, CPoint point, Wnd* owner);

    // The levels open now, outermost first; for tests that drive a menu
    // from the modal hook.
    static std::vector<MenuPopupWnd*> OpenLevels();

    // From the levels.
    void OnMouse(unsigned message, CPoint screenPoint);
    void OnKeyDown(unsigned key);
    void OnChar(unsigned character);
    void Cancel();

    ~MenuTracker();

private:
    MenuTracker(unsigned flags, Wnd* owner);
    unsigned Run(const std::vector<MenuItem>& items, CPoint point);
    bool OpenLevel(const std::vector<MenuItem>& items, CPoint at, unsigned align);
    void OpenSubMenu(std::size_t level, int index, bool selectFirst);
    void CloseLevelsAfter(std::size_t level);
    // The level under a screen point, or -1.
    int LevelAt(CPoint screenPoint) const;
    void MoveHot(MenuPopupWnd& popup, int step, int from);
    void Activate(std::size_t level, int index, bool byKey);
    void End(unsigned command);

    unsigned m_flags;
    Wnd* m_owner;
    std::vector<std::unique_ptr<MenuPopupWnd>> m_levels;
    bool m_ended = false;
};
