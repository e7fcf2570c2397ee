#pragma once

// One HTTP(S) or file GET (HttpRequest), with the small records it alone takes and gives
// (HttpOptions, HttpResult and its kind) kept beside it.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

enum class HttpResultKind {
    Success,
    // The resource could not be reached: DNS, refused, timed out, TLS, a missing file, or cancelled.
    ConnectionError,
    // The server answered with something we do not accept: a status of 400 or more, a refused
    // scheme or redirect, too many redirects, a malformed reply.
    ProtocolError,
    // The bytes could not be taken: write failures, a body over the limit, a truncated transfer.
    DataProcessingError,
};

// The kind's name as log lines give it ("ConnectionError").
const char* HttpResultKindName(HttpResultKind kind);

struct HttpResult {
    HttpResultKind kind = HttpResultKind::ConnectionError;
    long status = 0;                 // of the last HTTP response; 0 for file URLs or when none came
    std::string error;               // empty on success
    std::vector<std::uint8_t> body;  // into-memory requests only; kept on protocol errors too
    bool outOfSpace = false;         // a download to a file could not be written for want of space
};

struct HttpOptions {
    std::chrono::seconds connectTimeout{15};
    // Slower than this many bytes a second for lowSpeedTime, the transfer counts as stalled.
    long lowSpeedBytesPerSecond = 16;
    std::chrono::seconds lowSpeedTime{30};
    long maxRedirects = 5;
    std::uint64_t maxBodyBytes = std::uint64_t{256} << 20;
    // The whole transfer must be over by then, however steadily bytes trickle in. None: as long
    // as the size limit allows, at the pace of the setting "transfer_deadline_seconds" (120 s
    // unless given) for every 256 MiB of it.
    std::optional<std::chrono::seconds> deadline;

    // The deadline that applies: the one given, else the one derived from the size limit.
    std::chrono::seconds Deadline() const;
};

// The address without the user name and password it may carry ("http://user:pass@host/x"
// gives "http://host/x"): what may be saved or logged of an address.
std::string WithoutCredentials(std::string_view url);

// One HTTP(S) or file GET, run on its own worker thread from construction on. Only http,
// https and file URLs are fetched and redirects may only go to http or https; TLS peers are
// verified. Every member is for the owner's (main) thread; none blocks except the destructor,
// which cancels and waits for the worker, promptly.
class HttpRequest {
public:
    using CompletionCallback = std::function<void(HttpResult)>;

    // Fetches the body into memory.
    static std::unique_ptr<HttpRequest> Fetch(std::string url, HttpOptions options = {});
    // Streams the body into the file through a temporary beside it, renamed over the file only
    // when the whole transfer succeeded: a failure leaves whatever was there before untouched.
    static std::unique_ptr<HttpRequest> Download(std::string url, std::filesystem::path file,
                                                 HttpOptions options = {});

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& Url() const;
    // 0…1 of the announced length; jumps to 1 on success when no length was announced.
    float Progress() const;
    std::uint64_t BytesReceived() const;
    bool IsDone() const;
    // The result once done, exactly once; none before or after.
    std::optional<HttpResult> TakeResult();

    // The callback is never run on the worker: Poll, called by the owner on the main thread
    // (each frame, or from the scheduler's wait-for-a-transfer), runs it once the request is
    // done, with the result taken. It may destroy this request.
    void SetCompletionCallback(CompletionCallback callback);
    // Whether the request is done; the first call that finds it done runs the callback.
    bool Poll();

    // Stops the worker promptly; the result is then a connection error saying "cancelled".
    void Cancel();

private:
    struct Transfer;

    explicit HttpRequest(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer_;
    CompletionCallback callback_;
    bool resultTaken_ = false;
    std::thread worker_;
};

}  // namespace platform
