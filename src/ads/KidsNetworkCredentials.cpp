/*
 * Reads both credentials from the environment and yields them only as a complete pair.
 */
#include "src/ads/KidsNetworkCredentials.h"

#include <cstdlib>

#include "platform/services/Log.h"

namespace quorvane::ads {

std::optional<KidsNetworkCredentials> KidsNetworkCredentials::FromEnvironment() {
    const char* publisher = std::getenv(kPublisherIdSetting);
    const char* token = std::getenv(kSecurityTokenSetting);
    // Each pointer is tested before its first character, since getenv returns null for an unset
    // variable; a variable set to nothing counts as missing too.
    if (!publisher || !*publisher || !token || !*token) {
        platform::LogInfo(std::string("ads: the kids' network needs ") + kPublisherIdSetting + " and " +
                          kSecurityTokenSetting + " in the environment; it is not created");
        return std::nullopt;
    }
    return KidsNetworkCredentials{publisher, token};
}

}  // namespace quorvane::ads
