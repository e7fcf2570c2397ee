#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"
#include "platform/ui/ParticleEffect.h"

namespace zindle::twodee {

// One kind of pooled effect: copies of a template effect lent out under an id.
struct EffectConfig {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("effectTemplate", &T::effectTemplate)
            .Field("id", &T::id)
            .Field("initCount", &T::initCount)
            .Field("cloneWhenEmpty", &T::cloneWhenEmpty);
    }

    platform::ParticleEffect* effectTemplate = nullptr;
    std::string id;
    // Copies made at init, and again each time the id runs out when cloneWhenEmpty.
    int initCount = 0;
    bool cloneWhenEmpty = false;
};

}  // namespace zindle::twodee
