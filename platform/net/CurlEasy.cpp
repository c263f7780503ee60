#include "platform/net/CurlEasy.h"

#include "platform/util/TextHelper.h"

#include <mutex>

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
