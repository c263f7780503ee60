/*
 * Serves the cloud alert protocol over TLS on the loopback address: one thread accepts connections
 * and gives each its own thread, which reads a single request, answers it and ends. A request is
 * logged first, then goes to the test command, a matching fault or the REST code, in that order.
 * The account, definitions, events, faults and request log share m_mutex; the list of connection
 * threads has a lock of its own. Fired alerts and changes made by requests are appended as
 * numbered events, and a feed poll waits for a number above the one it names. Stopping joins the
 * accepting thread before the connection threads.
 */
#include "cloud/testing/CloudTestServer.h"

#include "platform/net/testing/TestTlsContext.h"

#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <ctime>
#include <sstream>

namespace {

using SslPtr = std::unique_ptr<SSL, decltype(&SSL_free)>;

// Collects six bits per character and puts out a byte as soon as eight are there. "TWFu" starts
// with 19 and 22: value is 19 * 64 + 22 = 1238 and bits is 4, so 1238 >> 4 = 77 gives "M"; the
// next two characters give "a" and "n".
std::string Base64Decode(const std::string& text)
{
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int value = 0;
    // The number of bits not yet put out, less eight, so that 0 or more means a whole byte is
    // ready.
    int bits = -8;
    for (char c : text) {
        const std::size_t index = alphabet.find(c);
        // "=" is not in the alphabet, so padding ends the loop; so does a line end or other
        // foreign character, and what was decoded up to there is returned.
        if (index == std::string::npos)
            break;
        value = (value << 6) + static_cast<int>(index);
        bits += 6;
        if (bits >= 0) {
            out += static_cast<char>((value >> bits) & 0xFF);
            bits -= 8;
        }
    }
    return out;
}

// The value of the first header line of that name, in whatever case, without its leading spaces;
// empty when there is none. The colon must follow the name at once, so asking for "Content" does
// not find "Content-Length".
std::string Header(const std::string& head, const std::string& name)
{
    std::istringstream lines(head);
    std::string line;
    while (std::getline(lines, line)) {
        // getline cuts at the line feed only, so the carriage return would stay at the end of the
        // value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > name.size() && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0 &&
            line[name.size()] == ':') {
            std::string value = line.substr(name.size() + 1);
            while (!value.empty() && value.front() == ' ')
                value.erase(value.begin());
            return value;
        }
    }
    return {};
}

// The text of the first element of that name in `xml`.
std::string ElementText(const std::string& xml, const std::string& name)
{
    // The tag must stand exactly like this: an element written with attributes is not found.
    const std::string open = "<" + name + ">";
    const std::size_t start = xml.find(open);
    if (start == std::string::npos)
        return {};
    const std::size_t end = xml.find("</" + name + ">", start);
    return end == std::string::npos ? std::string() : xml.substr(start + open.size(), end - start - open.size());
}

// The value is returned as it stands in the target, with no percent decoding. For
// "/admin/fire?alert=7&price=1.5" and "price" it is "1.5"; a missing key gives an empty text,
// which the callers' atoi and atof turn into 0.
std::string QueryValue(const std::string& target, const std::string& key)
{
    const std::size_t query = target.find('?');
    if (query == std::string::npos)
        return {};
    std::istringstream pairs(target.substr(query + 1));
    std::string pair;
    while (std::getline(pairs, pair, '&')) {
        if (pair.rfind(key + "=", 0) == 0)
            return pair.substr(key.size() + 1);
    }
    return {};
}

const char* StatusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 422: return "Unprocessable Entity";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

constexpr char kXmlHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

std::string AuthError()
{
    return std::string(kXmlHead) + "<response><auth><error>2</error></auth></response>";
}

} // namespace

