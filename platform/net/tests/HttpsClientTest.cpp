#include "platform/net/CurlEasy.h"
#include "platform/net/HttpsClient.h"
#include "platform/net/testing/HttpsTestServer.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace {

class HttpsClientTest : public ::testing::Test {
protected:
    HttpsClientTest()
        : m_folder(std::filesystem::temp_directory_path() /
                   ("https-client-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count))),
          m_server((std::filesystem::create_directories(m_folder), (m_folder / "ca.pem").string()))
    {
        CurlEasy::TrustTestAuthorityForLoopback(TextHelper::FromUtf8((m_folder / "ca.pem").string()));
    }
    ~HttpsClientTest() override
    {
        CurlEasy::TrustTestAuthorityForLoopback({});
        std::filesystem::remove_all(m_folder);
    }

    static std::string Text(const std::wstring& text) { return TextHelper::ToUtf8(text); }

    static inline int s_count = 0;
    std::filesystem::path m_folder;
    HttpsTestServer m_server;
    HttpsClient m_client;
};

} // namespace

TEST_F(HttpsClientTest, FetchesBodyAndFollowsHttpsRedirects)
{
    m_server.SetReply("/page?x=1", {200, "<p>Nowości</p>", {"Content-Type: text/html; charset=utf-8"}});
    m_server.SetReply("/old", {302, "", {"Location: /page?x=1"}});
    const HttpsResponse response = m_client.Get(m_server.Url("/old"));
    ASSERT_TRUE(response.Succeeded()) << Text(response.error);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "<p>Nowości</p>");
    EXPECT_EQ(response.contentType, "text/html; charset=utf-8");
    EXPECT_EQ(m_server.GetRequests(), (std::vector<std::string>{"/old", "/page?x=1"}));
}

TEST_F(HttpsClientTest, LoopbackByNameIsVerifiedAgainstTheTestAuthority)
{
    m_server.SetReply("/", {200, "ok", {}});
    const HttpsResponse response = m_client.Get(L"https://localhost:" + std::to_wstring(m_server.GetPort()) + L"/");
    ASSERT_TRUE(response.Succeeded()) << Text(response.error);
    EXPECT_EQ(response.body, "ok");
}

TEST_F(HttpsClientTest, RefusesAddressesThatAreNotPlainHttps)
{
    const std::wstring port = std::to_wstring(m_server.GetPort());
    for (const std::wstring& url : std::vector<std::wstring>{L"http://127.0.0.1:" + port + L"/", L"ftp://127.0.0.1:" + port + L"/",
                                    L"file:///etc/passwd", L"127.0.0.1:" + port, L"", L"https://",
                                    L"https://jan:tajne@127.0.0.1:" + port + L"/"}) {
        const HttpsResponse response = m_client.Get(url);
        EXPECT_FALSE(response.Succeeded()) << Text(url);
        EXPECT_EQ(response.error.find(L"tajne"), std::wstring::npos);
    }
    EXPECT_TRUE(m_server.GetRequests().empty());
}

TEST_F(HttpsClientTest, RedirectsOnlyToHttpsAndOnlyAFewTimes)
{
    const std::string port = std::to_string(m_server.GetPort());
    m_server.SetReply("/plain", {302, "", {"Location: http://127.0.0.1:" + port + "/"}});
    m_server.SetReply("/loop", {302, "", {"Location: /loop"}});
    EXPECT_FALSE(m_client.Get(m_server.Url("/plain")).Succeeded());
    EXPECT_EQ(m_server.GetRequests(), std::vector<std::string>{"/plain"});

    HttpsClient::Limits limits;
    limits.maxRedirects = 2;
    m_client.SetLimits(limits);
    EXPECT_FALSE(m_client.Get(m_server.Url("/loop")).Succeeded());
    EXPECT_EQ(m_server.GetRequests().size(), 4u);   // "/plain", then the first request and two redirects
}

TEST_F(HttpsClientTest, ErrorStatusFailsWithTheStatusInTheText)
{
    m_server.SetReply("/Secret?token=abc", {404, "missing", {}});
    const HttpsResponse response = m_client.Get(m_server.Url("/Secret?token=abc"));
    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.status, 404);
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(response.error.find(L"HTTP 404"), std::wstring::npos) << Text(response.error);
    EXPECT_NE(response.error.find(L"/Secret"), std::wstring::npos);
    EXPECT_EQ(response.error.find(L"token"), std::wstring::npos) << "the query may hold secrets";
}

TEST_F(HttpsClientTest, BodyOverTheLimitFailsWithOrWithoutALength)
{
    HttpsClient::Limits limits;
    limits.maxBodyBytes = 1000;
    m_client.SetLimits(limits);
    for (const bool sendLength : {true, false}) {
        m_server.SetReply("/big", {200, std::string(5000, 'x'), {}, false, sendLength});
        const HttpsResponse response = m_client.Get(m_server.Url("/big"));
        EXPECT_FALSE(response.Succeeded()) << sendLength;
        EXPECT_TRUE(response.body.empty());
        EXPECT_NE(response.error.find(L"larger than 1000 bytes"), std::wstring::npos) << Text(response.error);
    }
    m_server.SetReply("/fits", {200, std::string(1000, 'x'), {}, false, false});
    EXPECT_TRUE(m_client.Get(m_server.Url("/fits")).Succeeded());
}

TEST_F(HttpsClientTest, UntrustedCertificateFails)
{
    CurlEasy::TrustTestAuthorityForLoopback({});
    m_server.SetReply("/", {200, "ok", {}});
    const HttpsResponse response = m_client.Get(m_server.Url("/"));
    EXPECT_FALSE(response.Succeeded());
    EXPECT_TRUE(response.body.empty());
    EXPECT_TRUE(m_server.GetRequests().empty());
}

TEST_F(HttpsClientTest, SilentServerTimesOut)
{
    HttpsClient::Limits limits;
    limits.timeout = std::chrono::milliseconds(300);
    m_client.SetLimits(limits);
    m_server.SetReply("/slow", {200, "", {}, true});
    const HttpsResponse response = m_client.Get(m_server.Url("/slow"));
    EXPECT_FALSE(response.Succeeded());
    EXPECT_NE(response.error.find(L"/slow"), std::wstring::npos);
}

TEST_F(HttpsClientTest, StopRequestEndsTheTransfer)
{
    m_server.SetReply("/slow", {200, "", {}, true});
    std::stop_source stop;
    HttpsResponse response;
    std::thread worker([&] { response = m_client.Get(m_server.Url("/slow"), stop.get_token()); });
    while (m_server.GetRequests().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    stop.request_stop();
    worker.join();
    EXPECT_FALSE(response.Succeeded());
    EXPECT_NE(response.error.find(L"Cancelled"), std::wstring::npos) << Text(response.error);
}

TEST_F(HttpsClientTest, InvalidProxyFailsBeforeConnecting)
{
    m_server.SetReply("/", {200, "ok", {}});
    for (const HttpsClient::Proxy& proxy : {HttpsClient::Proxy{L"socks5://evil", 8080, {}, {}},
                                            HttpsClient::Proxy{L"proxy.example.pl", 0, {}, {}}}) {
        m_client.SetProxy(proxy);
        EXPECT_NE(m_client.Get(m_server.Url("/")).error.find(L"Invalid proxy"), std::wstring::npos);
    }
    EXPECT_TRUE(m_server.GetRequests().empty());
}
