#include "FakePrintServer.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Reads what a client sends on one connection; every read ends when the client or the server
// closes the connection.
class Reader {
public:
    explicit Reader(int fd) : fd_(fd) {}

    // The text up to and without `end`; nothing when the connection ended first.
    std::optional<std::string> until(const std::string& end)
    {
        for (;;) {
            const size_t at = buffer_.find(end);
            if (at != std::string::npos) {
                std::string text = buffer_.substr(0, at);
                buffer_.erase(0, at + end.size());
                return text;
            }
            if (!fill())
                return std::nullopt;
        }
    }

    std::optional<std::string> exactly(size_t bytes)
    {
        while (buffer_.size() < bytes) {
            if (!fill())
                return std::nullopt;
        }
        std::string text = buffer_.substr(0, bytes);
        buffer_.erase(0, bytes);
        return text;
    }

    // A body sent in chunks, put together.
    std::optional<std::string> chunked()
    {
        std::string body;
        for (;;) {
            const auto sizeLine = until("\r\n");
            if (!sizeLine)
                return std::nullopt;
            const size_t size = std::stoul(*sizeLine, nullptr, 16);
            if (size == 0)
                return until("\r\n") ? std::optional<std::string>(body) : std::nullopt;
            const auto chunk = exactly(size + 2);
            if (!chunk)
                return std::nullopt;
            body += chunk->substr(0, size);
        }
    }

private:
    bool fill()
    {
        char data[16384];
        const ssize_t got = ::recv(fd_, data, sizeof data, 0);
        if (got <= 0)
            return false;
        buffer_.append(data, size_t(got));
        return true;
    }

    int fd_;
    std::string buffer_;
};

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// One HTTP request: its method, header lines (lower case) and body.
struct HttpRequest {
    std::string method;
    std::string headers;
    std::string body;
};

// IPP messages to and from memory.
struct MemoryIo {
    std::string data;
    size_t at = 0;

    static ssize_t read(void* context, ipp_uchar_t* buffer, size_t bytes)
    {
        auto* io = static_cast<MemoryIo*>(context);
        const size_t n = std::min(bytes, io->data.size() - io->at);
        std::memcpy(buffer, io->data.data() + io->at, n);
        io->at += n;
        return ssize_t(n);
    }
    static ssize_t write(void* context, ipp_uchar_t* buffer, size_t bytes)
    {
        static_cast<MemoryIo*>(context)->data.append(reinterpret_cast<const char*>(buffer), bytes);
        return ssize_t(bytes);
    }
};

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppPtr = std::unique_ptr<ipp_t, IppDeleter>;

bool sendAll(int fd, const std::string& data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

} // namespace

struct FakePrintServer::State {
    Behaviour behaviour;
    int listener = -1;
    int port = 0;
    std::thread acceptor;
    std::atomic<bool> stopping{false};

    mutable std::mutex mutex;  // guards everything below
    std::vector<int> connections;
    std::vector<std::thread> handlers;
    std::map<int, int> requests;  // operation -> count
    std::vector<int> created;
    std::vector<int> documents;
    std::vector<int> cancelled;
    bool jobCreated = false;

