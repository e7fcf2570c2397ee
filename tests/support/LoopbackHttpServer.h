#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <thread>

namespace platform::test {

// How one path is answered: a status, the body's whole length announced or not, and the body
// sent in `pieces` parts with `pause` between them, cut off by closing after `cutAfter` bytes.
struct HttpReply {
    std::string status = "200 OK";
    std::map<std::string, std::string> headers{};  // besides Connection and Content-Length
    std::string body{};
    bool announceLength = true;  // false: no Content-Length, the close ends the body
    std::size_t cutAfter = std::string::npos;
    int pieces = 1;
    std::chrono::milliseconds pause{0};
    // After sending, the connection stays open until the client leaves, or this long at most.
    std::chrono::milliseconds hold{0};
};

// Path, as it stands in the request line, to its reply.
using HttpRoutes = std::map<std::string, HttpReply>;

// A one-thread HTTP/1.1 server on 127.0.0.1 and an ephemeral port with the routes it is given;
// any other path answers 404 "not here\n". Each connection is closed after its answer; a reply
// still being sent or held stops promptly when the server is destroyed.
class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(HttpRoutes routes);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool Ok() const { return listener_ >= 0; }
    // "http://127.0.0.1:PORT", under which the routes' paths lie.
    std::string Base() const;
    std::string Url(std::string_view path) const { return Base().append(path); }

private:
    void Serve();
    void Answer(int client);
    bool Send(int client, std::string_view bytes) const;
    bool Pause(std::chrono::milliseconds pause) const;
    void HoldUntilClientLeaves(int client, std::chrono::milliseconds limit) const;

    const HttpRoutes routes_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A loopback port nothing listens on (bound once to find it, then released).
std::uint16_t UnusedLoopbackPort();

}  // namespace platform::test
