// The idle pass that updates every control of the visible ribbon: the main
// tabs built by the real edition, each control asking the general command
// target (over a frame where every module exists) for its state.
#include "app/Valmoro4OrbisFactory.h"
#include "commands/CmdTargetGeneral.h"
#include "commands/CmdTargetGeneralProcessorV4Orbis.h"
#include "commands/tests/FakeGeneralCommandHost.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <benchmark/benchmark.h>

namespace {

// What the ribbon factory is built on: it hands out the command bars over a real window and the
// real edition. The members' order matters, since `loop` has to precede the window and `bars`
// takes the window's address.
class BenchFrame : public IRibbonFrame {
public:
    BenchFrame() { window.Create(L"", WS_VISIBLE, {0, 0, 1280, 800}); }
    CommandBars* GetCommandBars() override { return &bars; }
    Valmoro4FactoryBase* GetEditionFactory() override { return &edition; }
    bool IsExtendedMode() const override { return false; }

    UILoop loop{UILoop::TimeSource::Manual};
    Wnd window;
    CommandBars bars{&window};
    Valmoro4OrbisFactory edition;
};

// Counts the bar's own controls plus those in the groups of the selected tab; with no tab selected
// the loop ends at once and only the bar's own are counted.
int CountControls(const RibbonBar& bar)
{
    int count = bar.GetControls().GetCount();
    const RibbonTab* tab = bar.GetSelectedTab();
    for (int i = 0; tab && i < tab->GetGroupCount(); ++i)
        count += tab->GetGroup(i)->GetControls().GetCount();
    return count;
}

void BM_RibbonIdleUpdatePass(benchmark::State& state)
{
    BenchFrame frame;
    auto factory = std::make_shared<RibbonsFactory>(&frame);
    SetGlobalRibbonsFactory(factory);
    if (!factory->CreateTabs()) {
        state.SkipWithError("ribbon not built");
        return;
    }
    ValmoroRibbonBar* bar = factory->GetRibbonBar();
    const int tab = static_cast<int>(state.range(0));
    // Selected before the timing starts; the count reported at the end is of this same tab.
    bar->SetCurrentTab(bar->GetTab(tab));

    CallLog log;
    FakeGeneralCommandHost host{log};
    FakeDialogs dialogs{log};
    Wnd view;
    // Created without WS_VISIBLE, so it stays hidden; it is there for the host to have a view to
    // point at.
    view.Create(L"", WS_OVERLAPPEDWINDOW, {0, 0, 800, 600});
    host.view = &view;
    CmdTargetGeneral target(std::make_shared<CmdTargetGeneralProcessorV4Orbis>(), host, dialogs);

    // Only the update pass is timed; the tabs, the fakes and the target are built once and serve
    // every iteration.
    for (auto _ : state)
        bar->OnUpdateCmdUI(target);
    state.counters["controls"] = CountControls(*bar);
    // The factory holds the address of `frame`, a local of this function, so the global reference
    // is dropped while the frame still exists.
    SetGlobalRibbonsFactory({});
}

} // namespace

// Tab 0 "Narzędzia główne", tab 1 "Wskaźniki".
BENCHMARK(BM_RibbonIdleUpdatePass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
