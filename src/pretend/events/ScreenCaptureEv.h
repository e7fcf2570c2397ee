#pragma once

#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Takes a picture of the screen for the album.
struct ScreenCaptureEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
    }
};

}  // namespace quorvane::pretend
