#include "platform/instance/AppRunningDetector.h"
#include "platform/instance/FileHandOffClient.h"
#include "platform/instance/FileHandOffServer.h"
#include "platform/instance/HandOffMessage.h"
#include "platform/instance/LocalSocket.h"
#include "platform/instance/RunAssocFileMessage.h"
#include "platform/instance/tests/TempFolder.h"
#include "platform/ui/UILoop.h"
#include "platform/util/PathBytes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <future>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;
using Result = FileHandOffClient::Result;

namespace {

const std::wstring kMutex = L"@Ortelan_Valmoro4_Synchro_Mutex@";
const std::wstring kMessage = GetRunAssocFileMessageName(L"/opt/valmoro4/bin/valmoro4");

// The running instance: the lock, a UI loop and the hand-off server that
// records the paths it is asked to open.
struct RunningInstance {
    explicit RunningInstance(const std::wstring& folder) : detector(folder, kMutex) {}

    bool Start()
    {
        std::wstring error;
        return detector.Acquire() == AppRunningDetector::State::Owned &&
               server.StartListening(detector.GetSocketPath(), error);
    }
    // Pumps the loop until `done` is ready.
    template <class T>
    T PumpUntil(std::future<T>& done)
    {
        while (done.wait_for(0s) != std::future_status::ready)
            loop.RunFor(10ms);
        return done.get();
    }

    UILoop loop;
    AppRunningDetector detector;
    std::vector<std::wstring> opened;
    bool answer = true;
    FileHandOffServer server{kMessage, [this](const std::wstring& path) {
                                 opened.push_back(path);
                                 return answer;
                             }};
};

std::future<Result> SendInThread(const std::wstring& socketPath, const std::wstring& message, const std::wstring& path)
{
    return std::async(std::launch::async, [=] { return FileHandOffClient::Send(socketPath, message, path, 30s); });
}

// Sends raw bytes as a second instance would and returns the answer.
std::future<std::string> SendRawInThread(const std::wstring& socketPath, std::string bytes)
{
    return std::async(std::launch::async, [=] {
        LocalSocket socket;
        std::wstring error;
        std::string answer;
        if (socket.Connect(socketPath, error) && socket.SendAll(bytes) && shutdown(socket.Get(), SHUT_WR) == 0)
            socket.ReceiveAll(answer, 1, 30s);
        return answer;
    });
}

// The server closed its end without an answer (an end of stream, or a reset
// when it left bytes unread).
bool IsClosedByServer(const LocalSocket& socket, std::chrono::milliseconds timeout)
{
    char byte = 0;
    return socket.WaitReadable(timeout) && recv(socket.Get(), &byte, 1, 0) <= 0;
}

// The child's exit code, pumping the running instance's loop meanwhile.
int WaitForChild(pid_t child, RunningInstance& running)
{
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0)
        running.loop.RunFor(10ms);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(RunAssocFileMessageTest, NameReplacesSeparatorsDotsAndColons)
{
    EXPECT_EQ(GetRunAssocFileMessageName(L"/opt/v4.2/bin/valmoro4"), L"RunAssocFile__opt_v4_2_bin_valmoro4");
    EXPECT_EQ(GetRunAssocFileMessageName(L"C:\\V4\\a.exe"), L"RunAssocFile_C__V4_a_exe");
    RunAssocFileMessage record;
    EXPECT_NE(record.Register(L"/opt/a"), 0u);
    EXPECT_EQ(record.id, RunAssocFileMessage().Register(L"/opt/a"));
    EXPECT_NE(record.id, RunAssocFileMessage().Register(L"/opt/b"));
}

TEST(HandOffMessageTest, DecodeAcceptsExactlyTwoFields)
{
    const HandOffMessage message{L"RunAssocFile_x", L"/home/ą/pulpit.v4s"};
    const auto decoded = HandOffMessage::Decode(message.Encode());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->name, message.name);
    EXPECT_EQ(decoded->path, message.path);

    using namespace std::string_literals;
    // A name that is not UTF-8 travels as its bytes.
    const auto latin2 = HandOffMessage::Decode("name\0/home/\xb1\0"s);
    ASSERT_TRUE(latin2);
    EXPECT_EQ(PathBytes::FromText(latin2->path), "/home/\xb1");
    EXPECT_EQ(HandOffMessage::Decode(latin2->Encode())->path, latin2->path);

