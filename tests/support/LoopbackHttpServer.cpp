/*
 * Answers scripted HTTP requests over loopback, one connection at a time on its own thread. Serve
 * accepts a client, and Answer reads the path, looks up the reply and sends its head and body in
 * pieces before holding the connection open if asked. The waits between and within these steps are
 * short or sliced so that stop_, set by the destructor, is noticed soon. The routes are const, so
 * the thread reads them without a lock.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace platform::test {
namespace {

using Clock = std::chrono::steady_clock;
// The longest single wait before a loop looks at stop_ or its deadline again.
constexpr std::chrono::milliseconds kPoll{20};

// The port is left at zero, so the system picks a free one, and getsockname reads back which. On
// failure -1 is returned and `port` stays as it was.
int BoundLoopbackSocket(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

// A hang-up or error also counts as readable; the recv that follows then reports it.
bool Readable(int fd) {
    pollfd ready{fd, POLLIN, 0};
    return ::poll(&ready, 1, static_cast<int>(kPoll.count())) > 0;
}

// The path of the GET that arrives within a second; empty when none does.
std::string ReadRequestPath(int client) {
    std::string request;
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    // A request may arrive in several parts, so reading goes on until the blank line that ends the
    // head, bounded by size and time.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 8192 &&
           Clock::now() < deadline) {
        if (!Readable(client)) continue;
        char buffer[1024];
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t start = request.find(' ');
    // "GET /a.png HTTP/1.1" yields "/a.png". Without any space, start + 1 wraps to 0 and this
    // search fails too, which the next check catches.
    const std::size_t end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return {};
    return request.substr(start + 1, end - start - 1);
}

std::string Head(const HttpReply& reply) {
    std::string head = "HTTP/1.1 " + reply.status + "\r\nConnection: close\r\n";
    if (reply.announceLength) head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

// Static, because Answer keeps a reference to it while sending.
const HttpReply& NotFound() {
    static const HttpReply notFound{.status = "404 Not Found", .body = "not here\n"};
    return notFound;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(HttpRoutes routes) : routes_(std::move(routes)) {
    listener_ = BoundLoopbackSocket(port_);
    if (listener_ >= 0 && ::listen(listener_, 8) != 0) {
        ::close(listener_);
        listener_ = -1;
    }
    // Started last, once the socket listens; after a failure no thread exists and Ok() is false.
    if (Ok()) thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_.store(true);
    // Joined before the listener is closed, since Serve polls that descriptor until it sees stop_.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string LoopbackHttpServer::Base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackHttpServer::Serve() {
    while (!stop_.load()) {
        if (!Readable(listener_)) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        // The head and a small first piece go out at once rather than waiting on an ACK.
        const int noDelay = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        Answer(client);
        ::close(client);
    }
}

void LoopbackHttpServer::Answer(int client) {
    const auto route = routes_.find(ReadRequestPath(client));
    const HttpReply& reply = route == routes_.end() ? NotFound() : route->second;
    if (!Send(client, Head(reply))) return;
    // The head has already announced the full body size, so a cut leaves the client short of
    // bytes. The default npos keeps the whole body.
    const std::string_view body = std::string_view(reply.body).substr(0, reply.cutAfter);
    const auto pieces = static_cast<std::size_t>(std::max(1, reply.pieces));
    // Rounded up so that no more than `pieces` parts result: 10 bytes in 4 go as 3, 3, 3 and 1,
    // while 5 bytes in 4 need only 2, 2 and 1.
    const std::size_t piece = std::max<std::size_t>(1, (body.size() + pieces - 1) / pieces);
    for (std::size_t at = 0; at < body.size(); at += piece) {
        if (at > 0 && !Pause(reply.pause)) return;
        if (!Send(client, body.substr(at, piece))) return;
    }
    HoldUntilClientLeaves(client, reply.hold);
}

bool LoopbackHttpServer::Send(int client, std::string_view bytes) const {
    while (!bytes.empty() && !stop_.load()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client's
        // departure into an error result instead of a SIGPIPE that would end the process.
        const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return bytes.empty();
}

// False when the server is being stopped meanwhile.
bool LoopbackHttpServer::Pause(std::chrono::milliseconds pause) const {
    const auto end = Clock::now() + pause;
    // Sleeps in slices of at most kPoll, so a long pause still ends soon after stop_ is set.
    for (auto now = Clock::now(); !stop_.load() && now < end; now = Clock::now())
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, kPoll));
    return !stop_.load();
}

void LoopbackHttpServer::HoldUntilClientLeaves(int client, std::chrono::milliseconds limit) const {
    const auto end = Clock::now() + limit;
    while (!stop_.load() && Clock::now() < end) {
        if (!Readable(client)) continue;
        char buffer[256];
        // Further bytes are read and dropped; zero or less means the client has closed or failed.
        if (::recv(client, buffer, sizeof buffer, 0) <= 0) return;
    }
}

// Returns 0 when no socket could be bound.
std::uint16_t UnusedLoopbackPort() {
    std::uint16_t port = 0;
    const int fd = BoundLoopbackSocket(port);
    if (fd >= 0) ::close(fd);
    return port;
}

}  // namespace platform::test