    void accept()
    {
        for (;;) {
            const int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                if (stopping || errno != EINTR)
                    return;
                continue;
            }
            const std::lock_guard lock(mutex);
            if (stopping) {
                ::close(fd);
                return;
            }
            connections.push_back(fd);
            handlers.emplace_back([this, fd] { serve(fd); });
        }
    }

    bool silent() const
    {
        const std::lock_guard lock(mutex);
        return behaviour.silentAfterJobCreated && jobCreated;
    }

    void serve(int fd)
    {
        Reader reader(fd);
        while (!stopping) {
            const std::optional<HttpRequest> request = readRequest(reader, fd);
            if (!request)
                return;
            const std::string answer = answerTo(*request);
            if (answer.empty())
                continue;  // silent: the client waits in vain, as on a hung scheduler
            std::this_thread::sleep_for(behaviour.answerDelay);
            if (!sendAll(fd, answer))
                return;
        }
    }

    std::optional<HttpRequest> readRequest(Reader& reader, int fd)
    {
        const auto head = reader.until("\r\n\r\n");
        if (!head)
            return std::nullopt;
        HttpRequest request;
        request.method = head->substr(0, head->find(' '));
        request.headers = lowered(*head);
        // A client that expects to be told to go on waits a second for it before it sends the
        // body anyway; a silent scheduler says nothing.
        if (request.headers.find("expect: 100-continue") != std::string::npos && !silent()
            && !sendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n"))
            return std::nullopt;
        std::optional<std::string> body;
        const size_t length = request.headers.find("content-length:");
        if (request.headers.find("transfer-encoding: chunked") != std::string::npos)
            body = reader.chunked();
        else if (length != std::string::npos)
            body = reader.exactly(std::stoul(request.headers.substr(length + 15)));
        else
            body = std::string();
        if (!body)
            return std::nullopt;
        request.body = std::move(*body);
        return request;
    }

    // The whole HTTP answer; empty for none.
    std::string answerTo(const HttpRequest& http)
    {
        if (http.method != "POST")
            return silent() ? std::string() : std::string("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        MemoryIo in{http.body};
        IppPtr request(ippNew());
        if (ippReadIO(&in, &MemoryIo::read, 1, nullptr, request.get()) != IPP_STATE_DATA)
            return "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
        const int operation = ippGetOperation(request.get());
        const bool wasSilent = silent();
        {
            const std::lock_guard lock(mutex);
            ++requests[operation];
            if (operation == IPP_OP_CANCEL_JOB)
                cancelled.push_back(jobIdOf(request.get()));
        }
        if (wasSilent && !(operation == IPP_OP_CANCEL_JOB && behaviour.answersCancel))
            return {};
        IppPtr response(ippNewResponse(request.get()));
        fillAnswer(operation, request.get(), response.get());
        MemoryIo out;
        ippSetState(response.get(), IPP_STATE_IDLE);
        if (ippWriteIO(&out, &MemoryIo::write, 1, nullptr, response.get()) != IPP_STATE_DATA)
            return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n";
        return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: " + std::to_string(out.data.size())
               + "\r\n\r\n" + out.data;
    }

    void addPrinter(ipp_t* response, const QString& name) const
    {
        const QByteArray printer = name.toUtf8();
        const QByteArray uri = QStringLiteral("ipp://127.0.0.1:%1/printers/%2").arg(port).arg(name).toUtf8();
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, printer.constData());
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr, uri.constData());
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, "file:///dev/null");
        ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-type", CUPS_PRINTER_LOCAL);
        ippAddInteger(response, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
        ippAddBoolean(response, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
        ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_MIMETYPE, "document-format-supported", nullptr, "application/pdf");
    }

    static int jobIdOf(ipp_t* request)
    {
        ipp_attribute_t* id = ippFindAttribute(request, "job-id", IPP_TAG_INTEGER);
        return id ? ippGetInteger(id, 0) : 0;
    }

    void fillAnswer(int operation, ipp_t* request, ipp_t* response)
    {
        switch (operation) {
        case IPP_OP_CUPS_GET_PRINTERS:
            if (behaviour.printers.isEmpty())
                ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_FOUND);
            for (qsizetype i = 0; i < behaviour.printers.size(); ++i) {
                if (i > 0)
                    ippAddSeparator(response);
                addPrinter(response, behaviour.printers[i]);
            }
            return;
        case IPP_OP_GET_PRINTER_ATTRIBUTES: {
            ipp_attribute_t* uri = ippFindAttribute(request, "printer-uri", IPP_TAG_URI);
            const QString name = uri ? QString::fromUtf8(ippGetString(uri, 0, nullptr)).section(QLatin1Char('/'), -1) : QString();
            if (behaviour.printers.contains(name))
                addPrinter(response, name);
            else
                ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_FOUND);
            return;
        }
        case IPP_OP_CREATE_JOB: {
            const std::lock_guard lock(mutex);
            const int job = int(created.size()) + 1;
            created.push_back(job);
            jobCreated = true;
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", job);
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PENDING);
            return;
        }
        case IPP_OP_SEND_DOCUMENT: {
            if (behaviour.refusesDocuments) {
                ippSetStatusCode(response, IPP_STATUS_ERROR_DOCUMENT_FORMAT_ERROR);
                ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, kRefusedDocument);
                return;
            }
            const std::lock_guard lock(mutex);
            // Answered only once the client has ended the body, so the document arrived whole.
            documents.push_back(jobIdOf(request));
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", jobIdOf(request));
            ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PROCESSING);
            return;
        }
        case IPP_OP_CANCEL_JOB:
            if (behaviour.refusesCancel)
                ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_POSSIBLE);
            return;
        default:
            // No default printer, and nothing else that the program does not ask for.
            ippSetStatusCode(response, operation == IPP_OP_CUPS_GET_DEFAULT ? IPP_STATUS_ERROR_NOT_FOUND
                                                                           : IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
        }
    }
};

FakePrintServer::FakePrintServer(Behaviour behaviour) : state_(std::make_unique<State>())
{
    state_->behaviour = std::move(behaviour);
    State& s = *state_;
    s.listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (s.listener < 0 || ::bind(s.listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(s.listener, SOMAXCONN) != 0
        || ::getsockname(s.listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (s.listener >= 0)
            ::close(s.listener);
        throw std::runtime_error("cannot open the fake print server's socket");
    }
    s.port = ntohs(address.sin_port);
    s.acceptor = std::thread([&s] { s.accept(); });
}

FakePrintServer::~FakePrintServer()
{
    State& s = *state_;
    s.stopping = true;
    // Shutting the sockets down wakes the threads that wait on them.
    ::shutdown(s.listener, SHUT_RDWR);
    s.acceptor.join();
    std::vector<std::thread> handlers;
    {
        const std::lock_guard lock(s.mutex);
        for (const int fd : s.connections)
            ::shutdown(fd, SHUT_RDWR);
        handlers.swap(s.handlers);
    }
    for (std::thread& handler : handlers)
        handler.join();
    for (const int fd : s.connections)
        ::close(fd);
    ::close(s.listener);
}

QString FakePrintServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(state_->port);
}

int FakePrintServer::requestsOf(int operation) const
{
    const std::lock_guard lock(state_->mutex);
    const auto found = state_->requests.find(operation);
    return found == state_->requests.end() ? 0 : found->second;
}

std::vector<int> FakePrintServer::createdJobs() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->created;
}

std::vector<int> FakePrintServer::jobsWithDocument() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->documents;
}

std::vector<int> FakePrintServer::cancelledJobs() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->cancelled;
}

ChosenPrintServer::ChosenPrintServer(const QString& address)
{
    cupsSetServer(address.toUtf8().constData());
}

ChosenPrintServer::~ChosenPrintServer()
{
    cupsSetServer(nullptr);
}