    for (const std::string& bad : {""s, "name"s, "name\0"s, "name\0/p"s, "name\0/p\0extra"s, "name\0/p\0\0"s,
                                   "n\xffme\0/p\0"s, std::string(HandOffMessage::kMaxBytes, 'a') + "\0/p\0"s})
        EXPECT_FALSE(HandOffMessage::Decode(bad)) << bad.substr(0, 20);
}

// The second instance runs in its own process and from another folder: it
// finds the lock taken, hands the file over with its path made absolute and
// ends once the running instance has opened it.
TEST(HandOffTest, SecondProcessHandsOffARelativePathMadeAbsolute)
{
    TempFolder runtime;
    TempFolder elsewhere;
    RunningInstance running(runtime.Wide());
    ASSERT_EQ(running.detector.Acquire(), AppRunningDetector::State::Owned);

    // Forked before the loop or the listener start any thread.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AppRunningDetector second(runtime.Wide(), kMutex);
        if (second.Acquire() != AppRunningDetector::State::HeldByOther || chdir(elsewhere.Path().c_str()) != 0)
            _exit(10);
        // Until the first instance listens (its frame exists) nothing is sent.
        Result result = Result::NoInstance;
        for (int attempt = 0; attempt < 3000 && result == Result::NoInstance; ++attempt) {
            result = FileHandOffClient::Send(second.GetSocketPath(), kMessage, L"sub/../Pulpit A.v4s", 30s);
            if (result == Result::NoInstance)
                usleep(10000);
        }
        _exit(static_cast<int>(result));
    }
    std::wstring error;
    ASSERT_TRUE(running.server.StartListening(running.detector.GetSocketPath(), error)) << error;
    EXPECT_EQ(WaitForChild(child, running), static_cast<int>(Result::Opened));
    ASSERT_EQ(running.opened.size(), 1u);
    EXPECT_EQ(running.opened[0], (elsewhere.Path() / "Pulpit A.v4s").wstring());
}

// A killed instance leaves its socket file; the kernel has dropped its lock,
// so the next instance owns the lock, replaces the file and is reachable.
TEST(HandOffTest, SocketOfAKilledInstanceDoesNotBlock)
{
    TempFolder runtime;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RunningInstance first(runtime.Wide());
        const char started = first.Start() ? 1 : 0;
        [[maybe_unused]] const ssize_t written = write(ready[1], &started, 1);
        pause();
        _exit(0);
    }
    char started = 0;
    ASSERT_EQ(read(ready[0], &started, 1), 1);
    ASSERT_EQ(started, 1);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);

    RunningInstance running(runtime.Wide());
    const std::wstring socketPath = running.detector.GetSocketPath();
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(socketPath)));
    EXPECT_EQ(FileHandOffClient::Send(socketPath, kMessage, L"/a.v4s", 30s), Result::NoInstance);

    ASSERT_TRUE(running.Start());
    auto sent = SendInThread(socketPath, kMessage, L"/a.v4s");
    EXPECT_EQ(running.PumpUntil(sent), Result::Opened);
    EXPECT_EQ(running.opened, std::vector<std::wstring>{L"/a.v4s"});
}

// A runtime folder deep in a long home path: the socket's path is longer
// than a socket address holds, and a second instance still reaches the
// first one, through the same file in that folder.
TEST(HandOffTest, ASocketPathLongerThanASocketAddressStillHandsOff)
{
    TempFolder temp;
    std::filesystem::path deep = temp.Path();
    for (int i = 0; i < 6; ++i)
        deep /= "katalog-domowy-uzytkownika-" + std::to_string(i);
    std::filesystem::create_directories(deep);
    RunningInstance running(deep.wstring());
    const std::wstring socketPath = running.detector.GetSocketPath();
    ASSERT_GT(socketPath.size(), 108u);
    ASSERT_TRUE(running.Start());
    EXPECT_TRUE(std::filesystem::is_socket(std::filesystem::path(socketPath)));
    auto sent = SendInThread(socketPath, kMessage, L"/a.v4s");
    EXPECT_EQ(running.PumpUntil(sent), Result::Opened);
    EXPECT_EQ(running.opened, std::vector<std::wstring>{L"/a.v4s"});
    running.server.StopListening();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(socketPath)));
}

