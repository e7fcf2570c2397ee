#include "platform/net/HttpRequest.h"
#include "platform/services/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <string_view>

#include "platform/services/Files.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

// curl_global_init is not thread-safe, so the first request of the process does it, once.
bool CurlReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ready;
}

HttpResultKind KindOf(CURLcode code) {
    switch (code) {
        case CURLE_WRITE_ERROR:
        case CURLE_PARTIAL_FILE:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpResultKind::DataProcessingError;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
            return HttpResultKind::ProtocolError;
        default:
            return HttpResultKind::ConnectionError;
    }
}

HttpResult Failure(HttpResultKind kind, long status, std::string error, bool outOfSpace = false) {
    return {kind, status, std::move(error), {}, outOfSpace};
}

// The size limit that the setting's deadline is for.
constexpr std::uint64_t kBytesPerDeadline = std::uint64_t{256} << 20;
constexpr std::int64_t kDeadlineSeconds = 120;

// How long the worker sleeps in curl at most when nothing happens; a cancel wakes it sooner.
constexpr int kIdleWaitMs = 1000;

}  // namespace

const char* HttpResultKindName(HttpResultKind kind) {
    switch (kind) {
        case HttpResultKind::Success:
            return "Success";
        case HttpResultKind::ConnectionError:
            return "ConnectionError";
        case HttpResultKind::ProtocolError:
            return "ProtocolError";
        case HttpResultKind::DataProcessingError:
            return "DataProcessingError";
    }
    return "Unknown";
}

std::string WithoutCredentials(std::string_view url) {
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos) return std::string(url);
    const std::size_t host = scheme + 3;
    const std::size_t authorityEnd = std::min(url.find_first_of("/?#", host), url.size());
    const std::size_t at = url.substr(0, authorityEnd).rfind('@');
    if (at == std::string_view::npos || at < host) return std::string(url);
    return std::string(url.substr(0, host)).append(url.substr(at + 1));
}

std::chrono::seconds HttpOptions::Deadline() const {
    if (deadline) return *deadline;
    const std::int64_t base = GetSettingNumber("transfer_deadline_seconds", kDeadlineSeconds);
    const std::uint64_t shares =
        std::max<std::uint64_t>(1, (maxBodyBytes + kBytesPerDeadline - 1) / kBytesPerDeadline);
    return std::chrono::seconds(base * static_cast<std::int64_t>(std::min<std::uint64_t>(shares, 1u << 20)));
}

// Everything the worker touches. The handles are made on the owner's thread so that Cancel can
// wake the worker at any time, and freed only after the worker is joined.
struct HttpRequest::Transfer {
    Transfer(std::string url, std::optional<std::filesystem::path> file, HttpOptions options)
        : url(std::move(url)), file(std::move(file)), options(options), deadline(options.Deadline()) {
        if (!CurlReady()) return;
        multi = curl_multi_init();
        easy = curl_easy_init();
    }
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (multi) curl_multi_cleanup(multi);
    }

    void Run();
    HttpResult Perform();
    bool Configure();
    CURLcode Drive();
    HttpResult Outcome(CURLcode code);

    static std::size_t OnWrite(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

    const std::string url;
    const std::optional<std::filesystem::path> file;
    const HttpOptions options;
    const std::chrono::seconds deadline;  // worked out on the owner's thread, where settings are read
    CURLM* multi = nullptr;
    CURL* easy = nullptr;

    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    std::atomic<float> progress{0.0f};
    std::atomic<std::uint64_t> received{0};

    // The worker's alone until `done`; then the owner's.
    std::optional<AtomicFileWriter> partial;
    std::vector<std::uint8_t> body;
    bool overLimit = false;
    char errorText[CURL_ERROR_SIZE] = {};
    HttpResult result;
};

void HttpRequest::Transfer::Run() {
    result = Perform();
    partial.reset();  // a failed download's temporary goes now, not when the owner lets go
    if (result.kind == HttpResultKind::Success) {
        progress.store(1.0f);
    } else if (!cancelled.load()) {
        LogError("HTTP GET " + WithoutCredentials(url) + ": " + result.error);
    }
    done.store(true, std::memory_order_release);
}

HttpResult HttpRequest::Transfer::Perform() {
    if (!multi || !easy) {
        return Failure(HttpResultKind::ConnectionError, 0, "the network library did not start");
    }
    if (file) {
        partial.emplace(*file);
        if (!partial->Ok())
            return Failure(HttpResultKind::DataProcessingError, 0, "cannot write " + file->string(),
                           IsOutOfSpace(partial->SystemError()));
    }
    if (!Configure()) return Failure(HttpResultKind::ConnectionError, 0, "the allowed schemes cannot be set");
    curl_multi_add_handle(multi, easy);
    const CURLcode code = Drive();
    curl_multi_remove_handle(multi, easy);
    return Outcome(code);
}

