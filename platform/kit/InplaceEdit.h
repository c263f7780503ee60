#pragma once
#include "platform/ui/EditCtrl.h"

#include <functional>
#include <string>

// An edit box laid over a cell or field while the user types into it:
// Enter takes the text, Esc drops it, losing the focus takes it too. Keys
// that would make a text the validator refuses are swallowed. It ends once.
// Over a field with a list, F4 or Alt with an arrow drops the list down.
class InplaceEdit : public EditCtrl {
public:
    using Done = std::function<void(bool cancelled)>;
    using Validator = std::function<bool(const std::wstring&)>;

    explicit InplaceEdit(Done done, Validator validator = {})
        : m_done(std::move(done)), m_validator(std::move(validator))
    {
    }

    // What F4 or Alt+Down/Up does; nothing without it.
    void SetDropDown(std::function<void()> dropDown) { m_dropDown = std::move(dropDown); }

    bool PreTranslateMessage(Msg& message) override;

protected:
    unsigned OnGetDlgCode() override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;
    void OnKillFocus(Wnd* other) override;

private:
    void End(bool cancelled);

    Done m_done;
    Validator m_validator;
    std::function<void()> m_dropDown;
    bool m_ended = false;
};
