// Windows come back where the user left them, and dialogs open where the
// user sees them: the main window's normal place across a maximised quit,
// the last session's module windows at their places and under their names
// although the main window takes its size only after they are placed, and a
// dialog made without a parent in front of the main window.
#include "app/MainFrame.h"
#include "app/PanelFrame.h"
#include "app/PanelView.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "commands/CmdTargetGeneral.h"
#include "platform/core/Settings.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/DialogStyles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class WindowPlacesOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
    static fs::path PositionFile()
    {
        return OPath::ToFsPath(OPath::GetProductAppDataFolder()) / "MainWndPosition.state";
    }
    // The table of that window name, null when none is open.
    static TableWnd* TableNamed(const std::wstring& name)
    {
        for (TableWnd* table : GetTableConsumer()->GetTables())
            if (table->GetWindowName() == name)
                return table;
        return nullptr;
    }
    static CRect InParent(const Wnd& window)
    {
        CRect rect = window.GetWindowRect();
        window.GetParent()->ScreenToClient(rect);
        return rect;
    }

    OffscreenUI ui;
};

// Un-maximised, moved, maximised again and quit: the next start keeps the
// moved place as the one to un-maximise to.
TEST_F(WindowPlacesOffscreenTest, TheMainWindowUnmaximisesToWhereTheUserMovedIt)
{
    const CRect moved{40, 30, 640, 480};
    {
        OffscreenProgramRun run(ui.Host(), m_options);
        ASSERT_TRUE(run.Start());
        ui.Host().ProcessEvents(100ms);
        ASSERT_TRUE(run.frame->IsZoomed()) << "a first start opens maximised";
        run.frame->ShowWindow(SW_RESTORE);
        ui.Host().ProcessEvents(100ms);
        run.frame->MoveWindow(moved);
        ui.Host().ProcessEvents(100ms);
        run.frame->ShowWindow(SW_SHOWMAXIMIZED);
        ui.Host().ProcessEvents(100ms);
        ASSERT_TRUE(run.frame->IsZoomed());
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Host().Run(), 0);
    }
    Settings position;
    ASSERT_TRUE(position.LoadFromFile(OPath::FromFsPath(PositionFile()), L"MainWnd"));
    EXPECT_EQ(static_cast<CRect>(position[L"Rect"]), moved);
    EXPECT_TRUE(static_cast<bool>(position[L"Maximized"]));

    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    ui.Host().ProcessEvents(100ms);
    EXPECT_TRUE(run.frame->IsZoomed());
    run.frame->ShowWindow(SW_RESTORE);
    ui.Host().ProcessEvents(100ms);
    EXPECT_EQ(run.frame->GetWindowRect(), moved);
}

// Two screens, each with a table, the second screen's made first; the first
// screen's table enlarged at the right. The next start, whose main window
// is still at its small normal place while the session is restored, brings
// both back under their names and at their places.
TEST_F(WindowPlacesOffscreenTest, TheLastSessionRestoresNamesAndPlacesBeforeTheWindowIsMaximised)
{
    CRect saved;
    {
        OffscreenProgramRun run(ui.Host(), m_options);
        Wnd* first = run.StartActive();
        ASSERT_NE(first, nullptr);
        PanelView* second = run.frame->OpenNewPanel(L"Drugi");
        ASSERT_NE(second, nullptr);
        ASSERT_NE(GetTableConsumer()->ShowNewTable(second), nullptr);
        run.frame->ActivatePanel(*dynamic_cast<PanelFrame*>(first->GetParent()));
        TableWnd* right = GetTableConsumer()->ShowNewTable(first);
        ASSERT_NE(right, nullptr);
        ui.Host().ProcessEvents(100ms);
        const CRect view = first->GetClientRect();
        ASSERT_GT(view.Width(), 500);
        saved = {view.right - 420, view.bottom - 300, view.right - 10, view.bottom - 10};
        right->MoveWindow(saved);
        ui.Host().ProcessEvents(100ms);
        EXPECT_EQ(right->GetWindowName(), L"Tabela 2");
        saved = InParent(*right);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Host().Run(), 0);
    }
    // The normal place is smaller than the table's saved corner.
    Settings position;
    position[L"Rect"] = CRect{0, 0, 420, 320};
    position[L"Maximized"] = true;
    ASSERT_TRUE(position.SaveToFile(OPath::FromFsPath(PositionFile()), L"MainWnd"));

    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(run.Start());
    TableWnd* right = TableNamed(L"Tabela 2");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(InParent(*right), saved);
    TableWnd* other = TableNamed(L"Tabela 1");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->GetParent(), right->GetParent()) << "each on its own screen";
    ui.Host().ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "last-session-places.png"));
}

// A dialog made without a parent (the chart wizard of F2) belongs to the
// main window: the window manager keeps it in front of it.
TEST_F(WindowPlacesOffscreenTest, TheChartWizardOpensInFrontOfTheMainWindow)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    Wnd* owner = nullptr;
    QWidget* transientFor = nullptr;
    ScriptTimerWnd script(ui.Host().GetLoop(), {[&](Wnd& wizard) {
                              owner = wizard.GetOwner();
                              if (QtWndWidget* widget = QtWndPeer::WidgetOf(wizard))
                                  transientFor = widget->parentWidget();
                              wizard.PostMessage(WM_COMMAND, IDCANCEL);
                          }});
    ASSERT_TRUE(script.Start(150));
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kNewChart);
    EXPECT_TRUE(script.Finished()) << "no wizard opened";
    EXPECT_EQ(owner, run.frame.get());
    EXPECT_EQ(transientFor, QtWndPeer::WidgetOf(*run.frame));
}

} // namespace
