#include "SilentPrintServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

SilentPrintServer::SilentPrintServer()
{
    socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof address;
    // Room for every connection a client makes while it waits: libcups connects anew after
    // each request it gave up on.
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(socket_, SOMAXCONN) != 0
        || ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (socket_ >= 0)
            ::close(socket_);
        throw std::runtime_error("cannot open the silent print server's socket");
    }
    port_ = ntohs(address.sin_port);
}

SilentPrintServer::~SilentPrintServer()
{
    ::close(socket_);
}

QString SilentPrintServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}
