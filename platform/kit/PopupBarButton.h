#pragma once
#include "platform/ui/Image.h"
#include "platform/ui/Wnd.h"

#include <memory>

// A button of the popup panels drawn by two images: the normal one, and
// the hot one while the mouse is over it, centred; disabled, the disabled
// image, else the normal one faded. Its background is its
// parent's when the parent paints children's backgrounds. A click, or
// Space while it has the keys (shown by a dotted frame), sends WM_COMMAND
// (its id, BN_CLICKED) to the parent.
class PopupBarButton : public Wnd {
public:
    void SetImages(std::shared_ptr<const Image> normal, std::shared_ptr<const Image> hot);
    void SetDisabledImage(std::shared_ptr<const Image> disabled);
    const std::shared_ptr<const Image>& GetNormalImage() const { return m_normal; }
    const std::shared_ptr<const Image>& GetHotImage() const { return m_hot; }
    bool IsHot() const { return m_isHot; }

protected:
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnCaptureChanged(Wnd* newCapture) override;
    void OnSetFocus(Wnd* other) override;
    void OnKillFocus(Wnd* other) override;
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;

private:
    void SetHot(bool hot);
    void Click();

    std::shared_ptr<const Image> m_normal;
    std::shared_ptr<const Image> m_hot;
    std::shared_ptr<const Image> m_disabled;
    bool m_isHot = false;
    bool m_pressed = false;
};
