#include "platform/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>

namespace platform::test {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPollMs = 20;

int BoundLoopbackSocket(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int client, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string Head(std::string_view status, std::optional<std::size_t> length, std::string_view extra = {}) {
    std::string head = "HTTP/1.1 " + std::string(status) + "\r\nConnection: close\r\n";
    if (length) head += "Content-Length: " + std::to_string(*length) + "\r\n";
    return head.append(extra).append("\r\n");
}

// The path of a GET, read within a second; empty when none came.
std::string ReadRequestPath(int client) {
    std::string request;
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 8192 &&
           Clock::now() < deadline) {
        pollfd ready{client, POLLIN, 0};
        if (::poll(&ready, 1, kPollMs) <= 0) continue;
        char buffer[1024];
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        request.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t start = request.find(' ');
    const std::size_t end = request.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return {};
    return request.substr(start + 1, end - start - 1);
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
    listener_ = BoundLoopbackSocket(port_);
    if (listener_ >= 0 && ::listen(listener_, 8) != 0) {
        ::close(listener_);
        listener_ = -1;
    }
    if (Ok()) thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    stop_.store(true);
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string LoopbackHttpServer::LargeBody() {
    std::string body(kLargeSize, '\0');
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return body;
}

void LoopbackHttpServer::Serve() {
    const auto end = Clock::now() + std::chrono::seconds(kLifetimeSeconds);
    while (!stop_.load() && Clock::now() < end) {
        pollfd ready{listener_, POLLIN, 0};
        if (::poll(&ready, 1, kPollMs) <= 0) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Answer(client);
        ::close(client);
    }
}

void LoopbackHttpServer::Answer(int client) {
    const std::string path = ReadRequestPath(client);
    if (path == "/hello") {
        SendAll(client, Head("200 OK", kHelloBody.size()) + std::string(kHelloBody));
    } else if (path == "/large") {
        SendAll(client, Head("200 OK", kLargeSize) + LargeBody());
    } else if (path == "/unsized") {
        SendAll(client, Head("200 OK", std::nullopt) + LargeBody());
    } else if (path == "/truncated") {
        SendAll(client, Head("200 OK", kTruncatedAnnounced) + LargeBody().substr(0, kTruncatedAnnounced / 4));
    } else if (path == "/slow") {
        SendAll(client, Head("200 OK", kSlowAnnounced) + LargeBody().substr(0, kSlowSent));
        HoldUntilClientLeaves(client);
    } else if (path == "/redirect-hello") {
        SendAll(client, Head("302 Found", 0, "Location: /hello\r\n"));
    } else if (path == "/redirect-file") {
        SendAll(client, Head("302 Found", 0, "Location: file:///etc/hostname\r\n"));
    } else {
        SendAll(client, Head("404 Not Found", 9) + "not here\n");
    }
}

void LoopbackHttpServer::HoldUntilClientLeaves(int client) {
    const auto end = Clock::now() + std::chrono::seconds(kSlowHoldSeconds);
    while (!stop_.load() && Clock::now() < end) {
        pollfd ready{client, POLLIN, 0};
        if (::poll(&ready, 1, kPollMs) <= 0) continue;
        char buffer[256];
        if (::recv(client, buffer, sizeof buffer, 0) <= 0) return;
    }
}

std::uint16_t UnusedLoopbackPort() {
    std::uint16_t port = 0;
    const int fd = BoundLoopbackSocket(port);
    if (fd >= 0) ::close(fd);
    return port;
}

}  // namespace platform::test
