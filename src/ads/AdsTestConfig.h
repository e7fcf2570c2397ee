#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::ads {

// The consent request's debug mode: with the switch on, the device counts as being in the
// European Economic Area and this test device is listed.
struct AdsTestConfig {
    bool m_testOn = false;
    std::string m_testDeviceID;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_testOn", &T::m_testOn).Field("m_testDeviceID", &T::m_testDeviceID);
    }
};

}  // namespace quorvane::ads
