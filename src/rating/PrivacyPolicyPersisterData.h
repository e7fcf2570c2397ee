#pragma once

#include "platform/scene/TypeRegistry.h"

namespace privacypolicy {

// "privacypolicy.txt": true until a grown-up accepted the privacy policy and terms.
struct PrivacyPolicyPersisterData {
    bool m_firstStart = true;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_firstStart", &T::m_firstStart);
    }
};

}  // namespace privacypolicy
