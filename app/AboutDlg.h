#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Dialog.h"
#include "platform/util/AppVersionNumber.h"

#include <memory>
#include <string>

class AboutDlgData;

// The About box: a borderless picture with the program's version written on
// it where the edition's data says, and a close mark in its top-right
// corner. Used modeless: shown on every About command, hidden again by a
// click on it, Esc, or when it loses the focus.
class AboutDlg : public Dialog {
public:
    static constexpr unsigned kTemplateId = 111;

    // Without data (an edition without an About box) no version is written.
    AboutDlg(const AppVersionNumber& version, std::shared_ptr<const AboutDlgData> data);
    ~AboutDlg() override;

    bool CreateAbout(Wnd* parent);
    // What every About command does: centred over the owner, without a
    // frame, shown and focused.
    void ShowOverParent();
    // Moves the window so that its centre is its owner's centre.
    void CentreOnParent();
    // The window shows its client area only: no frame, no caption.
    void ClipToClientArea();

    // "Wersja: <four-part version>"
    static std::wstring VersionText(const AppVersionNumber& version);
    // The edition's colour table: the colours behind its indices.
    static COLORREF TextColour(int colourIndex);
    // Where the close mark is drawn (client coordinates).
    static CRect CloseMarkRect();

protected:
    bool OnInitDialog() override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    // Esc and Enter hide the box, as a click does.
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnCancel() override;
    void OnKillFocus(Wnd* other) override;

private:
    void PaintVersion(Graphics& graphics) const;
    static void PaintCloseMark(Graphics& graphics);

    const AppVersionNumber m_version;
    const std::shared_ptr<const AboutDlgData> m_data;
};
