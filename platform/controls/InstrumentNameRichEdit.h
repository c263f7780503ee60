#pragma once
#include "platform/ui/EditCtrl.h"

#include <string>

// The edit of an instrument's name: it refuses an edit that leaves a name
// its validator rejects (and tells its parent with EN_MAXTEXT, the refused
// text kept for GetRefusedText), and offers each key to its owner first (the
// owner's nonzero answer to GetEditKeyDownMessage, virtual key in wParam,
// takes the key).
class InstrumentNameRichEdit : public EditCtrl {
public:
    class IInstrumentNameValidator {
    public:
        virtual ~IInstrumentNameValidator() = default;
        virtual bool IsNameValid(const std::wstring& text) const = 0;
    };

    explicit InstrumentNameRichEdit(const IInstrumentNameValidator* validator) : m_validator(validator) {}
    ~InstrumentNameRichEdit() override { DestroyWindow(); }

    void SetOwner(Wnd* owner) { m_keyOwner = owner; }
    // Sets the text with the caret at its end, without a change notice. Like
    // a single-line control it keeps only what comes before a line break, so
    // that a suggestion "name\nmarket" reads back as the name.
    void SetInstrumentText(const std::wstring& text);
    static unsigned GetEditKeyDownMessage();
    // The text of the last refused edit.
    const std::wstring& GetRefusedText() const { return m_refused; }

protected:
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeatCount, unsigned flags) override;

private:
    // Runs an edit; undoes it when the validator rejects the result.
    template <typename Edit>
    void Checked(Edit edit);

    const IInstrumentNameValidator* m_validator;
    Wnd* m_keyOwner = nullptr;
    std::wstring m_refused;
};
