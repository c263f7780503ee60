/*
 * Tests the cloud alert commands against a real alert manager, with only the view, the provider
 * and the mediator replaced. The fixture delivers two definitions, ids 7 and 9, and keeps shared
 * pointers to them, so a test can compare what the commands report with what the definitions hold.
 * The fake view's selected id decides which definition a command changes.
 */
#include "commands/CloudAlertCommands.h"

#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/ICloudAlertsView.h"
#include "platform/core/Asset.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"

#include <gtest/gtest.h>

namespace {

// The alerts manager window's selection, as the cloud sees it.
class SelectionView : public ICloudAlertsView {
public:
    bool NotifyCloudAlertEvent(int, int, double) override { return false; }
    void RefreshCloudAlerts(const std::vector<std::shared_ptr<IAlertListRow>>&) override {}
    void ClearCloudAlertsEvents() override {}
    void RefreshCloudAlertsEvents(const std::vector<std::shared_ptr<IGeneratedAlertListRow>>&) override {}
    int SelectedCloudAlertId() const override { return selected; }

    // Matches no definition, so a test starts with nothing selected.
    int selected = -1;
};

std::shared_ptr<CloudAlertData> Definition(int serverId, const std::wstring& name)
{
    auto definition = std::make_shared<CloudAlertData>();
    definition->serverId = serverId;
    definition->name = name;
    definition->instrumentFound = true;
    return definition;
}

class CloudAlertCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Definitions are taken while a provider runs.
        PluginBase::Init(&mediator);
        // The provider must be in place before the definitions are delivered below, or they would
        // not be taken.
        ON_CALL(mediator, GetCurrentProvider()).WillByDefault(::testing::Return(&provider));
        // Only the first definition is given a status, the once flag and notifications; the second
        // keeps its defaults, so changes to it stand out.
        first->status2 = 2;
        first->once = true;
        first->notifications = CloudNotify::kMail | CloudNotify::kPush;
        alerts.OnReceivedCloudAlerts({first, second});
    }
    void TearDown() override { PluginBase::NullifyAppMediator(); }

    ::testing::NiceMock<MockAppMediator> mediator;
    ListProvider provider{L"Ortelan OnLine", {}};

    // The declaration order matters: the manager is built from the view and the commands from the
    // manager, and members are initialised from top to bottom.
    std::shared_ptr<SelectionView> view = std::make_shared<SelectionView>();
    CloudAlertManager alerts{view};
    CloudAlertCommands commands{alerts};
    std::shared_ptr<CloudAlertData> first = Definition(7, L"Pierwszy");
    std::shared_ptr<CloudAlertData> second = Definition(9, L"Drugi");
};

TEST_F(CloudAlertCommandsTest, DefinitionsAnswerAsTheAlertsTargetSeesThem)
{
    EXPECT_EQ(commands.GetCloudAlertsCount(), 2);
    const auto alert = commands.CheckIfAlertExist(7);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->status2, 2);
    EXPECT_TRUE(alert->once);
    EXPECT_TRUE(alert->instrumentFound);
    EXPECT_EQ(alert->notificationBits, ICloudAlertCommands::kMail | ICloudAlertCommands::kPush);
    // Follows from the status 2 set in the fixture, although the instrument was found.
    EXPECT_FALSE(alert->IsChangeable()) << "blocked by the service";
    EXPECT_FALSE(commands.CheckIfAlertExist(8));
    // A definition on its way to deletion takes no more commands.
    alerts.DeleteAlert(9);
    EXPECT_FALSE(commands.CheckIfAlertExist(9));
}

TEST_F(CloudAlertCommandsTest, CommandsChangeOnlyTheSelectedDefinition)
{
    commands.SetSelectedAlertOption(ICloudAlertCommands::OptionSound, true);
    EXPECT_FALSE(commands.RenameSelectedAlert(L"Nowy")) << "nothing selected";
    EXPECT_EQ(commands.GetSelectedAlertName(), L"");
    // The option set without a selection must not reach a definition; the second one started with
    // no notifications, so a stray change would show here.
    EXPECT_EQ(second->notifications, 0);

    view->selected = 9;
    EXPECT_EQ(commands.GetSelectedAlertName(), L"Drugi");
    commands.SetSelectedAlertOption(ICloudAlertCommands::OptionSound, true);
    commands.SetSelectedAlertOption(ICloudAlertCommands::OptionOnce, true);
    // Sound is the only bit: setting the once option next to it leaves the notification bits alone
    // and shows up in its own flag.
    EXPECT_EQ(commands.CheckIfAlertExist(9)->notificationBits, ICloudAlertCommands::kSound);
    EXPECT_TRUE(commands.CheckIfAlertExist(9)->once);
    EXPECT_FALSE(commands.RenameSelectedAlert(L"Pierwszy")) << "another alert has the name";
    EXPECT_TRUE(commands.RenameSelectedAlert(L"Trzeci"));
    // Read through the fixture's own pointer, which shows that the rename reached the delivered
    // definition and that the refused one left no trace.
    EXPECT_EQ(second->name, L"Trzeci");
    EXPECT_EQ(first->name, L"Pierwszy");
}

} // namespace
