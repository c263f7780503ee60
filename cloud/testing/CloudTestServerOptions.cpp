/*
 * Turns the command line of the local cloud server into its settings and its list of faults, and
 * holds the help text. Parse goes through the arguments once from left to right; the first one it
 * cannot use ends it with a message in `error`. Settings read before that point keep their new
 * values, so they are meant for use only after Outcome::Run.
 */
#include "cloud/testing/CloudTestServerOptions.h"

#include <charconv>

namespace {

constexpr int kMaxSeconds = 24 * 3600;
// One byte over the terminal's bound on an answer.
constexpr std::size_t kBigAnswer = (std::size_t{16} << 20) + 1;

// Takes the text only when all of it is a decimal number within the bounds: "30s", "+5", an empty
// text and a number too large for int are refused. On failure `number` keeps its value, so a
// default survives.
bool ReadNumber(const std::string& text, int low, int high, int& number)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return false;
    number = value;
    return true;
}

// "METHOD:PATH:ANSWER"; the answer is a status from 100 to 599, "drop"
// (the connection closed without an answer), "hang" (no answer at all) or
// "big" (an answer over the terminal's bound). A redirect names another host.
bool ReadFault(const std::string& text, CloudTestServerOptions::FaultRule& rule)
{
    // The first and the last colon are used, so the path may hold colons itself: "PUT:user:x:500"
    // is path "user:x" with status 500. "GET::503" has an empty path, which fits every GET under
    // "/rest/".
    const std::size_t first = text.find(':');
    const std::size_t last = text.rfind(':');
    if (first == 0 || first == std::string::npos || last == first)
        return false;
    rule.method = text.substr(0, first);
    rule.path = text.substr(first + 1, last - first - 1);
    const std::string answer = text.substr(last + 1);
    int status = 0;
    // The values follow the order of Fault's constructor: status, body, hang, delay, count,
    // headers, drop. The count of -1, also the default where it is left out, keeps the fault on
    // for the whole run.
    if (answer == "drop")
        rule.fault = {0, {}, false, std::chrono::milliseconds(0), -1, {}, true};
    else if (answer == "hang")
        rule.fault = {0, {}, true};
    else if (answer == "big")
        rule.fault = {200, std::string(kBigAnswer, 'x')};
    else if (ReadNumber(answer, 100, 599, status))
        rule.fault = {status, {}, false, std::chrono::milliseconds(0), -1,
                      status >= 300 && status < 400 ? "Location: https://elsewhere.example/rest/\r\n" : ""};
    else
        return false;
    return true;
}

} // namespace

CloudTestServerOptions::Outcome CloudTestServerOptions::Parse(int argc, const char* const* argv, std::string& error)
{
    // 0 means the option was not given; ReadNumber below lets in nothing under 1.
    int retryAfter = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // Ends the parsing at once, so later arguments go unchecked, while a mistake before it is
        // still reported as an error.
        if (option == "--help" || option == "-h")
            return Outcome::Help;
        // At most one of the two pointers is set and tells where the value goes; with both null
        // the option is "--fault" or unknown.
        std::string* text = option == "--login"       ? &login
                            : option == "--password"  ? &password
                            : option == "--authority" ? &authority
                                                      : nullptr;
        int* seconds = option == "--fire-every"       ? &fireEvery
                       : option == "--retry-after"    ? &retryAfter
                       : option == "--token-lifetime" ? &tokenLifetime
                                                      : nullptr;
        if (!text && !seconds && option != "--fault") {
            error = "unknown option " + option;
            return Outcome::Error;
        }
        if (i + 1 >= argc) {
            error = option + " needs a value";
            return Outcome::Error;
        }
        // Steps over the value, so it is not read as an option itself: "--login --help" sets the
        // login to "--help".
        const std::string value = argv[++i];
        FaultRule rule;
        if (text) {
            *text = value;
        } else if (seconds) {
            if (!ReadNumber(value, 1, kMaxSeconds, *seconds)) {
                error = option + " takes whole seconds from 1 to " + std::to_string(kMaxSeconds) + ", not " + value;
                return Outcome::Error;
            }
        } else if (ReadFault(value, rule)) {
            faults.push_back(std::move(rule));
        } else {
            error = "--fault takes METHOD:PATH:ANSWER (a status, drop, hang or big), not " + value;
            return Outcome::Error;
        }
    }
    // Done after all arguments are read, so "--retry-after" also counts for faults named before
    // it. A 503 or a 302 gets the header, a 204 or the "big" answer, sent with 200, does not.
    for (FaultRule& rule : faults)
        if (retryAfter > 0 && rule.fault.status >= 300 && !rule.fault.drop && !rule.fault.hang)
            rule.fault.headers += "Retry-After: " + std::to_string(retryAfter) + "\r\n";
    return Outcome::Run;
}

// The defaults and the 16 MiB bound are written out as plain text here, so a change to either in
// the code must be repeated in it.
std::string CloudTestServerOptions::Usage(const std::string& program)
{
    return "Usage: " + program +
           " [--login L] [--password P] [--authority FILE] [--fire-every SECONDS]\n"
           "       [--fault METHOD:PATH:ANSWER]... [--retry-after SECONDS] [--token-lifetime SECONDS]\n"
           "A local cloud data service for trying the terminal by hand.\n"
           "  --login L             the account's login (default demo)\n"
           "  --password P          the account's password (default demo)\n"
           "  --authority FILE      where to write the certificate authority the terminal\n"
           "                        must trust (default cloud-test-authority.pem)\n"
           "  --fire-every SECONDS  how often one of the alerts fires (default 30)\n"
           "  --fault METHOD:PATH:ANSWER\n"
           "                        misbehave on every request of that method whose path\n"
           "                        under /rest/ starts with PATH; ANSWER is an HTTP status\n"
           "                        (a redirect points elsewhere), drop (close without an\n"
           "                        answer), hang (never answer) or big (an answer over the\n"
           "                        terminal's 16 MiB bound). Examples: GET:user.xml:503,\n"
           "                        GET:alertdefinition.xml:401, PUT:user/new_email:500,\n"
           "                        GET:user.xml:drop (the service gone)\n"
           "  --retry-after SECONDS adds Retry-After to every status fault\n"
           "  --token-lifetime SECONDS\n"
           "                        a token is taken only this long after it was given,\n"
           "                        then refused as an expired one is (default: for ever)\n"
           "  --help                this text\n"
           "It prints the base address, authority file, login and password to put into\n"
           "the simulated provider's settings and Profile.xml \"Cloud\"/\"CaBundle\".\n"
           "Enter or the end of input stops it.\n";
}
