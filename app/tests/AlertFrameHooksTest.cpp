/*
 * Checks how the main frame works with the alert module: fired alerts become notification popups,
 * and the alerts change request is taken by the frame only under certain conditions. The fixture
 * connects the frame, the mediator and a host that posts to the frame, while each test makes the
 * module itself, so the frame can also be tried without one.
 */
#include "FrameTestSupport.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertsChangeRequest.h"
#include "alerts/CloudAlertNotificationPopup.h"
#include "alerts/IAlertModuleHost.h"
#include "app/AppMediator.h"
#include "app/tests/AppMediatorTestSupport.h"
#include "platform/core/GeneratedAlertInfo.h"

namespace {

// Posts the module's messages to the test's frame.
class FrameHost : public IAlertModuleHost {
public:
    void NotifyAlertGenerated(const GeneratedAlertInfo&) override {}
    // False when no frame is set or the post fails.
    bool PostToMainFrame(unsigned message) override { return frame && frame->PostMessage(message); }

    Wnd* frame = nullptr;
};

class AlertFrameHooksTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        mediator = AppMediator::Instance();
        mediator->SetMainFrame(frame.get());
        mediator->SetMessagePopupManager(popups);
        host.frame = frame.get();
    }
    // The module goes first, as it was given a pointer to the host and the host posts to the
    // frame; the mediator, which also knows the frame, goes before the base class tears down.
    void TearDown() override
    {
        module.reset();
        AppMediator::DestroyInstance();
        FrameTest::TearDown();
    }
    void MakeModule()
    {
        AlertModuleSeams seams;
        seams.host = &host;
        module = std::make_unique<AlertModule>(std::move(seams));
        ASSERT_EQ(AlertModule::Instance(), module.get());
    }

    AppMediator* mediator = nullptr;
    std::shared_ptr<RecordingPopupManager> popups = std::make_shared<RecordingPopupManager>();
    FrameHost host;
    std::unique_ptr<AlertModule> module;
};

TEST_F(AlertFrameHooksTest, TwoFiredAlertsInARowShowTwoNotificationPopups)
{
    MakeModule();
    module->GetLatestNotification().Show(&host, {L"Miedź", L"KGHM", L"40.25", 1, LatestAlertNotification::Local});
    module->GetLatestNotification().Show(&host, {L"Srebro", L"KGHM", L"41.00", 0, LatestAlertNotification::Local});
    // Messages posted through the host wait in the queue, so the loop has to run before the popups
    // are counted.
    loop.PumpUntilIdle();
    // Held by reference on purpose: the same variable is read again after the module's end and
    // must then be empty.
    const auto& open = CloudAlertNotificationPopup::GetOpenPopups();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(open[0]->GetData().alertName, L"Miedź");
    EXPECT_EQ(open[1]->GetData().alertName, L"Srebro");
    EXPECT_TRUE(popups->popups.empty()) << "not a message popup";
    module.reset();
    EXPECT_TRUE(open.empty()) << "the module's end closes them";
}

TEST_F(AlertFrameHooksTest, TheChangeRequestTakesItsMessageOnlyWhileTheModuleExists)
{
    Msg change{frame->GetSafeHwnd(), AlertsChangeRequest::kMessage, 0, 0};
    EXPECT_FALSE(frame->PreTranslateMessage(change));
    MakeModule();
    EXPECT_TRUE(frame->PreTranslateMessage(change));
    // The next message number, sent while the module exists, shows that the frame picks out this
    // one message.
    Msg other{frame->GetSafeHwnd(), AlertsChangeRequest::kMessage + 1, 0, 0};
    EXPECT_FALSE(frame->PreTranslateMessage(other));
    // Once the frame closes, messages only go to the kit.
    frame->CleanResources(false);
    EXPECT_FALSE(frame->PreTranslateMessage(change));
}

} // namespace