bool HttpRequest::Transfer::Configure() {
    // Refuse to run at all rather than run without the scheme restrictions.
    if (curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file") != CURLE_OK ||
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") != CURLE_OK) {
        return false;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, options.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.lowSpeedTime.count()));
    // A server that trickles a few bytes a second passes the low-speed rule forever.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(deadline.count()));
    // Refuses an announced length over the limit up front; OnWrite counts what really arrives.
    const auto announcedLimit =
        std::min<std::uint64_t>(options.maxBodyBytes, std::numeric_limits<curl_off_t>::max());
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(announcedLimit));
    // Signals cannot be used for timeouts off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "posyvale");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    return true;
}

// The multi interface rather than curl_easy_perform, because its wait can be woken by Cancel.
CURLcode HttpRequest::Transfer::Drive() {
    int running = 1;
    while (running > 0 && !cancelled.load()) {
        CURLMcode step = curl_multi_perform(multi, &running);
        if (step == CURLM_OK && running > 0) step = curl_multi_poll(multi, nullptr, 0, kIdleWaitMs, nullptr);
        if (step != CURLM_OK) {
            std::snprintf(errorText, sizeof errorText, "%s", curl_multi_strerror(step));
            return CURLE_FAILED_INIT;
        }
    }
    if (cancelled.load()) return CURLE_ABORTED_BY_CALLBACK;
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg == CURLMSG_DONE) return message->data.result;
    }
    return CURLE_FAILED_INIT;
}

HttpResult HttpRequest::Transfer::Outcome(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (cancelled.load()) return Failure(HttpResultKind::ConnectionError, status, "cancelled");
    if (overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        return Failure(
            HttpResultKind::DataProcessingError, status,
            "the body is larger than the limit of " + std::to_string(options.maxBodyBytes) + " bytes");
    }
    if (partial && !partial->Ok()) {
        return Failure(HttpResultKind::DataProcessingError, status, "writing " + url + " to disk failed",
                       IsOutOfSpace(partial->SystemError()));
    }
    if (code != CURLE_OK) {
        return Failure(KindOf(code), status, errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
    }
    if (status >= 400) {
        return {HttpResultKind::ProtocolError, status, "HTTP status " + std::to_string(status),
                std::move(body)};
    }
    if (partial && !partial->Commit()) {
        return Failure(HttpResultKind::DataProcessingError, status, "saving " + url + " failed",
                       IsOutOfSpace(partial->SystemError()));
    }
    return {HttpResultKind::Success, status, {}, std::move(body)};
}

// Taking fewer bytes than offered makes curl stop with a write error.
std::size_t HttpRequest::Transfer::OnWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    if (transfer.cancelled.load()) return 0;
    const std::uint64_t total = transfer.received.load() + length;
    if (total > transfer.options.maxBodyBytes) {
        transfer.overLimit = true;
        return 0;
    }
    if (transfer.partial) {
        if (!transfer.partial->Write({reinterpret_cast<const std::uint8_t*>(data), length})) return 0;
    } else {
        transfer.body.insert(transfer.body.end(), data, data + length);
    }
    // Progress first: whoever sees the new byte count then sees the progress that goes with it.
    curl_off_t announced = -1;
    curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    if (announced > 0) {
        transfer.progress.store(std::min(1.0f, static_cast<float>(total) / static_cast<float>(announced)));
    }
    transfer.received.store(total);
    return length;
}

// Returning non-zero aborts the transfer: that is how a cancel stops curl mid-transfer.
int HttpRequest::Transfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(self)->cancelled.load() ? 1 : 0;
}

std::unique_ptr<HttpRequest> HttpRequest::Fetch(std::string url, HttpOptions options) {
    return std::unique_ptr<HttpRequest>(
        new HttpRequest(std::make_unique<Transfer>(std::move(url), std::nullopt, options)));
}

std::unique_ptr<HttpRequest> HttpRequest::Download(std::string url, std::filesystem::path file,
                                                   HttpOptions options) {
    return std::unique_ptr<HttpRequest>(
        new HttpRequest(std::make_unique<Transfer>(std::move(url), std::move(file), options)));
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer)
    : transfer_(std::move(transfer)), worker_([work = transfer_.get()] { work->Run(); }) {}

HttpRequest::~HttpRequest() {
    Cancel();
    worker_.join();
}

const std::string& HttpRequest::Url() const {
    return transfer_->url;
}
float HttpRequest::Progress() const {
    return transfer_->progress.load();
}
std::uint64_t HttpRequest::BytesReceived() const {
    return transfer_->received.load();
}
bool HttpRequest::IsDone() const {
    return transfer_->done.load(std::memory_order_acquire);
}

std::optional<HttpResult> HttpRequest::TakeResult() {
    if (!IsDone() || resultTaken_) return std::nullopt;
    resultTaken_ = true;
    return std::move(transfer_->result);
}

void HttpRequest::SetCompletionCallback(CompletionCallback callback) {
    callback_ = std::move(callback);
}

bool HttpRequest::Poll() {
    if (!IsDone()) return false;
    if (!callback_) return true;
    // Moved out first: the callback may destroy this request.
    CompletionCallback callback = std::move(callback_);
    callback_ = nullptr;
    if (std::optional<HttpResult> result = TakeResult()) callback(std::move(*result));
    return true;
}

void HttpRequest::Cancel() {
    transfer_->cancelled.store(true);
    if (transfer_->multi) curl_multi_wakeup(transfer_->multi);
}

}  // namespace platform
