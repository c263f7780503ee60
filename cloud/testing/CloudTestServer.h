#pragma once
#include "platform/net/testing/LoopbackListener.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class TestTlsContext;

// A local server of the cloud alert protocol on 127.0.0.1 over HTTPS, with
// a certificate made at start and written as the authority clients trust.
// It keeps one user, the user's alert definitions and fired alerts, answers
// the REST requests under "/rest/" with the service's XML, and offers:
//   - "/rest/feed?after=<n>": the online feed the provider links to (long
//     poll, lines "event <seq> <id_event> <id_alert> <B|S> <unix time>
//     <price>" and "modified <seq>"), with the user's login and password;
//   - "/admin/fire?alert=<id>&price=<p>&side=<B|S>": fires an alert (tests);
//   - faults set per request kind: a status, a body, extra headers, a hang,
//     a delay, a connection closed without an answer;
//   - tokens that expire, at once or after a lifetime.
// Each connection has its own thread; one request per connection.
class CloudTestServer {
public:
    struct Fault {
        Fault(int status_ = 500, std::string body_ = {}, bool hang_ = false,
              std::chrono::milliseconds delay_ = std::chrono::milliseconds(0), int count_ = -1,
              std::string headers_ = {}, bool drop_ = false)
            : status(status_), body(std::move(body_)), hang(hang_), delay(delay_), count(count_),
              headers(std::move(headers_)), drop(drop_)
        {
        }
        int status = 500;
        std::string body;
        bool hang = false;
        std::chrono::milliseconds delay{0};
        // How many requests it applies to; -1 for all.
        int count = -1;
        // Header lines added to the answer, each ending in "\r\n" (a
        // Retry-After, a Location).
        std::string headers;
        // The connection is closed without an answer.
        bool drop = false;
    };
    struct Received {
        std::string method;
        std::string target;
        std::string user;
        std::string password;
        std::string body;
    };
    struct Definition {
        int id = 0;
        std::string name;
        std::string isin;
        std::string xml;   // the request's "alertdefinition" element content
        int status2 = 3;
        int notifications = 0x40;
    };

    // Throws std::runtime_error when the certificate or socket cannot be made.
    CloudTestServer(const std::string& authorityFile, std::string login, std::string password);
    ~CloudTestServer();
    CloudTestServer(const CloudTestServer&) = delete;
    CloudTestServer& operator=(const CloudTestServer&) = delete;

    int GetPort() const;
    // "https://127.0.0.1:<port>/rest/"
    std::string BaseUrl() const;

    // Requests whose target starts with `prefix` (after "/rest/", e.g.
    // "alertdefinition.xml") are answered by the fault.
    void SetFault(const std::string& method, const std::string& prefix, Fault fault);
    void ClearFaults();
    // How long the feed holds a poll without news.
    void SetFeedWait(std::chrono::milliseconds wait);
    // The user's record.
    void SetUser(const std::string& id, const std::string& email, const std::string& phone);
    void SetPassword(const std::string& password);
    int AddDefinition(const std::string& name, const std::string& isin, int status2 = 3, int notifications = 0x40);
    std::vector<Definition> GetDefinitions() const;
    // Fires an alert: an event kept for "alertevent.xml" and sent on the feed,
    // stamped `time` (seconds since 1970) or, with 0, now.
    int FireAlert(int alertId, double price, char side, long long time = 0);
    // Sends a modification notice on the feed.
    void NotifyModified();
    std::vector<Received> GetRequests() const;
    int CountRequests(const std::string& method, const std::string& targetPrefix) const;
    std::string GetToken() const;
    // The service stops taking the token it gave last (as when it expires);
    // a request with it is answered 401 with the auth error, as a wrong
    // login is, and a new one must be asked for with the login.
    void ExpireToken();
    // Each token given from now on is taken for this long; zero: for ever.
    void SetTokenLifetime(std::chrono::seconds lifetime);
    // Closes the listening socket: later connections are refused.
    void Stop();

private:
    struct Event {
        int seq = 0;
        int eventId = 0;
        int alertId = 0;
        char side = 'B';
        long long time = 0;
        double price = 0.0;
        bool modified = false;
    };
    struct Reply {
        Reply(int status_ = 200, std::string body_ = {}, std::string headers_ = {}, bool drop_ = false)
            : status(status_), body(std::move(body_)), headers(std::move(headers_)), drop(drop_)
        {
        }
        int status = 200;
        std::string body;
        std::string headers;
        bool drop = false;
    };

    void ServeLoop();
    void Serve(int client);
    Reply Handle(const Received& request, int client);
    Reply HandleRest(const Received& request, const std::string& path, int client);
    std::optional<Fault> TakeFault(const std::string& method, const std::string& path);
    bool IsUser(const Received& request) const;
    bool HasToken(const Received& request) const;
    std::string UserXml() const;
    std::string DefinitionsXml() const;
    std::string EventsXml() const;
    std::string FeedSince(int after, const std::atomic<bool>& stop);
    int StoreDefinition(int id, const std::string& body);
    void AddEventLocked(Event event);

    std::unique_ptr<LoopbackListener> m_listener;
    std::unique_ptr<TestTlsContext> m_tls;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<std::thread> m_clients;
    std::mutex m_clientsMutex;

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_login;
    std::string m_password;
    std::string m_token;
    std::chrono::steady_clock::time_point m_tokenGiven;
    std::chrono::seconds m_tokenLifetime{0};
    std::string m_userId = "17";
    std::string m_email = "jan@example.com";
    std::string m_phone;
    std::vector<Definition> m_definitions;
    std::vector<Event> m_events;
    int m_nextId = 100;
    int m_nextSeq = 1;
    int m_nextEventId = 5000;
    std::chrono::milliseconds m_feedWait{20000};
    std::map<std::string, Fault> m_faults;
    std::vector<Received> m_requests;
};
