/*
 * Checks the options page for cloud alerts against the test service: what the page shows, which
 * requests a save sends and what happens when the service refuses. A test builds the page as a
 * settings tree, edits its nodes and hands the tree to SaveGroup, then pumps until the requests
 * arrive. The values live in the user's record at the service and not in a file, so a page built
 * later shows the service's state. The user's record must have been read by a start before a save
 * has anything to send.
 */
#include "cloud/CloudAlertsGeneralSettingsGroup.h"
#include "cloud/tests/CloudTestSupport.h"
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsParameter.h"
#include "platform/core/Settings.h"

#include <functional>

class CloudAlertsSettingsGroupTest : public CloudFixture {
protected:
    CloudAlertsGeneralSettingsGroup& Group() { return *cloud->GetSettingsGroup(); }

    // The page as the options dialog builds it.
    std::shared_ptr<Settings> BuildPage(bool fromCurrent = true)
    {
        // The group page is local to this call; the shared pointer it returns keeps the settings
        // tree alive for the test.
        GeneralSettingsGroupBase page;
        Group().CreateGroup(page, fromCurrent);
        return page.GetSettingsSourceNode();
    }
    // The changes of the user's record sent since `first` (the reads that
    // follow their answers left out).
    std::vector<std::string> UserChangesSince(std::size_t first) const
    {
        // `first` is a number of requests taken earlier and is used as an index into Targets().
        // The match is by prefix, so "/rest/user/new_email" counts along with "/rest/user" itself.
        std::vector<std::string> sent;
        const auto targets = Targets();
        for (std::size_t at = first; at < targets.size(); ++at)
            if (targets[at].rfind("PUT /rest/user", 0) == 0)
                sent.push_back(targets[at]);
        return sent;
    }
    std::string LastBody(const std::string& method, const std::string& path) const
    {
        // The loop runs to the end so that the last match wins; with no match the body is empty.
        // The path is a prefix here too.
        std::string body;
        for (const auto& request : server->GetRequests())
            if (request.method == method && request.target.rfind(path, 0) == 0)
                body = request.body;
        return body;
    }
};

TEST_F(CloudAlertsSettingsGroupTest, ThePageShowsTheServicesValuesAndItsIdReadOnly)
{
    server->SetUser("17", "jan@example.pl", "600100200");
    StartAndSettle();
    const auto page = BuildPage();
    const Settings& node = *page;
    EXPECT_EQ(node.GetDisplayName(), L"Alerty w Chmurze");
    EXPECT_EQ(static_cast<std::wstring>(node[L"mailAndSmsParams"][L"addressEmail"]), L"jan@example.pl");
    EXPECT_EQ(static_cast<std::wstring>(node[L"mailAndSmsParams"][L"telNr"]), L"600100200");
    // The field called "id" shows the login "jan", not the number 17 of the user's record.
    EXPECT_EQ(static_cast<std::wstring>(node[L"servisParams"][L"id"]), L"jan") << "the service's login";
    EXPECT_EQ(node[L"servisParams"][L"id"].GetType(), evtReadOnlyValue);
    EXPECT_EQ(Group().GetGroupNumber(), 11u);
    EXPECT_EQ(Group().GetRootName(), L"Root");
    // The restored "defaults" are the service's values too: nothing is kept here.
    EXPECT_EQ(static_cast<std::wstring>((*BuildPage(false))[L"mailAndSmsParams"][L"addressEmail"]), L"jan@example.pl");
}

