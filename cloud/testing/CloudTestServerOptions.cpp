#include "cloud/testing/CloudTestServerOptions.h"

#include <charconv>

namespace {

constexpr int kMaxFireEvery = 24 * 3600;

bool ReadSeconds(const std::string& text, int& seconds)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > kMaxFireEvery)
        return false;
    seconds = value;
    return true;
}

} // namespace

CloudTestServerOptions::Outcome CloudTestServerOptions::Parse(int argc, const char* const* argv, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h")
            return Outcome::Help;
        std::string* text = option == "--login"       ? &login
                            : option == "--password"  ? &password
                            : option == "--authority" ? &authority
                                                      : nullptr;
        if (!text && option != "--fire-every") {
            error = "unknown option " + option;
            return Outcome::Error;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return Outcome::Error;
        }
        const std::string value = argv[++i];
        if (text) {
            *text = value;
        } else if (!ReadSeconds(value, fireEvery)) {
            error = "--fire-every takes whole seconds from 1 to " + std::to_string(kMaxFireEvery) + ", not " + value;
            return Outcome::Error;
        }
    }
    return Outcome::Run;
}

std::string CloudTestServerOptions::Usage(const std::string& program)
{
    return "Usage: " + program +
           " [--login L] [--password P] [--authority FILE] [--fire-every SECONDS]\n"
           "A local cloud data service for trying the terminal by hand.\n"
           "  --login L             the account's login (default demo)\n"
           "  --password P          the account's password (default demo)\n"
           "  --authority FILE      where to write the certificate authority the terminal\n"
           "                        must trust (default cloud-test-authority.pem)\n"
           "  --fire-every SECONDS  how often one of the alerts fires (default 30)\n"
           "  --help                this text\n"
           "It prints the base address, authority file, login and password to put into\n"
           "the simulated provider's settings and Profile.xml \"Cloud\"/\"CaBundle\".\n"
           "Enter or the end of input stops it.\n";
}
