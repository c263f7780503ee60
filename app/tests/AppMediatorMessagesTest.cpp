/*
 * Checks how the central object treats messages, questions and ribbon requests depending on the
 * calling thread. The test's own thread plays the UI thread: there popups appear at once, while
 * calls from a worker are queued and the frame is posted a message. PumpUI then delivers the
 * posted messages and lets the mediator show what it has queued. Popups and frame calls are
 * recorded as text, so one comparison covers the anchor, caption, content and order.
 */
#include "app/AppMediator.h"
#include "app/tests/AppMediatorTestSupport.h"
#include "platform/core/PluginBase.h"
#include "platform/util/UniqueMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The central object without plug-ins: a fake frame whose queue the test
// pumps as the UI thread, and recorded popups.
class AppMediatorMessages : public MediatorTestFolders {
protected:
    void SetUp() override
    {
        MediatorTestFolders::SetUp();
        mediator = AppMediator::Instance();
        // The frame and the popup manager are set before any message is shown; without a frame a
        // question gets no answer and queued messages wait.
        mediator->SetMainFrame(&frame);
        mediator->SetMessagePopupManager(popups);
    }
    void TearDown() override
    {
        AppMediator::DestroyInstance();
        MediatorTestFolders::TearDown();
    }

    template <typename Work>
    static void OnWorker(Work work)
    {
        // Joining at once means the worker's calls are finished before the test looks at the
        // queue, so the results do not depend on timing.
        std::thread worker(work);
        worker.join();
    }
    // The frame's handling of the show-queued-messages message; the others
    // are answered with their numbers.
    std::vector<unsigned> PumpUI()
    {
        std::vector<unsigned> others;
        // Only the show-queued-messages message is acted on; the returned list lets a test check
        // which other messages were posted, and in what order.
        frame.Pump([&](const FakePulpitFrame::Posted& posted) {
            if (posted.message == MainFrameLink::ShowQueuedMessagesMessage)
                mediator->ShowQueuedMessages();
            else
                others.push_back(posted.message);
        });
        return others;
    }

    FakePulpitFrame frame;
    std::shared_ptr<RecordingPopupManager> popups = std::make_shared<RecordingPopupManager>();
    AppMediator* mediator = nullptr;
};

Wnd* FakeView()
{
    // Only the address has a meaning. There is no window behind it, so it may be compared but not
    // used.
    static char view;
    return reinterpret_cast<Wnd*>(&view);
}

}  // namespace

TEST_F(AppMediatorMessages, OnTheUIThreadMessagesArePopupsAtTheCornerOfTheLastActivePanel)
{
    mediator->ShowInfo(L"Informacja", L"Pierwsza");
    frame.lastActiveView = FakeView();
    mediator->ShowWarning(L"", L"Druga");
    // The anchor is 2 pixels inside the bottom-right corner; an empty
    // caption is the application's name.
    EXPECT_THAT(popups->popups, ElementsAre(L"none|798,598|Informacja|Pierwsza",
                                            L"view|108,218|Valmoro 4 ORBIS|Druga"));
    EXPECT_TRUE(frame.TakePosted().empty());
}

TEST_F(AppMediatorMessages, MessagesFromAWorkerAreShownInOrderOnTheFirstShowMessage)
{
    OnWorker([this] {
        mediator->ShowInfo(L"A", L"pierwsza");
        mediator->ShowError(L"", L"druga");
        mediator->ShowWarning(L"C", L"");
        mediator->ShowWarning(L"D", L"trzecia");
    });
    // Nothing may appear before the UI thread pumps, even though the worker has already finished.
    EXPECT_THAT(popups->popups, IsEmpty());
    EXPECT_THAT(PumpUI(), IsEmpty());
    // An empty text is never shown; later show-messages messages find the
    // queue empty.
    EXPECT_THAT(popups->popups, ElementsAre(L"none|798,598|A|pierwsza", L"none|798,598|Valmoro 4 ORBIS|druga",
                                            L"none|798,598|D|trzecia"));
    // A null first message means the queue is empty.
    EXPECT_EQ(mediator->GetFirstMessageToShow(), nullptr);
}

TEST_F(AppMediatorMessages, AMessageQueuedWithoutFrameWaitsForTheNextShowMessage)
{
    mediator->SetMainFrame(nullptr);
    OnWorker([this] { mediator->ShowError(L"Błąd", L"bez okna"); });
    // The failed post is logged, but the text stays in the queue. The next worker message, posted
    // once a frame is set, brings out both, the older one first.
    EXPECT_NE(ReadLog().find("Nie można wysłać komunikatu (33065, 0, 0) do okna pulpitu - brak okna."),
              std::string::npos);

    mediator->SetMainFrame(&frame);
    OnWorker([this] { mediator->ShowInfo(L"Informacja", L"z oknem"); });
    PumpUI();
    EXPECT_THAT(popups->popups, ElementsAre(L"none|798,598|Błąd|bez okna", L"none|798,598|Informacja|z oknem"));
}

