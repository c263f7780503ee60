#pragma once
#include <string>

class Dialog;
class Wnd;

// One run of a dialog's DoDataExchange: binding member controls to the
// template's ids (before the controls exist), loading the members' values
// into the controls, or saving and checking the controls' values into the
// members. A value that does not check stops the save: the control gets
// the focus and the dialog tells the user why.
class DataExchange {
public:
    enum class Mode { Bind, Load, Save };

    DataExchange(Dialog& dialog, Mode mode) : m_dialog(dialog), m_mode(mode) {}

    Dialog& GetDialog() const { return m_dialog; }
    Mode GetMode() const { return m_mode; }
    bool IsSaving() const { return m_mode == Mode::Save; }
    // The control of the id while loading or saving; null when binding or
    // when the dialog has none (which is a fault of the template).
    Wnd* Control(unsigned id) const;
    // The first failure is kept; later exchanges of this run do nothing.
    void Fail(unsigned id, const std::wstring& message);
    bool HasFailed() const { return m_failed; }
    unsigned GetFailedId() const { return m_failedId; }
    const std::wstring& GetFailMessage() const { return m_message; }

private:
    Dialog& m_dialog;
    Mode m_mode;
    bool m_failed = false;
    unsigned m_failedId = 0;
    std::wstring m_message;
};

// The exchanges: text as a string, an integer or a number (a comma is
// taken for the decimal point), a check box's state, the index of the
// checked radio button of the group that starts at `id` (-1: none), a
// combo box's selection by index or by text, and a member control that
// stands for the template's control of the id.
void DDX_Text(DataExchange& exchange, unsigned id, std::wstring& value);
void DDX_Text(DataExchange& exchange, unsigned id, int& value);
void DDX_Text(DataExchange& exchange, unsigned id, double& value);
void DDX_Check(DataExchange& exchange, unsigned id, int& value);
void DDX_Radio(DataExchange& exchange, unsigned id, int& value);
void DDX_CBIndex(DataExchange& exchange, unsigned id, int& value);
void DDX_CBString(DataExchange& exchange, unsigned id, std::wstring& value);
void DDX_Control(DataExchange& exchange, unsigned id, Wnd& control);