CloudTestServer::CloudTestServer(const std::string& authorityFile, std::string login, std::string password)
    : m_listener(std::make_unique<LoopbackListener>()), m_tls(std::make_unique<TestTlsContext>(authorityFile)),
      m_login(std::move(login)), m_password(std::move(password))
{
    // A client that goes away mid-answer (an aborted poll) must not end the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // Started in the body and not in the initializer list: the mutexes and other members declared
    // after m_thread must exist before ServeLoop and the connection threads use them.
    m_thread = std::thread([this] { ServeLoop(); });
}

CloudTestServer::~CloudTestServer()
{
    Stop();
}

// Returns only after the accepting thread and the connection threads have ended, so it must not be
// called from one of them.
void CloudTestServer::Stop()
{
    // A second call, such as the destructor's after an explicit Stop, finds the flag set and does
    // nothing.
    if (m_stop.exchange(true))
        return;
    m_changed.notify_all();
    // Joined before the connection threads: once it has ended, nothing adds to m_clients any more.
    if (m_thread.joinable())
        m_thread.join();
    std::vector<std::thread> clients;
    {
        std::lock_guard lock(m_clientsMutex);
        clients.swap(m_clients);
    }
    for (std::thread& client : clients)
        client.join();
    // Last, because ServeLoop calls Accept through this pointer until it is joined. From here on
    // GetPort gives 0.
    m_listener.reset();
}

int CloudTestServer::GetPort() const
{
    return m_listener ? m_listener->GetPort() : 0;
}

std::string CloudTestServer::BaseUrl() const
{
    return "https://127.0.0.1:" + std::to_string(GetPort()) + "/rest/";
}

// The key is the method, a space and the prefix, as in "GET user.xml"; TakeFault splits it at the
// first space. Setting the same pair again replaces the fault together with its remaining count.
void CloudTestServer::SetFault(const std::string& method, const std::string& prefix, Fault fault)
{
    std::lock_guard lock(m_mutex);
    m_faults[method + " " + prefix] = std::move(fault);
}

