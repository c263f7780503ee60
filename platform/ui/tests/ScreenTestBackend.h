#pragma once
#include "platform/ui/IUIBackend.h"
#include "platform/ui/IWndPeer.h"

#include <memory>
#include <optional>

// A window system that shows nothing but tells its screen's size and,
// when set, where its pointer is.
class ScreenTestBackend : public IUIBackend {
public:
    explicit ScreenTestBackend(CSize screen = {1600, 1000}) : m_screen(screen) {}

    std::optional<CPoint> pointer;

    void Wake() override {}
    void TimersChanged() override {}
    void IdleRequested() override {}
    void Quit(int) override {}
    void RunNestedLoop() override {}
    void ExitNestedLoop() override {}
    std::unique_ptr<IWndPeer> CreatePeer(Wnd&) override { return nullptr; }
    CSize GetScreenSize() const override { return m_screen; }
    std::optional<CPoint> GetPointerPos() const override { return pointer; }

private:
    CSize m_screen;
};
