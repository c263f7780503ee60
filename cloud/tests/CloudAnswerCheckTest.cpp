/*
 * Feeds sample answers to the answer check and compares the texts the user would see, then tests
 * the helpers that give a request kind its verb, names and send time. The fixture registers its
 * mediator with PluginBase around a test. Check() empties the mediator's record, runs one answer
 * through a new CloudHttpControlResults and returns what was recorded meanwhile, so no server,
 * worker or UI loop is involved. The request kind tests call static functions and do without the
 * fixture.
 */
#include "CloudTestSupport.h"

#include "cloud/CloudHttpControlResults.h"
#include "cloud/CloudRequestKind.h"

namespace {

// The texts the check shows for one answer.
class CloudAnswerCheckTest : public ::testing::Test {
protected:
    void SetUp() override { PluginBase::Init(&mediator); }
    // The mediator is a member of this fixture, so its registration has to end here, before the
    // fixture and the mediator with it are destroyed.
    void TearDown() override { PluginBase::NullifyAppMediator(); }

    std::vector<std::wstring> Check(const std::wstring& text, int kind, int status, bool quiet = false)
    {
        // The mediator lives through the whole table and appends to this list. Without the clear,
        // a row would also get the texts of the rows before it.
        mediator.shown.clear();
        CloudHttpControlResults(text, kind, status).Check(quiet);
        return mediator.Shown();
    }

