// The local cloud server's command line: --help prints the usage instead of
// starting the server, and a bad option or value is refused, not ignored.
#include "cloud/testing/CloudTestServerOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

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
        {{}, Outcome::Run},
    };
    for (const auto& each : cases) {
        CloudTestServerOptions options;
        std::string error;
        EXPECT_EQ(Parse(each.arguments, options, error), each.outcome) << each.arguments.size();
        EXPECT_EQ(error.empty(), each.outcome != Outcome::Error) << error;
    }
}

TEST(CloudTestServerOptionsTest, ValuesAreTakenAndTheUsageNamesThem)
{
    CloudTestServerOptions options;
    std::string error;
    ASSERT_EQ(Parse({"--login", "jan", "--password", "tajne", "--authority", "ca.pem", "--fire-every", "5"}, options,
                    error),
              CloudTestServerOptions::Outcome::Run);
    EXPECT_EQ(options.login, "jan");
    EXPECT_EQ(options.password, "tajne");
    EXPECT_EQ(options.authority, "ca.pem");
    EXPECT_EQ(options.fireEvery, 5);
    const std::string usage = CloudTestServerOptions::Usage("cloud_test_server");
    for (const char* option : {"--login", "--password", "--authority", "--fire-every", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}
