#pragma once
#include "platform/res/DialogTemplate.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wnd.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

// A dialog built from a template (resources/dialogs/<id>.dlg, or one made
// in code): modeless through Create, modal through DoModal. Its controls
// are made in template order, which is the tab order; members bound with
// DDX_Control take the place of the template's control of their id. Sizes
// are dialog units of the template's font: a unit is a quarter of the
// font's average character width across, an eighth of its height down.
//
// Keys: Tab and Shift+Tab move over the WS_TABSTOP controls, the arrows
// over the radio buttons of a group, Enter clicks the focused push button,
// else the default one (BS_DEFPUSHBUTTON), else IDOK; Esc is IDCANCEL, and
// so is closing the window. A control that wants all keys (WM_GETDLGCODE
// DLGC_WANTALLKEYS) keeps Enter and Esc. Controls notify the dialog
// through WM_COMMAND, which its message map handles; IDOK and IDCANCEL
// not handled there run OnOK and OnCancel.
class Dialog : public Wnd {
public:
    explicit Dialog(unsigned templateId = 0, Wnd* parent = nullptr);
    ~Dialog() override;

    // Modeless; shown when the template has WS_VISIBLE.
    bool Create(unsigned templateId, Wnd* parent = nullptr);
    bool CreateIndirect(const DialogTemplate& dialogTemplate, Wnd* parent = nullptr);
    // Runs the dialog modally over its parent and answers the result of
    // EndDialog (-1 when the dialog could not be made or its loop was cut
    // short). The window is destroyed when it returns.
    virtual int DoModal();
    // Modal: ends the loop with `result`; modeless: hides the dialog.
    void EndDialog(int result);
    // Loads the members into the controls, or saves and checks them back;
    // false (the user told why, the control focused) when a value fails.
    bool UpdateData(bool saveAndValidate = true);

    void GotoDlgCtrl(Wnd* control);
    // The next tab stop from the focus; a group of radio buttons is one
    // stop, entered at its checked button.
    void NextDlgCtrl(bool backwards = false);
    // The first tab stop: where a dialog or popup takes the keys as it opens.
    void GotoFirstDlgCtrl();
    // The id of the default push button, else IDOK.
    unsigned GetDefID() const;
    // Dialog units to pixels.
    CRect MapDialogRect(const CRect& rect) const;
    const Font& GetDialogFont() const { return m_font; }
    bool IsModal() const { return m_modal; }

    // The template's font, and its average character width (of the Latin
    // letters) and line height: four and eight dialog units.
    static Font FontOf(const DialogTemplate& dialogTemplate);
    static CSize BaseUnits(const Font& font);

    // For DDX_Control while binding.
    void BindControl(unsigned id, Wnd& control);

    bool PreTranslateMessage(Msg& message) override;

protected:
    // DoModal with a template made in code.
    int DoModalIndirect(const DialogTemplate& dialogTemplate);
    // The owner of a modal dialog made without a parent, so that it opens
    // and stays in front of the window it belongs to: the innermost modal
    // window, else the top-level window holding the focus, else the first
    // shown captioned window no other owns (the main window); null without.
    static Wnd* DefaultOwner();
    // After the controls exist. The default loads the data (UpdateData
    // false); true lets the dialog focus its first tab stop.
    virtual bool OnInitDialog();
    // The default saves the data and ends with IDOK when it checks.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& exchange);
    // Tells the user about a value that failed; a message box by default.
    virtual void ReportDataFailure(const std::wstring& message);

    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    bool OnCommand(WParam wParam, LParam lParam) override;
    void OnClose() override;
    bool OnEraseBkgnd(Graphics& graphics) override;

private:
    bool CreateControls(const DialogTemplate& dialogTemplate);
    CRect PlaceDialog(CSize size, Wnd* parent) const;
    // Handles a dialog key; true when it was one.
    bool HandleKey(unsigned key, Wnd* focus);
    void ClickButton(unsigned id);
    void MoveInRadioGroup(Wnd& radio, bool backwards);

    unsigned m_templateId;
    Wnd* m_parentWnd;
    Font m_font;
    CSize m_baseUnits{8, 16};
    bool m_modal = false;
    // EndDialog called before the modal loop ran.
    std::optional<int> m_endedEarly;
    std::map<unsigned, Wnd*> m_bound;
    std::vector<std::unique_ptr<Wnd>> m_ownControls;
};
