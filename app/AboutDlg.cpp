/*
 * Creates, places and paints the About box. CreateAbout makes the window and OnInitDialog gives it
 * the picture's size; ShowOverParent then centres it, strips the frame, shows it and takes the
 * focus, so it needs a window already made. All painting happens in OnEraseBkgnd. The input
 * handlers only hide the window, which leaves it ready for the next showing, and the destructor
 * destroys it.
 */
#include "app/AboutDlg.h"

#include "app/AboutDlgData.h"
#include "app/AboutPicture.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"

#include <array>

namespace {

// The frame and caption styles the picture never shows.
constexpr unsigned kFrameStyles = WS_CAPTION | WS_BORDER | WS_THICKFRAME | WS_SYSMENU;

} // namespace

AboutDlg::AboutDlg(const AppVersionNumber& version, std::shared_ptr<const AboutDlgData> data)
    : m_version(version), m_data(std::move(data))
{
}

// The window is destroyed here, while the object is still an AboutDlg; in the base destructor
// virtual calls would no longer reach the handlers of this class.
AboutDlg::~AboutDlg()
{
    DestroyWindow();
}

bool AboutDlg::CreateAbout(Wnd* parent)
{
    return Create(kTemplateId, parent);
}

std::wstring AboutDlg::VersionText(const AppVersionNumber& version)
{
    return L"Wersja: " + version.ToString();
}

// An index outside 0 to 2, such as -1 or 3, falls back to the first colour.
COLORREF AboutDlg::TextColour(int colourIndex)
{
    static constexpr std::array<COLORREF, 3> colours = {RGB(24, 40, 72), RGB(255, 255, 255), RGB(200, 60, 20)};
    return colourIndex >= 0 && colourIndex < static_cast<int>(colours.size())
               ? colours[static_cast<std::size_t>(colourIndex)]
               : colours[0];
}

bool AboutDlg::OnInitDialog()
{
    const bool focusFirst = Dialog::OnInitDialog();
    // The whole window is client area: it takes the picture's size where it stands.
    const CRect rect = GetWindowRect();
    MoveWindow(CRect{rect.left, rect.top, rect.left + AboutPicture::kSize.cx, rect.top + AboutPicture::kSize.cy}, false);
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetAppIcons(this);
    return focusFirst;
}

void AboutDlg::ShowOverParent()
{
    CentreOnParent();
    ClipToClientArea();
    ShowWindow(SW_SHOWNORMAL);
    // Holding the focus, so that losing it hides the box.
    SetFocus();
}

// Half of the difference in size goes on each side: an owner 1000 wide at 100 and a box 400 wide
// give left = 100 + 600 / 2 = 400. A box larger than its owner gets a negative offset and
// overhangs evenly. Without an owner the box stays where it is.
void AboutDlg::CentreOnParent()
{
    const Wnd* owner = GetOwner();
    if (!owner)
        return;
    const CRect over = owner->GetWindowRect();
    const CRect rect = GetWindowRect();
    const int left = over.left + (over.Width() - rect.Width()) / 2;
    const int top = over.top + (over.Height() - rect.Height()) / 2;
    MoveWindow(CRect{left, top, left + rect.Width(), top + rect.Height()}, true);
}

void AboutDlg::ClipToClientArea()
{
    ModifyStyle(kFrameStyles, 0);
    Invalidate();
}

// With a picture 400 wide this is the square from (378, 6) to (394, 22).
CRect AboutDlg::CloseMarkRect()
{
    constexpr int kSide = 16;
    constexpr int kMargin = 6;
    return {AboutPicture::kSize.cx - kMargin - kSide, kMargin, AboutPicture::kSize.cx - kMargin, kMargin + kSide};
}

// The picture covers the whole area, so it has to come before the version and the close mark.
// Returning true reports the background as erased, which keeps a default fill from covering it.
bool AboutDlg::OnEraseBkgnd(Graphics& graphics)
{
    AboutPicture::Paint(graphics);
    PaintVersion(graphics);
    PaintCloseMark(graphics);
    return true;
}

void AboutDlg::PaintCloseMark(Graphics& graphics)
{
    // Without a caption the box shows how it closes: a click (anywhere) on it.
    const CRect box = CloseMarkRect();
    graphics.FillAlphaRect(box, RGB(255, 255, 255), 160);
    graphics.DrawRectangle(box, Pen{Pen::Solid, 1, RGB(120, 130, 150)});
    const Pen cross{Pen::Solid, 2, RGB(60, 70, 90)};
    constexpr int kInset = 4;
    graphics.DrawLine({box.left + kInset, box.top + kInset}, {box.right - kInset, box.bottom - kInset}, cross);
    graphics.DrawLine({box.left + kInset, box.bottom - kInset}, {box.right - kInset, box.top + kInset}, cross);
}

// Save and Restore keep the font, text colour and background mode from reaching what is painted
// next.
void AboutDlg::PaintVersion(Graphics& graphics) const
{
    if (!m_data)
        return;
    graphics.Save();
    Font font;
    if (m_data->GetFontHeight() != 0)
        font.height = m_data->GetFontHeight();
    graphics.SetFont(font);
    graphics.SetTextColor(TextColour(m_data->GetColorIndex()));
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    const std::wstring text = VersionText(m_version);
    CRect rect{0, 0, 0, 0};
    // This call only measures: DT_CALCRECT sets the rectangle to the text's size and draws
    // nothing. The font must be selected by then. A text measured as 100 by 16 for the position
    // (163, 72) is drawn in (163, 72) to (263, 88).
    graphics.DrawText(text, rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    rect = CRect{m_data->GetX(), m_data->GetY(), m_data->GetX() + rect.Width(), m_data->GetY() + rect.Height()};
    graphics.DrawText(text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    graphics.Restore();
}

void AboutDlg::OnLButtonDown(unsigned flags, CPoint point)
{
    Dialog::OnLButtonDown(flags, point);
    ShowWindow(SW_HIDE);
}

void AboutDlg::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    if (key == VK_ESCAPE || key == VK_RETURN)
        ShowWindow(SW_HIDE);
    else
        Dialog::OnKeyDown(key, repeatCount, flags);
}

// The base handler is not called, so cancelling leaves the window in existence.
void AboutDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void AboutDlg::OnKillFocus(Wnd* other)
{
    Dialog::OnKillFocus(other);
    ShowWindow(SW_HIDE);
}