    testing::NiceMock<CloudTestMediator> mediator;
};

std::wstring Xml(const std::wstring& inner)
{
    return L"<?xml version=\"1.0\"?><response>" + inner + L"</response>";
}

TEST_F(CloudAnswerCheckTest, ShowsWhatEachAnswerSays)
{
    using Shown = std::vector<std::wstring>;
    // quiet does not silence failures: the quiet rows with item status -1, return_code 7 and
    // status 12007 still expect a text, while item status 10 and return_code 0 expect none. Text
    // that can't be read, such as the JSON without its closing brace or the HTML page, gives no
    // message. Leading garbage is skipped up to the XML declaration, so the last row still finds
    // status -5.
    const struct {
        std::wstring text;
        int kind;
        int status;
        bool quiet;
        // Texts in the order shown; an empty list means silence. Two error entries come as one
        // text: each ends in a newline and showing adds another, hence the double one after
        // "Drugi".
        Shown expected;
    } cases[] = {
        {Xml(L"<alertdefinition><status>1</status></alertdefinition>"), eAddAlert, 200, false,
         {L"Alert został prawidłowo uruchomiony w Chmurze.\n"}},
        {Xml(L"<alertdefinition><status>1</status></alertdefinition>"), eEditAlert, 200, false,
         {L"Alert został zmodyfikowany.\n"}},
        {Xml(L"<alertdefinition><item><status>10</status></item></alertdefinition>"), eGetAllAlerts, 200, true, {}},
        {Xml(L"<alertdefinition><item><status>-1</status></item></alertdefinition>"), eGetAllAlerts, 200, true,
         {L"Potwierdzony przez serwer - błąd.\n"}},
        {Xml(L"<alertdefinition><status>-4</status></alertdefinition>"), eEditAlert, 200, false, {}},
        {Xml(L"<alertdefinition><status>77</status></alertdefinition>"), eEditAlert, 200, false,
         {L"Nieokreślony błąd\n"}},
        {Xml(L"<alertdefinition><return_code>-32</return_code></alertdefinition>"), eAddAlert, 200, false,
         {L"Przekroczono limit alertów.\n"}},
        {L"{\"return_code\": 0}", eGetAlertEvents, 500, true, {}},
        {L"{\"return_code\":7}", eGetAlertEvents, 500, true,
         {L"Brak kontaktu użytkownika, powiadomienie zapisane i nie zostanie wysłane.\n"}},
        {L"{\"return_code\":-35}", eAddAlert, 500, false, {L"Użytkownik nieaktywny.\n"}},
        {L"{\"return_code\":4", eAddAlert, 500, false, {}},
        {L"<html>error</html>", eAddAlert, 500, false, {}},
        {L"not xml", eGetUser, 401, false, {}},
        {Xml(L"<auth><error>2</error></auth>"), eGetUser, 401, false,
         {L"Niezdefiniowany użytkownik Chmury. Nieprawidłowa nazwa użytkownika lub hasło.\n"}},
        {Xml(L"<auth><error>9</error></auth>"), eGetUser, 401, false, {L"Inny błąd logowania (9)\n"}},
        {Xml(L"<auth><error>0</error></auth>"), eGetUser, 401, false, {}},
        {L"", eGetAllAlerts, 12007, true, {L"Brak połączenia z serwerem Chmury.\n"}},
        {Xml(L"<errors><e>Pierwszy</e><e>Drugi</e></errors>"), eChangeUserEmail, 200, true,
         {L"Pierwszy\nDrugi\n\n"}},
        {Xml(L"<errors/>"), eChangeUserEmail, 200, false, {}},
        {L"garbage <?xml version=\"1.0\"?><response><alertdefinition><status>-5</status></alertdefinition>"
         L"</response>",
         eDeleteAlerts, 200, false, {L"Usunięty - błąd.\n"}},
    };
    // The rows share one assertion, so a failure prints the answer's text to tell which row it
    // was, and the later rows still run.
    for (const auto& test : cases)
        EXPECT_EQ(Check(test.text, test.kind, test.status, test.quiet), test.expected) << TextHelper::ToUtf8(test.text);
}

TEST_F(CloudAnswerCheckTest, InformationIsLoggedAndShownWithoutCaption)
{
    // An EXPECT_CALL without a count means exactly one call. The second ShowInfo(), with an empty
    // text, would therefore fail the test if it logged or showed anything.
    EXPECT_CALL(mediator, LogInfo(std::wstring(L"CloudAlert"), std::wstring(L"CloudHttpControlResults::ShowInfo"), 291,
                                  std::wstring(L"Tekst\n")));
    EXPECT_CALL(mediator, ShowInfo(std::wstring(), std::wstring(L"Tekst\n")));
    CloudHttpControlResults::ShowInfo(L"Tekst");
    CloudHttpControlResults::ShowInfo(L"");
}

TEST(CloudRequestKindTest, VerbsAndLogNames)
{
    EXPECT_EQ(CloudRequestKinds::Verb(eGetAlert), "");
    EXPECT_EQ(CloudRequestKinds::Verb(16), "");
    EXPECT_EQ(CloudRequestKinds::Verb(eDeleteAlerts), "DELETE");
    EXPECT_EQ(CloudRequestKinds::Verb(eEditAlert), "PUT");
    EXPECT_EQ(CloudRequestKinds::Verb(eGetCloudToken), "POST");
    // The leading space belongs to the log name. Log names do not identify a kind, since
    // eGetUserCloudData has an empty one; Name() gives the plain name for it.
    EXPECT_EQ(CloudRequestKinds::LogName(eGetUser), L" eGetUser");
    EXPECT_EQ(CloudRequestKinds::LogName(eGetUserCloudData), L"");
    EXPECT_EQ(CloudRequestKinds::LogName(eChangeUserTelNumber), L"Error kind request");
    // A change of the contact data or a token sent by phone must not go out twice by itself.
    // Reading the list alters nothing, so it may be repeated.
    EXPECT_FALSE(CloudRequestKinds::IsRepeatable(eChangeUserEmail));
    EXPECT_FALSE(CloudRequestKinds::IsRepeatable(eChangeUserTelNumber));
    EXPECT_FALSE(CloudRequestKinds::IsRepeatable(eSendTelNumberToken));
    EXPECT_TRUE(CloudRequestKinds::IsRepeatable(eGetAllAlerts));
    EXPECT_EQ(CloudRequestKinds::Name(eGetAllAlerts), L"eGetAllAlerts");
    EXPECT_EQ(CloudRequestKinds::Name(eGetUserCloudData), L"eGetUserCloudData");
}

TEST(CloudRequestKindTest, SendTimeReplacesOnlyTheStamp)
{
    // The parameter's name has to match as a whole: "temp=" also occurs inside "xtemp=5", and that
    // address must come back unchanged, as must one without a query.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"https://h/rest/user.xml?temp=5", L"https://h/rest/user.xml?temp=1700000000"},
        {L"https://h/rest/alertdefinition.xml?offset=0&limit=1000&_ts=12",
         L"https://h/rest/alertdefinition.xml?offset=0&limit=1000&_ts=1700000000"},
        {L"https://h/rest/alertevent.xml?client=1&_ts=7", L"https://h/rest/alertevent.xml?client=1&_ts=1700000000"},
        {L"https://h/rest/x.xml?xtemp=5&a=1", L"https://h/rest/x.xml?xtemp=5&a=1"},
        {L"https://h/rest/token/.xml", L"https://h/rest/token/.xml"},
    };
    for (const auto& [url, sent] : cases)
        EXPECT_EQ(CloudRequestKinds::WithSendTime(url, 1700000000), sent);
}

} // namespace
