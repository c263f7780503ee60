// The local cloud server for a person trying the program:
//   cloud_test_server [--login L] [--password P] [--authority FILE] [--fire-every SECONDS]
// It prints the base address to give the simulated provider and the
// authority file the program must trust (Profile.xml "Cloud"/"CaBundle"),
// keeps two alerts on instruments of the simulated market and fires one of
// the user's alerts now and then. Ends on Enter or end of input.
#include "cloud/testing/CloudTestServer.h"
#include "plugins/simprovider/IsinCode.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    std::string login = "demo";
    std::string password = "demo";
    std::string authority = "cloud-test-authority.pem";
    int fireEvery = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--login")
            login = argv[i + 1];
        else if (option == "--password")
            password = argv[i + 1];
        else if (option == "--authority")
            authority = argv[i + 1];
        else if (option == "--fire-every")
            fireEvery = std::max(1, std::atoi(argv[i + 1]));
    }
    CloudTestServer server(authority, login, password);
    server.AddDefinition("KRW powyżej 140", IsinCode::Complete("PLKRW000001"), 3, 0x60);
    server.AddDefinition("BNW poniżej 50", IsinCode::Complete("PLBNW000001"), 3, 0x40);
    std::cout << "Base address: " << server.BaseUrl() << "\nAuthority:    " << authority
              << "\nLogin:        " << login << "\nPress Enter to stop.\n"
              << std::flush;

    std::mutex mutex;
    std::condition_variable stopped;
    bool stop = false;
    std::thread firing([&] {
        std::mt19937 random(std::random_device{}());
        std::unique_lock lock(mutex);
        while (!stopped.wait_for(lock, std::chrono::seconds(fireEvery), [&] { return stop; })) {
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
