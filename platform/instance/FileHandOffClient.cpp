#include "platform/instance/FileHandOffClient.h"

#include "platform/instance/HandOffMessage.h"
#include "platform/instance/LocalSocket.h"
#include "platform/util/OPath.h"

#include <sys/socket.h>

FileHandOffClient::Result FileHandOffClient::Send(const std::wstring& socketPath, const std::wstring& messageName,
                                                  const std::wstring& path, std::chrono::milliseconds timeout)
{
    LocalSocket socket;
    std::wstring error;
    // A listener of another user cannot sit in our private folder, but the
    // path is not sent before that is checked.
    if (!socket.Connect(socketPath, error) || !socket.IsPeerSameUser())
        return Result::NoInstance;
    // An empty path asks only to bring the running window to the front.
    const HandOffMessage message{messageName, path.empty() ? path : OPath::MakeAbsolute(path)};
    if (!socket.SendAll(message.Encode()) || shutdown(socket.Get(), SHUT_WR) != 0)
        return Result::NoInstance;
    std::string answer;
    if (!socket.ReceiveAll(answer, 1, timeout))
        return Result::NoAnswer;
    // An instance that went away before answering is as good as closing:
    // the lock is free, or soon will be.
    if (answer.empty() || answer == std::string(1, HandOffMessage::kClosing))
        return Result::Closing;
    return answer == std::string(1, HandOffMessage::kOpened) ? Result::Opened : Result::NotOpened;
}