void CloudTestServer::ClearFaults()
{
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

// Applies to polls that begin waiting afterwards; one already waiting keeps the time it started
// with.
void CloudTestServer::SetFeedWait(std::chrono::milliseconds wait)
{
    std::lock_guard lock(m_mutex);
    m_feedWait = wait;
}

void CloudTestServer::SetUser(const std::string& id, const std::string& email, const std::string& phone)
{
    std::lock_guard lock(m_mutex);
    m_userId = id;
    m_email = email;
    m_phone = phone;
}

// A token already given stays good, since HasToken does not look at the password.
void CloudTestServer::SetPassword(const std::string& password)
{
    std::lock_guard lock(m_mutex);
    m_password = password;
}

// Builds the same kind of element content that a client's request leaves in `xml`, with name and
// isin put in as given, so they must already be fit for XML. Unlike StoreDefinition it puts no
// modification notice on the feed; NotifyModified does that.
int CloudTestServer::AddDefinition(const std::string& name, const std::string& isin, int status2, int notifications)
{
    std::lock_guard lock(m_mutex);
    Definition definition;
    definition.id = m_nextId++;
    definition.name = name;
    definition.isin = isin;
    definition.status2 = status2;
    definition.notifications = notifications;
    definition.xml = "<once>0</once><isin>" + isin + "</isin><name>" + name +
                     "</name><start_from_side>66</start_from_side><buy_item_type>1</buy_item_type>"
                     "<buy_operator>1</buy_operator><buy_value>10.000000</buy_value><sell_item_type>0</sell_item_type>"
                     "<sell_operator>0</sell_operator><sell_value>0.000000</sell_value><notifications>" +
                     std::to_string(notifications) + "</notifications>";
    m_definitions.push_back(definition);
    return definition.id;
}

std::vector<CloudTestServer::Definition> CloudTestServer::GetDefinitions() const
{
    std::lock_guard lock(m_mutex);
    return m_definitions;
}

// Returns the event's id, which the lists and the feed show; the sequence number that orders the
// feed is a separate count. The alert id is not looked up, so an alert without a definition can be
// fired too.
int CloudTestServer::FireAlert(int alertId, double price, char side, long long time)
{
    std::lock_guard lock(m_mutex);
    Event event;
    event.eventId = m_nextEventId++;
    event.alertId = alertId;
    event.side = side;
    event.time = time != 0 ? time : static_cast<long long>(std::time(nullptr));
    event.price = price;
    AddEventLocked(event);
    return event.eventId;
}

void CloudTestServer::NotifyModified()
{
    std::lock_guard lock(m_mutex);
    Event event;
    event.modified = true;
    AddEventLocked(event);
}

// The caller holds m_mutex. Numbering and appending under one lock keeps m_events in rising order
// of seq, which lets FeedSince look at the last event alone to learn whether there is news.
void CloudTestServer::AddEventLocked(Event event)
{
    event.seq = m_nextSeq++;
    m_events.push_back(event);
    m_changed.notify_all();
}

std::vector<CloudTestServer::Received> CloudTestServer::GetRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// Compares with the whole target, so the prefix starts with "/rest/" or "/admin/", unlike the one
// given to SetFault.
int CloudTestServer::CountRequests(const std::string& method, const std::string& targetPrefix) const
{
    std::lock_guard lock(m_mutex);
    int count = 0;
    for (const Received& request : m_requests)
        count += request.method == method && request.target.rfind(targetPrefix, 0) == 0 ? 1 : 0;
    return count;
}

std::string CloudTestServer::GetToken() const
{
    std::lock_guard lock(m_mutex);
    return m_token;
}

// HasToken refuses an empty token, so this alone invalidates the last one given.
void CloudTestServer::ExpireToken()
{
    std::lock_guard lock(m_mutex);
    m_token.clear();
}

void CloudTestServer::SetTokenLifetime(std::chrono::seconds lifetime)
{
    std::lock_guard lock(m_mutex);
    m_tokenLifetime = lifetime;
}

// Runs until Accept returns a negative value. Ended connection threads stay in m_clients until
// Stop joins them.
void CloudTestServer::ServeLoop()
{
    for (int client = m_listener->Accept(m_stop); client >= 0; client = m_listener->Accept(m_stop)) {
        std::lock_guard lock(m_clientsMutex);
        m_clients.emplace_back([this, client] {
            // Serve returns from many places and leaves the descriptor open, so it is closed here
            // once; by then the SSL object that uses it has been freed.
            Serve(client);
            close(client);
        });
    }
}

// Reads one request, splits it up and writes the answer. A failed handshake, or a connection that
// ends before the request is complete, returns without an answer and without an entry in the
// request log.
void CloudTestServer::Serve(int client)
{
    SslPtr ssl(SSL_new(m_tls->Get()), SSL_free);
    SSL_set_fd(ssl.get(), client);
    if (SSL_accept(ssl.get()) != 1)
        return;
    std::string data;
    char chunk[4096];
    std::size_t headEnd = std::string::npos;
    // The head can arrive in pieces, even split inside the blank line, so the whole buffer is
    // searched after each read. It may already hold the start of the body.
    while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const int got = SSL_read(ssl.get(), chunk, sizeof chunk);
        if (got <= 0)
            return;
        data.append(chunk, static_cast<std::size_t>(got));
    }
    const std::string head = data.substr(0, headEnd);
    // Without the header atol gets an empty text and gives 0, so a plain GET is complete at the
    // end of its head. The 4 below is the length of the blank line's "\r\n\r\n".
    const std::size_t length = static_cast<std::size_t>(std::atol(Header(head, "Content-Length").c_str()));
    while (data.size() < headEnd + 4 + length) {
        const int got = SSL_read(ssl.get(), chunk, sizeof chunk);
        if (got <= 0)
            return;
        data.append(chunk, static_cast<std::size_t>(got));
    }
    Received request;
    std::istringstream firstLine(head.substr(0, head.find("\r\n")));
    firstLine >> request.method >> request.target;
    request.body = data.substr(headEnd + 4, length);
    const std::string authorization = Header(head, "Authorization");
    if (authorization.rfind("Basic ", 0) == 0) {
        const std::string pair = Base64Decode(authorization.substr(6));
        // Split at the first colon, so a password may hold colons itself: "demo:a:b" is user
        // "demo" with password "a:b".
        const std::size_t colon = pair.find(':');
        request.user = pair.substr(0, colon);
        request.password = colon == std::string::npos ? std::string() : pair.substr(colon + 1);
    }
    const Reply reply = Handle(request, client);
    // Status 0 comes from a hang that Stop cut short. In both cases the client sees the connection
    // close with no HTTP answer.
    if ((m_stop && reply.status == 0) || reply.drop)
        return;
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\n";
    out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
    // Goes in before the last header line, because that one also carries the blank line that ends
    // the head.
    out += reply.headers;
    out += "Content-Type: text/xml; charset=UTF-8\r\n\r\n" + reply.body;
    SSL_write(ssl.get(), out.data(), static_cast<int>(out.size()));
    SSL_shutdown(ssl.get());
}

