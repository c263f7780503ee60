#pragma once
#include <atomic>

// A listening TCP socket on 127.0.0.1 and an ephemeral port, for the local
// servers the tests talk to; bound only, it refuses every connection.
class LoopbackListener {
public:
    enum class Mode { Listening, BoundOnly };

    // Throws std::runtime_error when it cannot bind or listen.
    explicit LoopbackListener(Mode mode = Mode::Listening);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int GetPort() const { return m_port; }
    // The next connection, or -1 once `stop` is set.
    int Accept(const std::atomic<bool>& stop) const;

    // How often the servers look at their stop flag while they wait.
    static constexpr int kPollMilliseconds = 50;

private:
    int m_socket = -1;
    int m_port = 0;
};
