#pragma once
#include "platform/ui/DialogControl.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowMessages.h"

// What an up-down control sends its parent (WM_NOTIFY, UDN_DELTAPOS) before
// it moves: the position and the step; a non-zero answer keeps it where it
// is.
struct NmUpDown : NotifyHeader {
    int iPos = 0;
    int iDelta = 0;
};
constexpr int UDN_DELTAPOS = -722;
// wParam: the buddy's handle; answers the previous buddy's.
constexpr unsigned UDM_SETBUDDY = WM_USER + 105;
constexpr unsigned UDM_GETBUDDY = WM_USER + 106;

// An up-down (spin) control: two arrows, upper and lower, that step a
// position within a range and tell the parent of each step first. The range
// runs from `lower` to `upper`, and the up arrow moves towards `upper`; the
// default range is 100 to 0, so up steps by -1, as the system control does.
// With a buddy (an edit beside it): UDS_ALIGNRIGHT puts the control on the
// buddy's right edge and narrows the buddy by its width, UDS_ARROWKEYS lets
// the Up and Down keys in the buddy step it, UDS_SETBUDDYINT starts each
// step from the buddy's number and writes the new position there. A held
// arrow repeats.
class SpinButtonCtrl : public DialogControl {
public:
    ~SpinButtonCtrl() override;

    // Answers the previous buddy, or null.
    Wnd* SetBuddy(Wnd* buddy);
    Wnd* GetBuddy() const { return FromHandle(m_buddy); }
    void SetRange(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    void SetPos(int position);
    int GetPos() const { return m_position; }
    // One step as the up (or down) arrow makes it; false when the parent
    // kept the control where it was.
    bool Step(bool up);

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    unsigned OnGetDlgCode() override;
    void OnDestroy() override;
    void OnPaint(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnTimer(unsigned id) override;
    void OnCaptureChanged(Wnd* newCapture) override;

private:
    enum class Arrow { None, Up, Down };

    Arrow ArrowAt(CPoint point) const;
    void SetPressed(Arrow arrow);
    void AlignOnBuddy(Wnd& buddy);
    bool OnLoopMessage(const Msg& message);
    void RemoveKeyHook();

    WndHandle m_buddy{};
    int m_lower = 100;
    int m_upper = 0;
    int m_position = 0;
    Arrow m_pressed = Arrow::None;
    int m_keyHook = 0;
};