// Looks for the first fault whose method is equal and whose prefix starts the path. The map is
// sorted by key, so of two that match the shorter prefix is met first: "GET alert" wins over "GET
// alertdefinition.xml".
std::optional<CloudTestServer::Fault> CloudTestServer::TakeFault(const std::string& method, const std::string& path)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        const std::string prefix = it->first.substr(it->first.find(' ') + 1);
        if (it->first.rfind(method + " ", 0) != 0 || path.rfind(prefix, 0) != 0 || it->second.count == 0)
            continue;
        Fault fault = it->second;
        // A count of 2 serves two requests and then, at 0, is passed over while its entry stays in
        // the map; a negative count is not touched and so never runs out.
        if (it->second.count > 0)
            --it->second.count;
        return fault;
    }
    return std::nullopt;
}

CloudTestServer::Reply CloudTestServer::Handle(const Received& request, int client)
{
    {
        // Released at the end of this block, since FireAlert and TakeFault lock the same mutex,
        // which cannot be taken twice. Logging first means that requests answered by a fault or
        // refused are counted as well.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
    }
    const std::string& target = request.target;
    if (target.rfind("/admin/fire", 0) == 0) {
        const std::string sideText = QueryValue(target, "side");
        FireAlert(std::atoi(QueryValue(target, "alert").c_str()), std::atof(QueryValue(target, "price").c_str()),
                  sideText.empty() ? 'B' : sideText[0]);
        return {204, {}};
    }
    if (target.rfind("/rest/", 0) != 0)
        return {404, "not found"};
    // 6 is the length of "/rest/", so "/rest/user.xml" becomes "user.xml", the form in which
    // faults name their paths.
    const std::string path = target.substr(6);
    if (const auto fault = TakeFault(request.method, path)) {
        if (fault->hang) {
            // Holds the connection until the client goes or the server stops.
            while (!m_stop) {
                pollfd fd{client, POLLIN, 0};
                // The timeout makes the loop look at m_stop regularly, so Stop can join this
                // thread while the client stays connected.
                if (poll(&fd, 1, LoopbackListener::kPollMilliseconds) > 0) {
                    char byte;
                    if (recv(client, &byte, 1, MSG_PEEK) <= 0)
                        break;
                }
            }
            return {0, {}};
        }
        // Sleeps with no lock held, so other connections are served meanwhile; Stop, however,
        // waits for the delay to run out.
        std::this_thread::sleep_for(fault->delay);
        return {fault->status, fault->body, fault->headers, fault->drop};
    }
    return HandleRest(request, path, client);
}

// The caller holds m_mutex, as SetPassword may change the password meanwhile. With an empty login
// nobody is the user; otherwise a request without credentials would match an account with empty
// ones.
bool CloudTestServer::IsUser(const Received& request) const
{
    return request.user == m_login && request.password == m_password && !m_login.empty();
}

