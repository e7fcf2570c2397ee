#include "platform/net/HttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/HttpRequestRoutes.h"
#include "support/FileSizeLimit.h"
#include "support/LoopbackHttpServer.h"
#include "support/ScopedSetting.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::LargeBody;
using test::LoopbackHttpServer;
using test::ReadText;
using test::ScratchFolder;
using test::WriteText;

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 2000ms) {
    const auto end = Clock::now() + limit;
    while (!condition() && Clock::now() < end) std::this_thread::sleep_for(1ms);
    return condition();
}

// Polls as the main thread would.
HttpResult Finish(HttpRequest& request) {
    EXPECT_TRUE(WaitFor([&] { return request.IsDone(); })) << request.Url();
    std::optional<HttpResult> result = request.TakeResult();
    return result ? std::move(*result) : HttpResult{HttpResultKind::ConnectionError, -1, "not done", {}};
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string LoopbackUrl(const std::string& scheme, std::uint16_t port) {
    return scheme + "://127.0.0.1:" + std::to_string(port) + "/";
}

constexpr std::uint64_t kSmallLimit = 16 * 1024;

TEST(HttpRequest, FetchSortsEachOutcomeIntoItsKind) {
    LoopbackHttpServer server{test::HttpRequestRoutes()};
    ASSERT_TRUE(server.Ok());
    ScratchFolder scratch;
    WriteText(scratch / "page.txt", "from a file");
    const std::string hello(test::kHelloBody);

    struct Case {
        const char* label;
        std::string url;
        HttpResultKind kind;
        long status;
        std::string body;
        std::uint64_t maxBodyBytes = HttpOptions{}.maxBodyBytes;
    };
    using enum HttpResultKind;
    const std::vector<Case> cases = {
        {"file", "file://" + (scratch / "page.txt").string(), Success, 0, "from a file"},
        {"missing file", "file://" + (scratch / "absent.txt").string(), ConnectionError, 0, ""},
        {"200", server.Url("/hello"), Success, 200, hello},
        {"large 200", server.Url("/large"), Success, 200, LargeBody()},
        {"redirect followed", server.Url("/redirect-hello"), Success, 200, hello},
        {"404 keeps its body", server.Url("/missing"), ProtocolError, 404, "not here\n"},
        {"redirect to a file URL", server.Url("/redirect-file"), ProtocolError, 302, ""},
        {"scheme not allowed", LoopbackUrl("ftp", test::UnusedLoopbackPort()), ProtocolError, 0, ""},
        {"connection refused", LoopbackUrl("http", test::UnusedLoopbackPort()), ConnectionError, 0, ""},
        {"closed mid-body", server.Url("/truncated"), DataProcessingError, 200, ""},
        {"announced body over the limit", server.Url("/large"), DataProcessingError, 200, "", kSmallLimit},
        {"unannounced body over the limit", server.Url("/unsized"), DataProcessingError, 200, "",
         kSmallLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HttpOptions options;
        options.maxBodyBytes = c.maxBodyBytes;
        const auto request = HttpRequest::Fetch(c.url, options);
        const HttpResult result = Finish(*request);
        EXPECT_EQ(result.kind, c.kind) << result.error;
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(Text(result.body), c.body);
        EXPECT_EQ(result.error.empty(), c.kind == Success) << result.error;
        if (c.kind == Success) {
            EXPECT_EQ(request->Progress(), 1.0f);
            EXPECT_EQ(request->BytesReceived(), c.body.size());
        }
    }
}

TEST(HttpRequest, DownloadReplacesTheFileOnlyWhenTheWholeTransferSucceeded) {
    LoopbackHttpServer server{test::HttpRequestRoutes()};
    ASSERT_TRUE(server.Ok());
    struct Case {
        const char* path;
        HttpResultKind kind;
        std::uint64_t maxBodyBytes = HttpOptions{}.maxBodyBytes;
    };
    using enum HttpResultKind;
    const std::vector<Case> cases = {
        {"/large", Success},
        {"/truncated", DataProcessingError},
        {"/missing", ProtocolError},
        {"/unsized", DataProcessingError, kSmallLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScratchFolder scratch;
        WriteText(scratch / "pack.zip", "previous");
        HttpOptions options;
        options.maxBodyBytes = c.maxBodyBytes;
        const auto request = HttpRequest::Download(server.Url(c.path), scratch / "pack.zip", options);
        const HttpResult result = Finish(*request);
        EXPECT_EQ(result.kind, c.kind) << result.error;
        EXPECT_TRUE(result.body.empty());
        const bool succeeded = c.kind == Success;
        EXPECT_EQ(ReadText(scratch / "pack.zip"), succeeded ? LargeBody() : "previous");
        if (succeeded) {
            EXPECT_EQ(request->Progress(), 1.0f);
        }
        // No temporary is left beside it, whatever happened.
        EXPECT_EQ(scratch.Tree(), std::set<std::string>{"pack.zip"});
    }

    ScratchFolder scratch;
    const auto request = HttpRequest::Download(server.Url("/hello"), scratch / "absent" / "pack.zip");
    EXPECT_EQ(Finish(*request).kind, DataProcessingError);
    EXPECT_TRUE(scratch.Tree().empty());
}

// A server that sends a few bytes now and then passes the low-speed rule for ever: only the
// deadline ends the transfer, as a connection error.
TEST(HttpRequest, ATrickleEndsAtTheDeadline) {
    LoopbackHttpServer server{
        {{"/trickle", {.body = std::string(2000, 't'), .pieces = 100, .pause = 100ms}}}};
    ASSERT_TRUE(server.Ok());
    HttpOptions options;
    options.deadline = 1s;
    const auto start = Clock::now();
    const auto request = HttpRequest::Fetch(server.Url("/trickle"), options);
    ASSERT_TRUE(WaitFor([&] { return request->IsDone(); }, 5000ms));
    const HttpResult result = *request->TakeResult();
    EXPECT_EQ(result.kind, HttpResultKind::ConnectionError);
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
    EXPECT_GT(request->BytesReceived(), 0u) << "bytes were arriving";
    EXPECT_LT(Clock::now() - start, 3s);
}

TEST(HttpOptions, TheDeadlineComesFromTheSettingAndGrowsWithTheSizeLimit) {
    const auto deadline = [](std::uint64_t maxBodyBytes, std::optional<std::chrono::seconds> given = {}) {
        HttpOptions options;
        options.maxBodyBytes = maxBodyBytes;
        options.deadline = given;
        return options.Deadline();
    };
    constexpr std::uint64_t kMiB = 1 << 20;
    EXPECT_EQ(deadline(HttpOptions{}.maxBodyBytes), 120s);
    EXPECT_EQ(deadline(kMiB), 120s);
    EXPECT_EQ(deadline(257 * kMiB), 240s);
    EXPECT_EQ(deadline(kMiB, 5s), 5s);
    const test::ScopedSetting setting("transfer_deadline_seconds", "30");
    EXPECT_EQ(deadline(kMiB), 30s);
    EXPECT_EQ(deadline(1024 * kMiB), 120s);
}

TEST(WithoutCredentials, DropsTheUserAndPasswordOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://user:pass@example.com/packs/a.zip", "http://example.com/packs/a.zip"},
        {"https://user@example.com:8080/a.zip?x=1", "https://example.com:8080/a.zip?x=1"},
        {"http://a:b@c@example.com/", "http://example.com/"},
        {"http://example.com/path@with/at", "http://example.com/path@with/at"},
        {"http://example.com?mail=a@b", "http://example.com?mail=a@b"},
        {"file:///tmp/packs/a.zip", "file:///tmp/packs/a.zip"},
        {"gameplay.zip", "gameplay.zip"},
    };
    for (const auto& [url, shown] : cases) EXPECT_EQ(WithoutCredentials(url), shown) << url;
}

TEST(HttpRequest, ADownloadThatDoesNotFitSaysTheDiskIsFull) {
    LoopbackHttpServer server{test::HttpRequestRoutes()};
    ASSERT_TRUE(server.Ok());
    ScratchFolder scratch;
    HttpResult result;
    {
        const test::FileSizeLimit limit(16 * 1024);
        const auto request = HttpRequest::Download(server.Url("/large"), scratch / "pack.zip");
        result = Finish(*request);
    }
    EXPECT_EQ(result.kind, HttpResultKind::DataProcessingError);
    EXPECT_TRUE(result.outOfSpace) << result.error;
    EXPECT_TRUE(scratch.Tree().empty());
}

// The server holds /slow open for seconds; these finish long before it would give up.
struct HttpStalledTransfer : ::testing::Test {
    void StartedAndStalled(const HttpRequest& request) {
        ASSERT_TRUE(WaitFor([&] { return request.BytesReceived() == test::kSlowSent; }));
        EXPECT_FALSE(request.IsDone());
        EXPECT_FLOAT_EQ(request.Progress(), static_cast<float>(test::kSlowSent) / test::kSlowAnnounced);
    }
    // Far below the server's hold, which a cancel must cut short.
    static constexpr auto kPrompt = 500ms;
    LoopbackHttpServer server{test::HttpRequestRoutes()};
};

TEST_F(HttpStalledTransfer, CancelEndsItPromptlyAsACancelledConnectionError) {
    const auto request = HttpRequest::Fetch(server.Url("/slow"));
    StartedAndStalled(*request);
    request->Cancel();
    ASSERT_TRUE(WaitFor([&] { return request->IsDone(); }, kPrompt));
    const HttpResult result = *request->TakeResult();
    EXPECT_EQ(result.kind, HttpResultKind::ConnectionError);
    EXPECT_EQ(result.error, "cancelled");
}

TEST_F(HttpStalledTransfer, DestroyingARunningDownloadStopsItAndLeavesNoFile) {
    ScratchFolder scratch;
    auto request = HttpRequest::Download(server.Url("/slow"), scratch / "pack.zip");
    StartedAndStalled(*request);
    const auto start = Clock::now();
    request.reset();
    EXPECT_LT(Clock::now() - start, kPrompt);
    EXPECT_TRUE(scratch.Tree().empty());
}

TEST(HttpRequest, PollRunsTheCallbackOnceOnThePollingThread) {
    LoopbackHttpServer server{test::HttpRequestRoutes()};
    const auto request = HttpRequest::Fetch(server.Url("/hello"));
    int calls = 0;
    std::thread::id caller;
    std::string body;
    request->SetCompletionCallback([&](HttpResult result) {
        ++calls;
        caller = std::this_thread::get_id();
        body = Text(result.body);
    });
    ASSERT_TRUE(WaitFor([&] { return request->Poll(); }));
    EXPECT_TRUE(request->Poll());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(caller, std::this_thread::get_id());
    EXPECT_EQ(body, test::kHelloBody);
    EXPECT_FALSE(request->TakeResult()) << "the callback took it";
}

TEST(HttpRequest, TheCallbackMayDestroyItsRequest) {
    LoopbackHttpServer server{test::HttpRequestRoutes()};
    auto request = HttpRequest::Fetch(server.Url("/hello"));
    HttpRequest* const polled = request.get();
    bool called = false;
    request->SetCompletionCallback([&](HttpResult) {
        request.reset();
        called = true;
    });
    ASSERT_TRUE(WaitFor([&] { return polled->IsDone(); }));
    EXPECT_TRUE(polled->Poll());
    EXPECT_TRUE(called);
    EXPECT_EQ(request, nullptr);
}

}  // namespace
}  // namespace platform