TEST_F(AppMediatorMessages, QuestionsAreAskedOnlyOnTheUIThread)
{
    // Starts at 0 so that the -1 checked below must have come from the call.
    int workerAnswer = 0;
    OnWorker([&] { workerAnswer = mediator->ShowMessage(L"Pytanie", L"Kontynuować?", 4); });
    EXPECT_EQ(workerAnswer, -1);
    EXPECT_THAT(frame.TakeCalls(), IsEmpty());

    EXPECT_EQ(mediator->ShowMessage(L"", L"Kontynuować?", 4), frame.messageBoxAnswer);
    // The style passed in is 4 and the box receives 36, so the mediator adds 32 to it.
    EXPECT_THAT(frame.TakeCalls(), ElementsAre(L"MessageBox Valmoro 4 ORBIS|Kontynuować?|36"));

    mediator->SetMainFrame(nullptr);
    EXPECT_EQ(mediator->ShowMessage(L"Pytanie", L"Kontynuować?", 4), -1);
}

TEST_F(AppMediatorMessages, ClosedPopupsAndAMissingFrameShowNothing)
{
    mediator->CloseMessagePopups();
    mediator->CloseMessagePopups();
    // Two close requests reach the popup manager as one.
    EXPECT_EQ(popups->closeAllCalls, 1);
    mediator->ShowError(L"Błąd", L"po zamknięciu");

    auto others = std::make_shared<RecordingPopupManager>();
    // A new manager is set so that the next message could be shown again; this time it is the
    // frame's missing window that holds it back.
    mediator->SetMessagePopupManager(others);
    frame.hasWindow = false;
    mediator->ShowError(L"Błąd", L"bez okna ramki");
    EXPECT_THAT(popups->popups, IsEmpty());
    EXPECT_THAT(others->popups, IsEmpty());
}

TEST_F(AppMediatorMessages, RibbonAndStatusBarRequestsFromWorkersArePosted)
{
    const UpdateRibbonContext context(nullptr, false, L"Wykres");
    OnWorker([&] {
        mediator->UpdateRibbonContext(true, context);
        mediator->RefreshStatusBar();
        mediator->UpdateRibbonCaption();
    });
    EXPECT_THAT(frame.TakeCalls(), IsEmpty());
    // Three calls from the worker leave two posted messages, the ribbon's before the status bar's,
    // and no direct call to the frame.
    EXPECT_THAT(PumpUI(), ElementsAre(UniqueMessage::Register(L"PulpitFrame_UpdateRibbon_message"),
                                      UniqueMessage::Register(L"PulpitFrame_RefreshNotifyButtons_message")));

    mediator->UpdateRibbonContext(true, context);
    mediator->UpdateRibbonContext(false, context);
    mediator->RefreshStatusBar();
    // On the UI thread the two ribbon requests, which differ only in their first argument, end as
    // one direct call and one posted message. The status bar is repainted directly instead of
    // through a message.
    EXPECT_THAT(frame.TakeCalls(), ElementsAre(L"UpdateRibbonContext Wykres", L"RepaintStatusBar"));
    EXPECT_THAT(PumpUI(), ElementsAre(UniqueMessage::Register(L"PulpitFrame_UpdateRibbon_message")));

    // Before a desktop is loaded ribbon requests are dropped.
    frame.sessionLoaded = false;
    mediator->UpdateRibbonContext(true, context);
    EXPECT_THAT(frame.TakeCalls(), IsEmpty());
    EXPECT_THAT(PumpUI(), IsEmpty());
}

TEST_F(AppMediatorMessages, LogSlotsWriteTheGivenPlace)
{
    // PluginBase forwards its log calls to the installed mediator, so it must be given one before
    // LogError is used.
    PluginBase::Init(mediator);
    PluginBase::LogError(L"Moduł", L"Modul::Metoda", 42, L"tekst błędu");
    mediator->LogErrorEx(L"Valmoro 4", L"AppMediator::Test", 7, std::runtime_error("awaria"));
    const std::string log = ReadLog();
    // Looks for the parts separately, so the test does not depend on the layout of a log line.
    for (const char* part : {"Moduł", "Modul::Metoda", "42", "tekst błędu", "AppMediator::Test", "awaria"})
        EXPECT_NE(log.find(part), std::string::npos) << part << "\n" << log;
}
