#pragma once
#include <string>

// The command line of cloud_test_server:
//   [--login L] [--password P] [--authority FILE] [--fire-every SECONDS] [--help]
struct CloudTestServerOptions {
    enum class Outcome { Run, Help, Error };

    std::string login = "demo";
    std::string password = "demo";
    std::string authority = "cloud-test-authority.pem";
    int fireEvery = 30;

    // Run with the options read; Help for --help or -h; Error with `error`
    // set for an unknown option, a missing value or a bad number of seconds.
    Outcome Parse(int argc, const char* const* argv, std::string& error);

    static std::string Usage(const std::string& program);
};
