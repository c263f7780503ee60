// The local cloud server's command line: --help prints the usage instead of
// starting the server, a bad option or value is refused, not ignored, and
// each --fault becomes the misbehaviour it names.
#include "cloud/testing/CloudTestServerOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Parses the arguments as a program would receive them, with the program's name in front, since
// the first entry is not an option. The vector is taken by value, so the insertion leaves the
// caller's table row as it was.
CloudTestServerOptions::Outcome Parse(std::vector<const char*> arguments, CloudTestServerOptions& options,
                                      std::string& error)
{
    arguments.insert(arguments.begin(), "cloud_test_server");
    return options.Parse(static_cast<int>(arguments.size()), arguments.data(), error);
}

} // namespace

TEST(CloudTestServerOptionsTest, HelpBadOptionsAndValues)
{
    using Outcome = CloudTestServerOptions::Outcome;
    // Help wins even after a valid option. A number must be whole and positive, so "5s" is refused
    // although it starts with a digit. A fault needs three parts: "GET:user.xml" has two,
    // ":user.xml:503" has an empty method, and 99 and "slow" are not accepted as the misbehaviour.
    const struct {
        std::vector<const char*> arguments;
        Outcome outcome;
    } cases[] = {
        {{"--help"}, Outcome::Help},
        {{"--login", "x", "-h"}, Outcome::Help},
        {{"--port", "1"}, Outcome::Error},
        {{"--login"}, Outcome::Error},
        {{"--fire-every", "abc"}, Outcome::Error},
        {{"--fire-every", "0"}, Outcome::Error},
        {{"--fire-every", "5s"}, Outcome::Error},
        {{"--fault", "GET:user.xml"}, Outcome::Error},
        {{"--fault", ":user.xml:503"}, Outcome::Error},
        {{"--fault", "GET:user.xml:99"}, Outcome::Error},
        {{"--fault", "GET:user.xml:slow"}, Outcome::Error},
        {{"--retry-after", "0"}, Outcome::Error},
        {{}, Outcome::Run},
    };
    for (const auto& each : cases) {
        // New options for each row, so a value left by the row before can't affect the next
        // result.
        CloudTestServerOptions options;
        std::string error;
        EXPECT_EQ(Parse(each.arguments, options, error), each.outcome) << each.arguments.size();
        // The error text is filled exactly when the outcome is Error; asking for help leaves it
        // empty.
        EXPECT_EQ(error.empty(), each.outcome != Outcome::Error) << error;
    }
}

TEST(CloudTestServerOptionsTest, ValuesAreTakenAndTheUsageNamesThem)
{
    CloudTestServerOptions options;
    std::string error;
    ASSERT_EQ(Parse({"--login", "jan", "--password", "tajne", "--authority", "ca.pem", "--fire-every", "5",
                     "--token-lifetime", "60"},
                    options, error),
              CloudTestServerOptions::Outcome::Run);
    EXPECT_EQ(options.login, "jan");
    EXPECT_EQ(options.password, "tajne");
    EXPECT_EQ(options.authority, "ca.pem");
    EXPECT_EQ(options.fireEvery, 5);
    EXPECT_EQ(options.tokenLifetime, 60);
    const std::string usage = CloudTestServerOptions::Usage("cloud_test_server");
    // The names are listed by hand, so a new option has to be added here too before its place in
    // the usage is checked.
    for (const char* option : {"--login", "--password", "--authority", "--fire-every", "--fault", "--retry-after",
                               "--token-lifetime", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(CloudTestServerOptionsTest, FaultsBecomeTheMisbehavioursTheyName)
{
    CloudTestServerOptions options;
    std::string error;
    // --retry-after comes last, yet its header is expected on faults given before it. The headers
    // can therefore be completed only after the whole command line has been read.
    ASSERT_EQ(Parse({"--fault", "GET:user.xml:503", "--fault", "GET:alertdefinition.xml:302", "--fault",
                     "PUT:user/new_email:drop", "--fault", "GET::hang", "--fault", "GET:alertevent.xml:big",
                     "--retry-after", "7"},
                    options, error),
              CloudTestServerOptions::Outcome::Run)
        << error;
    ASSERT_EQ(options.faults.size(), 5u);
    const auto& busy = options.faults[0];
    EXPECT_EQ(busy.method, "GET");
    EXPECT_EQ(busy.path, "user.xml");
    EXPECT_EQ(busy.fault.status, 503);
    EXPECT_EQ(busy.fault.count, -1) << "every request, not the first only";
    EXPECT_EQ(busy.fault.headers, "Retry-After: 7\r\n");
    // A redirect needs a target, so its Location header is added in front of the retry header.
    EXPECT_EQ(options.faults[1].fault.headers,
              "Location: https://elsewhere.example/rest/\r\nRetry-After: 7\r\n");
    // A dropped connection sends no answer, so it gets no headers either, although --retry-after
    // was given.
    EXPECT_TRUE(options.faults[2].fault.drop);
    EXPECT_TRUE(options.faults[2].fault.headers.empty());
    EXPECT_EQ(options.faults[3].path, "") << "every GET";
    EXPECT_TRUE(options.faults[3].fault.hang);
    // "big" is a successful answer whose trouble is its size: the body must exceed 16 << 20, that
    // is 16,777,216 bytes.
    EXPECT_EQ(options.faults[4].fault.status, 200);
    EXPECT_GT(options.faults[4].fault.body.size(), std::size_t{16} << 20);
}