// A token comes as the password of the user "_token". Its age is measured against the lifetime in
// force at the moment of the check. The caller holds m_mutex.
bool CloudTestServer::HasToken(const Received& request) const
{
    const bool fresh =
        m_tokenLifetime.count() == 0 || std::chrono::steady_clock::now() - m_tokenGiven < m_tokenLifetime;
    return request.user == "_token" && !m_token.empty() && request.password == m_token && fresh;
}

CloudTestServer::Reply CloudTestServer::HandleRest(const Received& request, const std::string& path, int)
{
    const std::string& method = request.method;
    if (path.rfind("feed", 0) == 0) {
        {
            // Held for the login check only: FeedSince takes the mutex itself. The feed accepts
            // the login and password but no token.
            std::lock_guard lock(m_mutex);
            if (!IsUser(request))
                return {401, AuthError()};
        }
        return {200, FeedSince(std::atoi(QueryValue(path, "after").c_str()), m_stop)};
    }
    // Held to the end of the method, so the helpers called below do not lock, and the public
    // methods that do must not be called from here.
    std::lock_guard lock(m_mutex);
    if (method == "POST" && path == "token/.xml") {
        // A token that is still good may ask for the next one. The new one replaces it at once,
        // since a single token is kept.
        if (!IsUser(request) && !HasToken(request))
            return {401, AuthError()};
        // With m_nextSeq at 1 and three requests logged this is 7919 + 3, "tok7922". The log grows
        // with each request, so tokens asked for one after the other differ.
        m_token = "tok" + std::to_string(m_nextSeq * 7919 + static_cast<int>(m_requests.size()));
        m_tokenGiven = std::chrono::steady_clock::now();
        return {200, std::string(kXmlHead) + "<response><token>" + m_token + "</token></response>"};
    }
    if (!IsUser(request) && !HasToken(request))
        return {401, AuthError()};
    if (method == "GET" && path.rfind("user.xml", 0) == 0)
        return {200, UserXml()};
    if (method == "GET" && path.rfind("alertdefinition.xml", 0) == 0)
        return {200, DefinitionsXml()};
    if (method == "GET" && path.rfind("alertevent.xml", 0) == 0)
        return {200, EventsXml()};
    if (method == "POST" && path == "alertdefinition/") {
        // Ids are handed out from 100 upwards, so 0 matches no definition and a new one is added.
        StoreDefinition(0, request.body);
        return {200, std::string(kXmlHead) + "<response><alertdefinition><status>1</status></alertdefinition></response>"};
    }
    if ((method == "PUT" || method == "DELETE") && path.rfind("alertdefinition/", 0) == 0) {
        // 16 is the length of "alertdefinition/": "alertdefinition/104" gives 104.
        const int id = std::atoi(path.substr(16).c_str());
        auto found = std::find_if(m_definitions.begin(), m_definitions.end(),
                                  [id](const Definition& d) { return d.id == id; });
        // An unknown id is reported inside the XML with status 200, not as an HTTP error.
        if (found == m_definitions.end())
            return {200, std::string(kXmlHead) + "<response><alertdefinition><return_code>-34</return_code>"
                                                 "</alertdefinition></response>"};
        if (method == "DELETE") {
            m_definitions.erase(found);
            // Only the last field, `modified`, matters here; AddEventLocked fills in the sequence
            // number. Events the alert fired earlier stay in the list.
            AddEventLocked({0, 0, 0, 'B', 0, 0.0, true});
            return {204, {}};
        }
        StoreDefinition(id, request.body);
        return {200, std::string(kXmlHead) + "<response><alertdefinition><status>1</status></alertdefinition></response>"};
    }
    // Accepted without being stored: user.xml goes on showing what SetUser left.
    if (method == "PUT" && path.rfind("user", 0) == 0)
        return {204, {}};
    return {404, "not found"};
}

