#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "support/LoopbackHttpServer.h"

namespace platform::test {

constexpr std::string_view kHelloBody = "hello from loopback";
constexpr std::size_t kLargeSize = 256 * 1024;
constexpr std::size_t kTruncatedAnnounced = 4096;
constexpr std::size_t kSlowAnnounced = 1000;
constexpr std::size_t kSlowSent = 10;
constexpr std::chrono::seconds kSlowHold{3};

// A pattern no accidental truncation or reordering keeps, kLargeSize bytes.
std::string LargeBody();

// What the client is tried against:
//   /hello           200, kHelloBody
//   /large           200, LargeBody() with its length announced
//   /unsized         200, LargeBody() with no length, ended by closing
//   /truncated       200, announces kTruncatedAnnounced bytes, closes after a quarter of them
//   /slow            200, announces kSlowAnnounced bytes, sends kSlowSent, then holds until the
//                    client goes (at most kSlowHold)
//   /redirect-hello  302 to /hello
//   /redirect-file   302 to a file:// URL
HttpRoutes HttpRequestRoutes();

}  // namespace platform::test
