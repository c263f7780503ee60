// The local cloud server for a person trying the program:
//   cloud_test_server [--login L] [--password P] [--authority FILE] [--fire-every SECONDS]
//                     [--fault METHOD:PATH:ANSWER]... [--retry-after SECONDS]
//                     [--token-lifetime SECONDS] [--help]
// It prints the base address to give the simulated provider and the
// authority file the program must trust (Profile.xml "Cloud"/"CaBundle"),
// keeps two alerts on instruments of the simulated market and fires one of
// the user's alerts now and then. Ends on Enter or end of input.
#include "cloud/testing/CloudTestServer.h"
#include "cloud/testing/CloudTestServerOptions.h"
#include "plugins/simprovider/IsinCode.h"

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    CloudTestServerOptions options;
    std::string error;
    switch (options.Parse(argc, argv, error)) {
    case CloudTestServerOptions::Outcome::Help:
        std::cout << CloudTestServerOptions::Usage(argv[0]);
        return 0;
    case CloudTestServerOptions::Outcome::Error:
        std::cerr << argv[0] << ": " << error << "\n" << CloudTestServerOptions::Usage(argv[0]);
        return 2;
    case CloudTestServerOptions::Outcome::Run: break;
    }
    CloudTestServer server(options.authority, options.login, options.password);
    server.AddDefinition("KRW powyżej 140", IsinCode::Complete("PLKRW000001"), 3, 0x60);
    server.AddDefinition("BNW poniżej 50", IsinCode::Complete("PLBNW000001"), 3, 0x40);
    for (const auto& rule : options.faults)
        server.SetFault(rule.method, rule.path, rule.fault);
    server.SetTokenLifetime(std::chrono::seconds(options.tokenLifetime));
    std::cout << "Base address: " << server.BaseUrl() << "\nAuthority:    " << options.authority
              << "\nLogin:        " << options.login << "\nPassword:     " << options.password
              << "\nFaults:       " << options.faults.size() << "\nPress Enter to stop.\n"
              << std::flush;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stop = false;
    std::thread firing([&] {
        std::mt19937 random(std::random_device{}());
        std::unique_lock lock(mutex);
        while (!stopped.wait_for(lock, std::chrono::seconds(options.fireEvery), [&] { return stop; })) {
            const auto definitions = server.GetDefinitions();
            if (definitions.empty())
                continue;
            const auto& definition = definitions[random() % definitions.size()];
            server.FireAlert(definition.id, 100.0 + static_cast<double>(random() % 5000) / 100.0,
                             random() % 2 ? 'B' : 'S');
            std::cout << "Fired alert " << definition.id << " (" << definition.name << ")\n" << std::flush;
        }
    });
    std::string line;
    std::getline(std::cin, line);
    {
        std::lock_guard lock(mutex);
        stop = true;
    }
    stopped.notify_all();
    firing.join();
    return 0;
}
