#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

namespace platform::test {

// A one-thread HTTP/1.1 server on 127.0.0.1 and an ephemeral port, with fixed routes:
//   /hello           200, kHelloBody
//   /large           200, LargeBody() with its length announced
//   /unsized         200, LargeBody() with no length, ended by closing
//   /truncated       200, announces kTruncatedAnnounced bytes, closes after a quarter of them
//   /slow            200, announces kSlowAnnounced bytes, sends kSlowSent, then holds until the
//                    client goes (at most kSlowHoldSeconds)
//   /redirect-hello  302 to /hello
//   /redirect-file   302 to a file:// URL
//   anything else    404
// Each connection is closed after its answer. It stops when destroyed, or by itself after
// kLifetimeSeconds.
class LoopbackHttpServer {
public:
    static constexpr std::string_view kHelloBody = "hello from loopback";
    static constexpr std::size_t kLargeSize = 256 * 1024;
    static constexpr std::size_t kTruncatedAnnounced = 4096;
    static constexpr std::size_t kSlowAnnounced = 1000;
    static constexpr std::size_t kSlowSent = 10;
    static constexpr int kSlowHoldSeconds = 3;
    static constexpr int kLifetimeSeconds = 10;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool Ok() const { return listener_ >= 0; }
    std::string Url(std::string_view path) const;
    // A pattern no accidental truncation or reordering keeps.
    static std::string LargeBody();

private:
    void Serve();
    void Answer(int client);
    void HoldUntilClientLeaves(int client);

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// A loopback port nothing listens on (bound once to find it, then released).
std::uint16_t UnusedLoopbackPort();

}  // namespace platform::test
