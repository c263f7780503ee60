/*
 * Reaches libcurl through a table of function pointers looked up by name at run time. The wrappers
 * go through Call or CallIfOpened, which first ask Loaded for the table. Without a table, Call
 * returns the failure value its wrapper chose and CallIfOpened does nothing.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/util/LazyLibrary.h"
#include "platform/util/TextHelper.h"

namespace {

// The library's ABI name; its major number has not changed since 2006.
constexpr char kLibraryFile[] = "libcurl.so.4";

// A function-local static is built on first use, so static initialisation order does not matter,
// and Load reads the error from the same object that Loaded opened.
LazyLibrary& Library()
{
    static LazyLibrary library(kLibraryFile);
    return library;
}

} // namespace

// The table is static because callers use the returned pointer after this function ends. Global
// set-up comes after the lookups and is skipped when they left an error, as its own pointer might
// then be missing.
const CurlLibrary::Functions* CurlLibrary::Loaded()
{
    static Functions functions{};
    const bool opened = Library().Open([](LazyLibrary& library) {
        library.Find("curl_global_init", functions.globalInit);
        library.Find("curl_easy_init", functions.easyInit);
        library.Find("curl_easy_cleanup", functions.easyCleanup);
        library.Find("curl_easy_setopt", functions.easySetopt);
        library.Find("curl_easy_perform", functions.easyPerform);
        library.Find("curl_easy_getinfo", functions.easyGetinfo);
        library.Find("curl_easy_strerror", functions.easyStrerror);
        library.Find("curl_slist_append", functions.slistAppend);
        library.Find("curl_slist_free_all", functions.slistFreeAll);
        library.Find("curl_url", functions.url);
        library.Find("curl_url_cleanup", functions.urlCleanup);
        library.Find("curl_url_get", functions.urlGet);
        library.Find("curl_url_set", functions.urlSet);
        library.Find("curl_free", functions.free);
        // Before any other call and on one thread: libcurl's set-up is not thread-safe.
        if (library.Error().empty())
            functions.globalInit(CURL_GLOBAL_DEFAULT);
    });
    return opened ? &functions : nullptr;
}

bool CurlLibrary::Load(std::wstring& error)
{
    if (Loaded())
        return true;
    error = TextHelper::FromUtf8(kLibraryFile) + L": " + Library().Error();
    return false;
}

CURL* CurlLibrary::EasyInit()
{
    // The cast gives Call its result type; a bare nullptr would deduce std::nullptr_t instead of a
    // handle pointer.
    return Call(&Functions::easyInit, static_cast<CURL*>(nullptr));
}

void CurlLibrary::EasyCleanup(CURL* handle)
{
    CallIfOpened(&Functions::easyCleanup, handle);
}

CURLcode CurlLibrary::EasyPerform(CURL* handle)
{
    return Call(&Functions::easyPerform, CURLE_FAILED_INIT, handle);
}

const char* CurlLibrary::EasyStrerror(CURLcode code)
{
    // A fixed text rather than null, so that CurlEasy::ErrorText can convert the result without a
    // check.
    return Call(&Functions::easyStrerror, "libcurl is not available", code);
}

curl_slist* CurlLibrary::SlistAppend(curl_slist* list, const char* text)
{
    return Call(&Functions::slistAppend, static_cast<curl_slist*>(nullptr), list, text);
}

void CurlLibrary::SlistFreeAll(curl_slist* list)
{
    CallIfOpened(&Functions::slistFreeAll, list);
}

CURLU* CurlLibrary::Url()
{
    return Call(&Functions::url, static_cast<CURLU*>(nullptr));
}

void CurlLibrary::UrlCleanup(CURLU* url)
{
    CallIfOpened(&Functions::urlCleanup, url);
}

CURLUcode CurlLibrary::UrlGet(const CURLU* url, CURLUPart part, char** text, unsigned flags)
{
    return Call(&Functions::urlGet, CURLUE_OUT_OF_MEMORY, url, part, text, flags);
}

CURLUcode CurlLibrary::UrlSet(CURLU* url, CURLUPart part, const char* text, unsigned flags)
{
    return Call(&Functions::urlSet, CURLUE_OUT_OF_MEMORY, url, part, text, flags);
}

void CurlLibrary::Free(void* data)
{
    CallIfOpened(&Functions::free, data);
}
