#pragma once
#include <functional>
#include <memory>
#include <string>

class CrashHandlerBase;

// The application's one crash handler: installed at start with empty texts,
// installed again when the user and code become known, removed at exit.
class CrashHandlerHolder {
public:
    // Makes a new handler (the edition factory's).
    using HandlerMaker = std::function<std::shared_ptr<CrashHandlerBase>()>;

    explicit CrashHandlerHolder(HandlerMaker maker);
    ~CrashHandlerHolder();
    CrashHandlerHolder(const CrashHandlerHolder&) = delete;
    CrashHandlerHolder& operator=(const CrashHandlerHolder&) = delete;

    // Removes the installed handler, makes a new one with the two texts and
    // installs it with the program's version text.
    void InstallCrashHandler(const std::wstring& user, const std::wstring& code);
    void RemoveCrashHandler();
    const std::shared_ptr<CrashHandlerBase>& GetHandler() const { return m_handler; }

private:
    HandlerMaker m_maker;
    std::shared_ptr<CrashHandlerBase> m_handler;
};
