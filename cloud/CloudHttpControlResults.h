#pragma once
#include "platform/net/XmlDom.h"

#include <optional>
#include <string>

// The check every answer of the cloud service passes on the worker before it
// is handed on: a refused login, a lost connection, a definition's status,
// the service's return code or its error list become a text for the user.
class CloudHttpControlResults {
public:
    CloudHttpControlResults(const std::wstring& text, int kind, int status);

    // Shows what the answer says; a success is quiet when asked.
    void Check(bool quietOnSuccess);
    // The text Check showed last; empty when it showed nothing.
    const std::wstring& GetShownText() const { return m_shown; }
    // True when the answer is XML (it has a root).
    bool HasRoot() const { return !m_root.IsNull(); }

    // Logs the text and shows it to the user without a caption; an empty
    // text does nothing. Any thread.
    static void ShowInfo(const std::wstring& text);

    // The service was not reached, or answered that it cannot serve now: a
    // time-out, too many requests, a server error, or a redirect (never
    // followed: the credentials stay with the named host).
    static bool IsUnavailable(long status);
    // Whether a successful answer to a read holds what the read is for: the
    // user record with its id, the list of definitions. Other kinds: true.
    static bool IsReadable(int kind, const std::wstring& text);
    // Whether an answer with a successful status still says the service did
    // not do it: a definition's failed status, a return code that is no
    // success, a list of errors.
    static bool StatesRefusal(const std::wstring& text, int kind);

    static std::wstring StatusText(int code, int kind);
    static std::wstring ReturnCodeText(int code);
    static std::wstring NotificationErrorText(int code);

private:
    // What the body of an answer says.
    struct Verdict {
        bool success = false;
        std::wstring text;
    };

    void CheckLogin();
    std::optional<Verdict> JudgeXml() const;
    std::optional<Verdict> JudgeReturnCodeText() const;
    // The body's verdict; none when it says nothing.
    std::optional<Verdict> Judge() const;
    void Show(const std::wstring& text);

    int m_status;
    int m_kind;
    std::wstring m_text;
    XmlDocument m_document;
    XmlElement m_root;
    std::wstring m_shown;
};
