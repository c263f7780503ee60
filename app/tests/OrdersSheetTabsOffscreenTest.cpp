// The orders-sheet tabs in the real program shown by Qt offscreen: a window
// standing in for a sheet becomes the active module window, the four green
// tabs appear, and the ribbon's commands reach it through the frame.
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "commands/tests/FakeOrdersSheet.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/kit/RibbonTab.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// A module window of the orders-sheet module that records the sheet commands.
class SheetStandIn : public Wnd, public ModuleWndBase, public FakeOrdersSheet {
public:
    // The module pointer is only kept, not owned, so the module has to outlive this window.
    explicit SheetStandIn(IGenericModule* module) : m_module(module) {}
    // The window is destroyed here, while the object is still a whole SheetStandIn. In the base
    // destructor the overrides of this class would no longer be reached.
    ~SheetStandIn() override { DestroyWindow(); }
    Wnd* GetWnd() override { return this; }
    IGenericModule* GetModule() const override { return m_module; }
    std::wstring GetWindowName() const override { return L"Arkusz zleceń"; }
    bool IsContextRibbonAvailable() const override { return true; }
    bool Visible() const override { return IsWindowVisible(); }
    // Activation does nothing here, because the test makes the sheet active through the mediator
    // itself.
    void ForceActivate() override {}

protected:
    void OnPaint(Graphics& graphics) override
    {
        graphics.FillSolidRect(GetClientRect(), RGB(248, 248, 255));
        graphics.SetTextColor(RGB(60, 60, 60));
        CRect rect = GetClientRect();
        graphics.DrawText(L"Arkusz zleceń", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

private:
    IGenericModule* m_module;
};

class OrdersSheetTabsOffscreenTest : public ProgramFolderFixture {
protected:
    // The base prepares the program folder first, and the simulated provider and the styles are
    // linked after that.
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

// Compares the whole recorded string, arguments included, so "set 12 4 1" does not match a call
// with other numbers.
bool Called(const FakeOrdersSheet& sheet, const std::string& call)
{
    return std::ranges::find(sheet.calls, call) != sheet.calls.end();
}

} // namespace

TEST_F(OrdersSheetTabsOffscreenTest, AnActiveSheetShowsItsTabsAndTheirCommandsReachIt)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    AppMediator* mediator = AppMediator::Instance();
    // A module that is not found and one of another type both give null, so the one assertion
    // below covers both.
    auto* manager = dynamic_cast<OrdersSheetManager*>(mediator->FindModuleByName(OrdersSheetManager::kModuleName));
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(SelectContextTab(ui, *run.frame, L"Arkusz zleceń")) << "hidden without a sheet";

    // Declared after the program run, so it is destroyed before it, and its window goes while the
    // frame that hosts it still exists.
    SheetStandIn sheet(manager);
    Wnd* view = run.frame->GetActivePanelView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(sheet.Create(L"Arkusz zleceń", WS_CHILD | WS_VISIBLE, {10, 10, 500, 400}, view));
    // Offscreen no window system activates the program.
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    manager->SetLastWindow(&sheet);
    // The sheet is now recorded in two places, as the manager's last window and as the mediator's
    // active module window. Both have to be undone before the sheet goes out of scope.
    mediator->SetModuleWndActive(&sheet, true, false);
    ui.ProcessEvents(300ms);

    RibbonsFactory* factory = run.frame->GetFrameBars().GetRibbonsFactory();
    ASSERT_NE(factory->FindModuleTabs(manager), nullptr) << "the tabs are the module's";
    // Wide enough for the whole main tab.
    run.frame->MoveWindow({0, 0, 1400, 720});
    // The resized frame gets time to lay out its ribbon before a tab is looked for.
    ui.ProcessEvents(200ms);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Arkusz zleceń"));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-tabs-main.png"));
    // The frame offers the commands to the sheet's target.
    run.frame->SendMessage(WM_COMMAND, 443);
    run.frame->SendMessage(WM_COMMAND, 943);
    // SendMessage returns after the command is handled, so the calls can be checked without
    // running events. Command 443 is recorded as SetColumnsLock and 943 as "set 12 4 1".
    EXPECT_TRUE(Called(sheet, "SetColumnsLock"));
    EXPECT_TRUE(Called(sheet, "set 12 4 1"));
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Kolumna"));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-tabs-column.png"));
    EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Wiersz zlecenia"));
    EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Wiersz aktualnej ceny"));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-tabs-price-row.png"));

    // Undoes both registrations in reverse order, so neither the mediator nor the manager still
    // points at the local sheet when it is destroyed.
    mediator->SetModuleWndActive(&sheet, false, false);
    manager->SetLastWindow(nullptr);
}
