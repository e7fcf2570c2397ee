#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

namespace quorvane::zipdownloader::test {

// How one path is answered: 200 with the whole body's length announced, the body sent in
// `pieces` parts with `pause` between them, or cut off after `cutAfter` bytes by closing.
struct PackReply {
    std::string body;
    std::size_t cutAfter = std::string::npos;
    int pieces = 1;
    std::chrono::milliseconds pause{0};
};

// A one-thread HTTP/1.1 server on 127.0.0.1 and an ephemeral port with the replies it is
// given; any other path answers 404. Each connection is closed after its answer; a reply
// still being sent stops promptly when the server is destroyed.
class PackServer {
public:
    explicit PackServer(std::map<std::string, PackReply> replies);
    ~PackServer();
    PackServer(const PackServer&) = delete;
    PackServer& operator=(const PackServer&) = delete;

    bool Ok() const { return listener_ >= 0; }
    // "http://127.0.0.1:PORT", the pack base under which the replies' paths lie.
    std::string Base() const;
    // Requests answered so far, 404s included.
    int Requests() const { return requests_.load(); }

private:
    void Serve();
    void Answer(int client);
    bool Send(int client, const char* data, std::size_t size) const;
    bool Pause(std::chrono::milliseconds pause) const;

    const std::map<std::string, PackReply> replies_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace quorvane::zipdownloader::test
