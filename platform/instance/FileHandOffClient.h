#pragma once
#include <chrono>
#include <string>

// The second instance's end of the hand-off: sends a path to the running
// instance and waits until it has opened it.
class FileHandOffClient {
public:
    enum class Result {
        NoInstance,   // nobody listens (no frame yet, or a dead instance's socket)
        Opened,
        NotOpened,    // the running instance refused or failed to open it
        NoAnswer,     // no answer within the timeout
        Closing       // the running instance is closing, or went away before it answered
    };

    // `path` is made absolute against this process's folder first; an empty
    // one asks the running instance to come to the front ("opened" once it did).
    static Result Send(const std::wstring& socketPath, const std::wstring& messageName, const std::wstring& path,
                       std::chrono::milliseconds timeout);
};
