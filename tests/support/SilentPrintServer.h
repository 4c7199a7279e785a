#pragma once

#include <QString>

// A print server that takes connections and never answers, as a stopped scheduler does: a socket
// on 127.0.0.1 that listens and is never read, so the kernel completes every connection and
// every request waits. Gone with the object.
class SilentPrintServer {
public:
    SilentPrintServer();
    ~SilentPrintServer();
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    // The server as CUPS_SERVER names it: "127.0.0.1:port".
    QString address() const;

private:
    int socket_ = -1;
    int port_ = 0;
};
