#include "platform/net/testing/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

LoopbackListener::LoopbackListener(Mode mode)
{
    m_socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        (mode == Mode::Listening && listen(m_socket, 8) != 0) ||
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (m_socket >= 0)
            close(m_socket);
        throw std::runtime_error("cannot bind or listen on 127.0.0.1");
    }
    m_port = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener()
{
    close(m_socket);
}

int LoopbackListener::Accept(const std::atomic<bool>& stop) const
{
    while (!stop) {
        pollfd fd{m_socket, POLLIN, 0};
        if (poll(&fd, 1, kPollMilliseconds) <= 0)
            continue;
        const int client = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0)
            return client;
    }
    return -1;
}
