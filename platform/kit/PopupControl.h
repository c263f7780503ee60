#pragma once
#include "platform/kit/ImageManager.h"
#include "platform/kit/PopupItem.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <vector>

// A small popup window of items that comes and goes by itself: it is
// placed with its bottom-right corner at a screen point, fades in to its
// transparency, stays for the show delay and fades out, or closes at once
// by a close button or Close. The mouse over a popup that fades out brings
// it back for another show delay. It never takes the focus.
class PopupControl : public Wnd {
public:
    enum class Animation { None = 0, Fade = 1 };
    enum class State { Closed, Expanding, Shown, Collapsing };
    static constexpr unsigned kTimerAnimation = 1;
    static constexpr unsigned kTimerShow = 2;
    static constexpr unsigned kAnimationStepMs = 20;

    PopupControl() = default;
    ~PopupControl() override;

    // 0 (clear) to 255 (opaque): the alpha of the shown popup.
    void SetTransparency(int alpha);
    int GetTransparency() const { return m_transparency; }
    void SetPopupAnimation(Animation animation) { m_animation = animation; }
    void SetAnimateDelay(unsigned ms) { m_animateDelayMs = ms; }
    void SetShowDelay(unsigned ms) { m_showDelayMs = ms; }
    void SetPopupSize(CSize size) { m_size = size; }
    CSize GetPopupSize() const { return m_size; }
    // Where the popup's bottom-right corner goes, in screen coordinates.
    void SetPopupPos(CPoint bottomRight) { m_pos = bottomRight; }

    PopupItem& AddItem(std::unique_ptr<PopupItem> item);
    const std::vector<std::unique_ptr<PopupItem>>& GetItems() const { return m_items; }
    ImageManager& GetImageManager() { return m_images; }

    // Creates the window, owned by the top-level window of `parent` (may be
    // null), and starts the animation. False when the window exists already
    // or cannot be made.
    bool Show(Wnd* parent);
    // Destroys the window at once.
    void Close();
    State GetPopupState() const { return m_state; }

protected:
    // A button item was clicked; the default closes the popup for the close id.
    virtual void OnItemClick(PopupItem& item);

    void OnTimer(unsigned id) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;

private:
    void Animate(State state);
    void AnimationStep();
    void StartShowing();
    PopupItem* ButtonAt(CPoint point) const;

    int m_transparency = 255;
    Animation m_animation = Animation::Fade;
    unsigned m_animateDelayMs = 500;
    unsigned m_showDelayMs = 5000;
    CSize m_size{200, 100};
    CPoint m_pos;
    std::vector<std::unique_ptr<PopupItem>> m_items;
    ImageManager m_images;
    State m_state = State::Closed;
    unsigned m_step = 0;
    unsigned m_steps = 0;
    PopupItem* m_hot = nullptr;
    PopupItem* m_pressed = nullptr;
};