TEST_F(CloudAlertsSettingsGroupTest, SavingSendsTheChangedContactDataAndAlwaysTheDefaults)
{
    server->SetUser("17", "jan@example.pl", "600100200");
    StartAndSettle();
    struct Case {
        const char* what;
        std::function<void(Settings&)> edit;
        std::vector<std::string> requests;
        std::string notifications;
    };
    const auto flags = [](Settings& node, bool set) {
        for (const wchar_t* key : {L"sound", L"window", L"mail", L"push", L"sms"})
            node[L"defaultParams"][key] = set;
    };
    // The requests are compared in order: e-mail, then phone, then the defaults, which go out even
    // when nothing changed. A phone number with a typed code is sent to the token address, one
    // without a code to the plain address. Typing 700 again in the third case still counts as a
    // change, so the second must not have made it the stored number.
    const Case cases[] = {
        {"unchanged", [](Settings&) {}, {"PUT /rest/user"}, ""},
        {"new e-mail and a typed code",
         [](Settings& node) {
             node[L"mailAndSmsParams"][L"addressEmail"] = std::wstring(L"nowy@example.pl");
             node[L"mailAndSmsParams"][L"telNr"] = std::wstring(L"700");
             node[L"mailAndSmsParams"][L"activateCode"] = std::wstring(L"1234");
         },
         {"PUT /rest/user/new_email", "PUT /rest/user/new_phoneno_token", "PUT /rest/user"},
         ""},
        {"new phone number",
         [](Settings& node) { node[L"mailAndSmsParams"][L"telNr"] = std::wstring(L"700"); },
         {"PUT /rest/user/new_phoneno", "PUT /rest/user"}, ""},
        {"every channel", [&](Settings& node) { flags(node, true); }, {"PUT /rest/user"},
         "<default_notifications>118</default_notifications>"},
        {"no channel", [&](Settings& node) { flags(node, false); }, {"PUT /rest/user"},
         "<default_notifications>0</default_notifications>"},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Marks where this case begins, as the server keeps the requests of the earlier cases too.
        const std::size_t before = server->GetRequests().size();
        const auto page = BuildPage();
        testCase.edit(*page);
        EXPECT_TRUE(Group().SaveGroup(*page));
        ASSERT_TRUE(PumpUntil([&] { return UserChangesSince(before).size() >= testCase.requests.size(); }));
        // The wait above ends as soon as enough requests have come. This extra time lets a surplus
        // one arrive, so that the exact comparison can catch it.
        PumpFor(std::chrono::milliseconds(300));
        EXPECT_EQ(UserChangesSince(before), testCase.requests);
        // An empty text means that the case says nothing about the defaults. All five flags set
        // must give 118, and all cleared 0.
        if (!testCase.notifications.empty()) {
            EXPECT_NE(LastBody("PUT", "/rest/user").find(testCase.notifications), std::string::npos);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(OPath::ToFsPath(Group().GetSettingsFilePath(true))))
        << "nothing is written to a file";
}

// The defaults are sent once: a service that cannot take them is told in
// one message, and the page shows the service's values again.
TEST_F(CloudAlertsSettingsGroupTest, DefaultsTheServiceCannotTakeAreToldOnceAsNotSaved)
{
    StartAndSettle();
    // Set after the start and for PUT alone, so the user's record can still be read again once the
    // save is refused.
    server->SetFault("PUT", "user", {503, "<html>busy</html>", false, std::chrono::milliseconds(0), 1});
    const auto page = BuildPage();
    (*page)[L"defaultParams"][L"sound"] = false;
    // Counted before the save, so that the wait below is for the one new read that follows the
    // refusal.
    const int users = server->CountRequests("GET", "/rest/user.xml");
    EXPECT_TRUE(Group().SaveGroup(*page));
    ASSERT_TRUE(PumpUntil([&] { return server->CountRequests("GET", "/rest/user.xml") == users + 1; }));
    // Leaves time for a repeated request or a second message to show up before both are counted.
    PumpFor(std::chrono::milliseconds(400));
    EXPECT_EQ(mediator.Shown(), std::vector<std::wstring>{L"Nie udało się zapisać domyślnych ustawień powiadomień w "
                                                          L"Chmurze (HTTP 503). Spróbuj ponownie później.\n"});
    EXPECT_EQ(server->CountRequests("PUT", "/rest/user"), 1) << "not repeated";
    // The page was saved with sound off; true here means that the refused edit is dropped.
    EXPECT_TRUE(static_cast<bool>((*BuildPage())[L"defaultParams"][L"sound"])) << "the service's value";
}

TEST_F(CloudAlertsSettingsGroupTest, WithoutTheUsersRecordTheSaveSendsNothing)
{
    // No start: no worker, no login read, the page holds placeholders.
    const auto page = BuildPage();
    EXPECT_EQ(static_cast<std::wstring>((*page)[L"servisParams"][L"id"]), L"");
    (*page)[L"defaultParams"][L"sms"] = true;
    EXPECT_TRUE(Group().SaveGroup(*page));
    // Nothing can be waited for when no request is expected, so the loop runs for a fixed time to
    // give a wrong one the chance to appear.
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(server->GetRequests().empty());
    EXPECT_EQ(cloud->GetMessageManager().GetUserData().defaultNotifications, CloudUserLogData::kAllChannels);
}
