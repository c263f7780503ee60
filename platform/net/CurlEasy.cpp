/*
 * Owns one libcurl handle per object: the constructor loads the library and makes the handle, and
 * the destructor frees it. When either step fails, the handle stays null and the init error holds
 * the reason. The test authority is process-wide state behind a mutex, applied to a handle when a
 * caller names its host.
 */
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
    if (!CurlLibrary::Load(m_initError))
        return;
    m_handle = CurlLibrary::EasyInit();
    // libcurl keeps this pointer and writes to it during transfers, so the buffer has to live as
    // long as the handle.
    if (m_handle)
        CurlLibrary::EasySetopt(m_handle, CURLOPT_ERRORBUFFER, m_errorBuffer);
    else
        m_initError = L"libcurl could not be initialised";
}

CurlEasy::~CurlEasy()
{
    if (m_handle)
        CurlLibrary::EasyCleanup(m_handle);
}

std::wstring CurlEasy::ErrorText(CURLcode code) const
{
    std::wstring text = TextHelper::FromUtf8(CurlLibrary::EasyStrerror(code));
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
        CurlLibrary::EasySetopt(m_handle, CURLOPT_CAINFO, file.c_str());
}
