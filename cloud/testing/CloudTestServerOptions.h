#pragma once
#include "cloud/testing/CloudTestServer.h"

#include <string>
#include <vector>

// The command line of cloud_test_server:
//   [--login L] [--password P] [--authority FILE] [--fire-every SECONDS]
//   [--fault METHOD:PATH:ANSWER]... [--retry-after SECONDS] [--token-lifetime SECONDS] [--help]
struct CloudTestServerOptions {
    enum class Outcome { Run, Help, Error };

    // A misbehaviour for every request whose method is `method` and whose
    // path under "/rest/" starts with `path`.
    struct FaultRule {
        std::string method;
        std::string path;
        CloudTestServer::Fault fault;
    };

    std::string login = "demo";
    std::string password = "demo";
    std::string authority = "cloud-test-authority.pem";
    int fireEvery = 30;
    // How long a token is taken; 0 for ever.
    int tokenLifetime = 0;
    std::vector<FaultRule> faults;

    // Run with the options read; Help for --help or -h; Error with `error`
    // set for an unknown option, a missing value, a bad number of seconds or
    // a fault it cannot read. --retry-after goes into every fault that
    // answers with a status.
    Outcome Parse(int argc, const char* const* argv, std::string& error);

    static std::string Usage(const std::string& program);
};