TEST(HandOffTest, OpenFailureAndForeignMessagesAreAnsweredNotOpened)
{
    TempFolder runtime;
    RunningInstance running(runtime.Wide());
    ASSERT_TRUE(running.Start());
    const std::wstring socketPath = running.detector.GetSocketPath();

    running.answer = false;
    auto failed = SendInThread(socketPath, kMessage, L"/missing.v4s");
    EXPECT_EQ(running.PumpUntil(failed), Result::NotOpened);
    EXPECT_EQ(running.opened.size(), 1u);

    // Another installation's message, a relative path and garbage never
    // reach the open handler.
    using namespace std::string_literals;
    const std::string other = HandOffMessage{GetRunAssocFileMessageName(L"/other/valmoro4"), L"/a.v4s"}.Encode();
    const std::string relative = HandOffMessage{kMessage, L"a.v4s"}.Encode();
    for (const std::string& bytes : {other, relative, "garbage"s}) {
        auto raw = SendRawInThread(socketPath, bytes);
        EXPECT_EQ(running.PumpUntil(raw), std::string(1, HandOffMessage::kNotOpened));
    }
    EXPECT_EQ(running.opened.size(), 1u);
}

TEST(HandOffTest, StoppedListenerIsGoneForSecondInstances)
{
    TempFolder runtime;
    RunningInstance running(runtime.Wide());
    ASSERT_TRUE(running.Start());
    running.server.StopListening();
    const std::wstring socketPath = running.detector.GetSocketPath();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(socketPath)));
    EXPECT_EQ(FileHandOffClient::Send(socketPath, kMessage, L"/a.v4s", 30s), Result::NoInstance);
    EXPECT_TRUE(running.opened.empty());
}

// Clients that connect and say nothing, or trickle their message a byte at a
// time, hold no one up: a second instance beside them is served at once,
// and each of them is dropped once its deadline for the whole message is
// over, whatever it still sends.
TEST(HandOffTest, SlowAndIdleClientsAreDroppedWithoutBlockingOthers)
{
    TempFolder runtime;
    RunningInstance running(runtime.Wide());
    ASSERT_TRUE(running.Start());
    const std::wstring socketPath = running.detector.GetSocketPath();

    std::vector<LocalSocket> idle(10);
    std::wstring error;
    for (LocalSocket& socket : idle)
        ASSERT_TRUE(socket.Connect(socketPath, error)) << error;
    const std::string message = HandOffMessage{kMessage, L"/tmp/powolny.v4s"}.Encode();
    std::atomic<bool> stop{false};
    auto trickler = std::async(std::launch::async, [&] {
        LocalSocket socket;
        std::wstring connectError;
        if (!socket.Connect(socketPath, connectError))
            return false;
        const auto started = std::chrono::steady_clock::now();
        for (char byte : message) {
            if (stop || !socket.SendAll(std::string(1, byte)))
                break;
            std::this_thread::sleep_for(400ms);
        }
        // Dropped: the server closes its end well before the whole message
        // could have come, and never answers.
        return IsClosedByServer(socket, 10s) && std::chrono::steady_clock::now() - started < 8s;
    });

    const auto sent = std::chrono::steady_clock::now();
    auto valid = SendInThread(socketPath, kMessage, L"/tmp/pulpit.v4s");
    EXPECT_EQ(running.PumpUntil(valid), Result::Opened);
    EXPECT_LT(std::chrono::steady_clock::now() - sent, 2s);
    EXPECT_EQ(running.opened, std::vector<std::wstring>{L"/tmp/pulpit.v4s"});

    while (trickler.wait_for(0s) != std::future_status::ready)
        running.loop.RunFor(10ms);
    stop = true;
    EXPECT_TRUE(trickler.get());
    // The idle ones are closed as well.
    for (LocalSocket& socket : idle)
        EXPECT_TRUE(IsClosedByServer(socket, 5s));
    EXPECT_EQ(running.opened.size(), 1u);
}
