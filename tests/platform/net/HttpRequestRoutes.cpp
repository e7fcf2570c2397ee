/*
 * Builds the canned responses that the HTTP client tests request from a loopback server.
 */
#include "platform/net/HttpRequestRoutes.h"

namespace platform::test {

std::string LargeBody() {
    std::string body(kLargeSize, '\0');
    // Stepping by 7 visits all 26 letters before repeating, and i / 251 shifts the sequence one
    // letter every 251 bytes, so a lost or swapped block shows up.
    for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return body;
}

HttpRoutes HttpRequestRoutes() {
    const std::string large = LargeBody();
    return {
        {"/hello", {.body = std::string(kHelloBody)}},
        {"/large", {.body = large}},
        {"/unsized", {.body = large, .announceLength = false}},
        {"/truncated", {.body = large.substr(0, kTruncatedAnnounced), .cutAfter = kTruncatedAnnounced / 4}},
        {"/slow", {.body = large.substr(0, kSlowAnnounced), .cutAfter = kSlowSent, .hold = kSlowHold}},
        {"/redirect-hello", {.status = "302 Found", .headers = {{"Location", "/hello"}}}},
        {"/redirect-file", {.status = "302 Found", .headers = {{"Location", "file:///etc/hostname"}}}},
    };
}

}  // namespace platform::test
