#pragma once
#include "platform/ui/Dialog.h"

class MFCPropertySheet;

// A page of a property sheet run as a wizard: a child dialog of its own
// template that the sheet shows in turn and asks before it moves on.
class OMFCPropertyPage : public Dialog {
public:
    explicit OMFCPropertyPage(unsigned templateId) : Dialog(templateId), m_templateId(templateId) {}

    unsigned GetTemplateId() const { return m_templateId; }
    MFCPropertySheet* GetSheet() const { return m_sheet; }
    void SetSheet(MFCPropertySheet* sheet) { m_sheet = sheet; }

    // The page is about to be shown.
    virtual bool OnSetActive() { return true; }
    // -1 keeps the page; anything else lets the sheet move on.
    virtual long OnWizardNext() { return 0; }
    virtual long OnWizardBack() { return 0; }
    // False keeps the sheet open.
    virtual bool OnWizardFinish() { return true; }
    // Ends the sheet as cancelled.
    void TerminateSheet();

    // Enter, Esc and Tab belong to the sheet, whose buttons they press.
    bool PreTranslateMessage(Msg& /*message*/) override { return false; }

private:
    unsigned m_templateId;
    MFCPropertySheet* m_sheet = nullptr;
};
