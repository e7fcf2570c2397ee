/*
 * Serves fixed replies over a loopback socket, handling one connection at a time on its own
 * thread. The constructor binds and listens before it starts the thread, which then accepts a
 * client, reads its request path, looks up the reply and sends it in parts. Waits for connections,
 * requests and pauses are cut into short slices. An atomic stop flag, set by the destructor, ends
 * the accept loop and any answer under way.
 */
#include "tests/download/PackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace quorvane::zipdownloader::test {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPollMs = 20;

// The path of the GET that arrives within a second; empty when none does.
std::string RequestPath(int client) {
    std::string request;
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (request.find("\r\n\r\n") == std::string::npos && Clock::now() < deadline) {
        pollfd ready{client, POLLIN, 0};
        // A timeout goes back to the loop condition, so the one-second deadline also ends a silent
        // connection.
        if (::poll(&ready, 1, kPollMs) <= 0) continue;
        char buffer[1024];
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t start = request.find(' ');
    // If there is no first space, start + 1 wraps round to 0 and this search finds nothing either.
    const std::size_t end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return {};
    return request.substr(start + 1, end - start - 1);
}

std::string Head(const char* status, std::size_t length) {
    return std::string("HTTP/1.1 ") + status +
           "\r\nConnection: close\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
}

}  // namespace

PackServer::PackServer(std::map<std::string, PackReply> replies) : replies_(std::move(replies)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which lets the system choose a free one; getsockname then reads the chosen
    // port back into the same struct.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::listen(listener_, 8) != 0) {
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
    // Started last, once the listener is ready. After a failed setup there is no thread, and the
    // destructor's joinable check covers that.
    thread_ = std::thread([this] { Serve(); });
}

PackServer::~PackServer() {
    stop_.store(true);
    // Joined before the listener is closed, so the thread never polls a closed or reused
    // descriptor.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string PackServer::Base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void PackServer::Serve() {
    while (!stop_.load()) {
        pollfd ready{listener_, POLLIN, 0};
        if (::poll(&ready, 1, kPollMs) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
    }
}

void PackServer::Answer(int client) {
    const auto reply = replies_.find(RequestPath(client));
    ++requests_;
    if (reply == replies_.end()) {
        const std::string notFound = Head("404 Not Found", 9) + "not here\n";
        Send(client, notFound.data(), notFound.size());
        return;
    }
    const PackReply& r = reply->second;
    const std::string head = Head("200 OK", r.body.size());
    if (!Send(client, head.data(), head.size())) return;
    // The head has announced the full body length, so a client can tell a cut reply from a
    // complete one.
    const std::size_t sent = std::min(r.cutAfter, r.body.size());
    const auto pieces = static_cast<std::size_t>(std::max(1, r.pieces));
    // Rounded up, so there are never more parts than asked for, though there can be fewer: 10
    // bytes in 4 pieces go as 3, 3, 3 and 1, but 5 bytes in 4 pieces go as 2, 2 and 1.
    const std::size_t piece = std::max<std::size_t>(1, (sent + pieces - 1) / pieces);
    for (std::size_t at = 0; at < sent; at += piece) {
        if (at > 0 && !Pause(r.pause)) return;
        if (!Send(client, r.body.data() + at, std::min(piece, sent - at))) return;
    }
}

// False when the server is being stopped meanwhile.
bool PackServer::Pause(std::chrono::milliseconds pause) const {
    // Slept in steps of 20 ms, so a stop is noticed soon and a shorter pause still takes a whole
    // step.
    const auto end = Clock::now() + pause;
    while (!stop_.load() && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    return !stop_.load();
}

bool PackServer::Send(int client, const char* data, std::size_t size) const {
    while (size > 0 && !stop_.load()) {
        // MSG_NOSIGNAL turns a client that hung up into an error return instead of a signal that
        // would end the test process. A partial send moves the pointer on and loops.
        const ssize_t sent = ::send(client, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return size == 0;
}

}  // namespace quorvane::zipdownloader::test
