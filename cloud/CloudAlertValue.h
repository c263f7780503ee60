#pragma once
#include "platform/ui/EditCtrl.h"

// The threshold of one side of a cloud alert. Until it is first focused it
// shows the grey hint "wartość", centred; focusing it clears the hint and
// the typed number is right-aligned.
class CloudAlertValue : public EditCtrl {
public:
    static constexpr wchar_t kHint[] = L"wartość";

    void ShowHint();
    bool IsShowingHint() const { return GetWindowText() == kHint; }
    // A value shown by the program: right-aligned like a typed one.
    void SetValueText(const std::wstring& text);

protected:
    void OnPaint(Graphics& graphics) override;
    void OnSetFocus(Wnd* other) override;
};
