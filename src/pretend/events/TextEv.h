#pragma once

#include <string>

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Shows a text, typed out over m_typeDuration seconds.
struct TextEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_text", &T::m_text).Field("m_typeDuration", &T::m_typeDuration);
    }

    std::string m_text;
    float m_typeDuration = 0.0f;
};

}  // namespace quorvane::pretend
