#pragma once

#include <optional>
#include <string>

namespace quorvane::ads {

// The kids' network's publisher id and security token. They are secrets of the publisher's
// account: read from the environment at start, never kept in content or source, never logged.
struct KidsNetworkCredentials {
    static constexpr const char* kPublisherIdSetting = "POSY_ADS_KIDS_PUBLISHER_ID";
    static constexpr const char* kSecurityTokenSetting = "POSY_ADS_KIDS_SECURITY_TOKEN";

    std::string publisherId;
    std::string securityToken;

    // Both settings from the environment; none (logged by name, never by value) when either is
    // unset or empty.
    static std::optional<KidsNetworkCredentials> FromEnvironment();
};

}  // namespace quorvane::ads
