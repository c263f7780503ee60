#pragma once
#include <curl/curl.h>

#include <string>
#include <type_traits>

// libcurl's functions as the program uses them, with the library opened
// when the first transfer or address needs it. libcurl and what it pulls in
// (two TLS libraries, Kerberos, LDAP, SSH) cost a start more than the
// program's own libraries together, and most starts never send anything.
// Every call opens it when needed; when it cannot be opened, the call fails
// the way libcurl reports a failure: null handles and lists,
// CURLE_FAILED_INIT, CURLUE_OUT_OF_MEMORY.
class CurlLibrary {
public:
    // Opens libcurl and runs its global set-up, once per process; false,
    // with the reason in `error`, when it cannot be opened.
    static bool Load(std::wstring& error);

    static CURL* EasyInit();
    static void EasyCleanup(CURL* handle);
    static CURLcode EasyPerform(CURL* handle);
    static const char* EasyStrerror(CURLcode code);
    static curl_slist* SlistAppend(curl_slist* list, const char* text);
    static void SlistFreeAll(curl_slist* list);
    static CURLU* Url();
    static void UrlCleanup(CURLU* url);
    static CURLUcode UrlGet(const CURLU* url, CURLUPart part, char** text, unsigned flags);
    static CURLUcode UrlSet(CURLU* url, CURLUPart part, const char* text, unsigned flags);
    static void Free(void* data);

    // Each option takes the argument type libcurl reads for it: long,
    // curl_off_t, or a pointer (data or callback).
    template <class Value>
    static CURLcode EasySetopt(CURL* handle, CURLoption option, Value value)
    {
        static_assert(std::is_same_v<Value, long> || std::is_same_v<Value, curl_off_t> || std::is_pointer_v<Value>,
                      "libcurl reads an option's argument as long, curl_off_t or a pointer");
        return Call(&Functions::easySetopt, CURLE_FAILED_INIT, handle, option, value);
    }
    template <class Value>
    static CURLcode EasyGetinfo(CURL* handle, CURLINFO info, Value* value)
    {
        return Call(&Functions::easyGetinfo, CURLE_FAILED_INIT, handle, info, value);
    }

private:
    struct Functions {
        CURLcode (*globalInit)(long flags);
        CURL* (*easyInit)();
        void (*easyCleanup)(CURL* handle);
        CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
        CURLcode (*easyPerform)(CURL* handle);
        CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
        const char* (*easyStrerror)(CURLcode code);
        curl_slist* (*slistAppend)(curl_slist* list, const char* text);
        void (*slistFreeAll)(curl_slist* list);
        CURLU* (*url)();
        void (*urlCleanup)(CURLU* url);
        CURLUcode (*urlGet)(const CURLU* url, CURLUPart part, char** text, unsigned flags);
        CURLUcode (*urlSet)(CURLU* url, CURLUPart part, const char* text, unsigned flags);
        void (*free)(void* data);
    };

    // The functions, the library opened first; null when it cannot be.
    static const Functions* Loaded();

    // `function` of the opened library called with `arguments`, or `failed`
    // when the library cannot be opened.
    template <class Result, class Function, class... Arguments>
    static Result Call(Function Functions::*function, Result failed, Arguments... arguments)
    {
        const Functions* functions = Loaded();
        return functions ? (functions->*function)(arguments...) : failed;
    }
    template <class Function, class... Arguments>
    static void CallIfOpened(Function Functions::*function, Arguments... arguments)
    {
        if (const Functions* functions = Loaded())
            (functions->*function)(arguments...);
    }
};
