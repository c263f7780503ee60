#pragma once
#include <exception>
#include <string>

// Thrown on a broken invariant. Carries where it was raised (the module that
// raised it, "Class::Method" and the source line) and what went wrong.
class ValmoroException : public std::exception {
public:
    static constexpr const wchar_t* InvalidArgument = L"Invalid argument!";
    static constexpr const wchar_t* InvalidObjectState = L"Invalid object state!";
    // Source name of the core library's own throws.
    static constexpr const wchar_t* CoreSource = L"ValmoroCore";

    ValmoroException(std::wstring source, std::wstring function, int line, std::wstring message);

    const std::wstring& GetSource() const { return m_source; }
    const std::wstring& GetFunction() const { return m_function; }
    int GetLine() const { return m_line; }
    const std::wstring& GetMessage() const { return m_message; }

    // "function(line): message" in UTF-8, for handlers that only know std::exception.
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    std::wstring m_source;
    std::wstring m_function;
    int m_line;
    std::wstring m_message;
    std::string m_what;
};

// The two common failures, raised at the caller's line.
#define VALMORO_THROW_INVALID_ARGUMENT(source, function) \
    throw ValmoroException((source), (function), __LINE__, ValmoroException::InvalidArgument)
#define VALMORO_THROW_INVALID_STATE(source, function) \
    throw ValmoroException((source), (function), __LINE__, ValmoroException::InvalidObjectState)
