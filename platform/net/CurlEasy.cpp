#include "platform/net/CurlEasy.h"

#include "platform/net/NetHost.h"
#include "platform/util/TextHelper.h"

#include <mutex>

namespace {

std::mutex g_testAuthorityMutex;
std::string g_testAuthorityFile;

} // namespace

CurlEasy::CurlEasy()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_handle = curl_easy_init();
    if (m_handle)
        curl_easy_setopt(m_handle, CURLOPT_ERRORBUFFER, m_errorBuffer);
}

CurlEasy::~CurlEasy()
{
    if (m_handle)
        curl_easy_cleanup(m_handle);
}

std::wstring CurlEasy::ErrorText(CURLcode code) const
{
    std::wstring text = TextHelper::FromUtf8(curl_easy_strerror(code));
    if (m_errorBuffer[0] != '\0')
        text += L": " + TextHelper::FromUtf8(m_errorBuffer);
    return text;
}

void CurlEasy::TrustTestAuthorityForLoopback(const std::wstring& caFile)
{
    std::lock_guard lock(g_testAuthorityMutex);
    g_testAuthorityFile = TextHelper::ToUtf8(caFile);
}

void CurlEasy::UseTestAuthorityFor(const std::string& host)
{
    std::string file;
    {
        std::lock_guard lock(g_testAuthorityMutex);
        file = g_testAuthorityFile;
    }
    // libcurl copies the text.
    if (m_handle && !file.empty() && NetHost::IsLoopback(host))
        curl_easy_setopt(m_handle, CURLOPT_CAINFO, file.c_str());
}
