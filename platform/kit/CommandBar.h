#pragma once
#include "platform/kit/Controls.h"
#include "platform/kit/InplaceEdit.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/IToolTipSource.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <string>
#include <vector>

class CommandBars;
class ControlEdit;
class ControlGallery;

// Where a bar is docked.
enum class BarPosition { Top, Bottom, Left, Right, Floating, Popup };

// A bar of controls: a toolbar, the ribbon, or the contents of a popup. A
// window, so that the idle pass updates its controls while it is shown.
// A click on an enabled button sends its command to the frame (WM_COMMAND
// posted to the command bars' site, else to the top-level window). A
// gallery shows its items beside a column of buttons that scroll it by rows
// and drop its popup down; a click on an item notifies the frame. A click
// on an edit box's field lets the user type into it; Enter confirms the
// text (when the control accepts it) to the frame as a notification.
class CommandBar : public Wnd, public IToolTipSource {
public:
    CommandBar() = default;

    // The tooltip of the control under the point, as the bars format it.
    std::wstring GetToolTipText(CPoint point, CRect& area) const override;

    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(const std::wstring& title) { m_title = title; }
    BarPosition GetPosition() const { return m_position; }
    void SetPosition(BarPosition position) { m_position = position; }

    Controls& GetControls() { return m_controls; }
    const Controls& GetControls() const { return m_controls; }

    CommandBars* GetCommandBars() const { return m_commandBars; }
    void SetCommandBars(CommandBars* commandBars) { m_commandBars = commandBars; }

    unsigned GetFlags() const { return m_flags; }
    void SetFlags(unsigned add, unsigned remove) { m_flags = (m_flags & ~remove) | add; }
    bool IsDockingEnabled() const { return m_docking; }
    void EnableDocking(bool enable) { m_docking = enable; }

    // The height the bar wants when docked at the top or bottom.
    virtual int CalcDockingHeight() const { return 26; }

    // Where the shown controls were placed when the bar was last laid out.
    const std::vector<ControlPlace>& GetControlPlaces() const { return m_places; }
    // The shown control under the point, or null.
    Control* HitTestControl(CPoint point) const;

    void OnUpdateCmdUI(CmdTarget& target) override;

    // The window that gets the bar's commands.
    Wnd* GetCommandTarget();
    // Opens the popup bar of a shown control below it; false when the
    // control has none or is disabled.
    bool OpenPopup(Control* control);

protected:
    // Whether the control is one the bar shows now; places may outlive a
    // control taken out of the bar.
    virtual bool ShowsControl(const Control* control) const;
    // Also tells each placed gallery how many rows its items take.
    void SetControlPlaces(std::vector<ControlPlace> places);
    // The width beside a placed gallery's items (GalleryView's side).
    virtual int GetGallerySide() const;
    // The placed controls, each with its icon.
    void DrawControls(Graphics& graphics);

    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnPaint(Graphics& graphics) override;

private:
    // Typing into an edit box of the bar: Enter confirms to the frame.
    void BeginFieldEdit(ControlEdit& edit, const CRect& place);
    void EndFieldEdit(bool cancelled);
    // The placed edit box's typing area.
    static CRect FieldRectOf(const ControlEdit& edit, const CRect& place);
    // Tells the shown edit boxes where the mouse is; repaints on a change.
    void TrackMouseOverEdits(std::optional<CPoint> point);
    void DrawGallery(Graphics& graphics, ControlGallery& gallery, const CRect& rect);
    void PressGallery(ControlGallery& gallery, const CRect& rect, CPoint point);
    void ReleaseGallery(CPoint point);

    std::wstring m_title;
    BarPosition m_position = BarPosition::Top;
    Controls m_controls;
    CommandBars* m_commandBars = nullptr;
    unsigned m_flags = 0;
    bool m_docking = true;
    std::vector<ControlPlace> m_places;
    // The control the left button went down on, until it comes up.
    const Control* m_pressed = nullptr;
    // The gallery the left button went down on, and its button or item.
    ControlGallery* m_pressedGallery = nullptr;
    int m_pressedPart = 0;
    int m_pressedItem = -1;
    ControlEdit* m_editedControl = nullptr;
    std::unique_ptr<InplaceEdit> m_fieldEdit;
    std::unique_ptr<InplaceEdit> m_retiredFieldEdit;
};
