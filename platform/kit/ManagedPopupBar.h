#pragma once
#include "platform/kit/PopupBar.h"

#include <memory>

class PopupWindowManager;

// The drop-down of a managed popup control: a popup whose content is the
// one window its manager makes, sized to that window. The window has the
// keyboard; Esc, a press outside (unless the manager claims the point), the
// Windows keys and the menu key close the drop-down.
class ManagedPopupBar : public PopupBar {
public:
    explicit ManagedPopupBar(std::shared_ptr<PopupWindowManager> manager) : m_manager(std::move(manager)) {}
    ~ManagedPopupBar() override;

    PopupWindowManager* GetManager() const { return m_manager.get(); }
    // The manager's window changed its size while shown: the drop-down takes
    // the new size and is placed again by its anchor, so that it may open
    // the other way when it no longer fits.
    void OnPopupBarChildSizeChanged();

protected:
    std::optional<CSize> PrepareContent() override;
    void OnPopupShown() override;
    bool HitTestArea(CPoint screenPoint) const override;
    bool TakesKeyboard() const override { return false; }
    bool ForwardsKeys() const override;
    void OnDestroy() override;
    void OnPaint(Graphics& graphics) override;

private:
    std::shared_ptr<PopupWindowManager> m_manager;
};