// Overwrites the definition with that id, or adds one under a fresh id when there is none, and
// puts a notice on the feed. An update leaves status2 as it was. The caller holds m_mutex.
int CloudTestServer::StoreDefinition(int id, const std::string& body)
{
    const std::string item = ElementText(body, "alertdefinition");
    Definition* definition = nullptr;
    for (Definition& existing : m_definitions) {
        if (existing.id == id)
            definition = &existing;
    }
    if (!definition) {
        m_definitions.push_back({});
        // Taken after push_back, which may move the elements and leave earlier pointers dangling.
        definition = &m_definitions.back();
        definition->id = m_nextId++;
    }
    definition->name = ElementText(item, "name");
    definition->isin = ElementText(item, "isin");
    definition->notifications = std::atoi(ElementText(item, "notifications").c_str());
    definition->xml = item;
    AddEventLocked({0, 0, 0, 'B', 0, 0.0, true});
    return definition->id;
}

std::string CloudTestServer::UserXml() const
{
    return std::string(kXmlHead) + "<response><user><id>" + m_userId + "</id><login>" + m_login + "</login><email>" +
           m_email + "</email><phoneno>" + m_phone +
           "</phoneno><new_email></new_email><new_email_limit_code>0</new_email_limit_code>"
           "<default_notifications>118</default_notifications><settings><NewAlertDefaultOnce>1"
           "</NewAlertDefaultOnce></settings></user></response>";
}

// The caller holds m_mutex. The id and status fields come from the server, the rest of each item
// from the stored element content as it was received.
std::string CloudTestServer::DefinitionsXml() const
{
    std::string xml = std::string(kXmlHead) + "<response><alertdefinition>";
    for (const Definition& definition : m_definitions) {
        // The request's "uniqueid" stays out: the list carries the service's own.
        xml += "<item><id>" + std::to_string(definition.id) + "</id><status>10</status><status2>" +
               std::to_string(definition.status2) + "</status2><instrument>" + definition.name + " instrument</instrument>" +
               definition.xml + "</item>";
    }
    return xml + "</alertdefinition></response>";
}

std::string CloudTestServer::EventsXml() const
{
    std::string xml = std::string(kXmlHead) + "<response><alertevent>";
    char price[64];
    for (const Event& event : m_events) {
        // Modification notices share m_events for their place in the feed's numbering but are not
        // fired alerts.
        if (event.modified)
            continue;
        std::snprintf(price, sizeof price, "%.4f", event.price);
        // The side is sent here as its character code, 66 for "B"; the feed sends the letter.
        xml += "<item><type>1</type><id_event>" + std::to_string(event.eventId) + "</id_event><id_alert>" +
               std::to_string(event.alertId) + "</id_alert><side>" + std::to_string(static_cast<int>(event.side)) +
               "</side><instrument_price>" + price + "</instrument_price><source_time>" +
               std::to_string(event.time) + "</source_time></item>";
    }
    return xml + "</alertevent></response>";
}

// Waits until there is an event numbered above `after`, the feed wait has passed or the server
// stops, then returns a line for each such event. With events 1 to 5 and after=3 these are 4 and
// 5; numbering starts at 1, so 0 gives them all. A wait without news gives an empty body, still
// with status 200.
std::string CloudTestServer::FeedSince(int after, const std::atomic<bool>& stop)
{
    std::unique_lock lock(m_mutex);
    const auto hasNews = [&] { return stop || (!m_events.empty() && m_events.back().seq > after); };
    // Gives up m_mutex while it waits, so other requests can go on and add the event it waits for.
    m_changed.wait_for(lock, m_feedWait, hasNews);
    std::string lines;
    char line[160];
    for (const Event& event : m_events) {
        if (event.seq <= after)
            continue;
        if (event.modified)
            std::snprintf(line, sizeof line, "modified %d\n", event.seq);
        else
            std::snprintf(line, sizeof line, "event %d %d %d %c %lld %.4f\n", event.seq, event.eventId, event.alertId,
                          event.side, event.time, event.price);
        lines += line;
    }
    return lines;
}
