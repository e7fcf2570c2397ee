#pragma once

#include <functional>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// What the emitters share: a fixed number of particle images made once from one template, each
// given a picture of the list (tinted by the colour at its index), and the end of a run, which
// hides the emitter.
class PtdParticleEmitter : public PtdComponentActive, public IUpdateableComponent {
public:
    // Logs "PARTICLE DONE" and hides the emitter.
    void ParticlesDone();
    bool IsAnimated() const { return m_isAnimated; }
    platform::RectTransform& Area() const { return *m_area; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_sprites", &T::m_sprites)
            .Field("m_colors", &T::m_colors)
            .Field("m_template", &T::m_template)
            .Field("m_area", &T::m_area)
            .Field("m_total", &T::m_total)
            .Field("m_nativeSizeRatio", &T::m_nativeSizeRatio)
            .Check([](const T& c, platform::DataCheck& check) {
                if (c.m_sprites.empty()) check.Error("m_sprites", "needs at least one picture");
                if (c.m_total < 1) check.Error("m_total", "must be at least 1");
                if (!c.m_template) check.Error("m_template", "needs a particle image to copy");
            });
    }

    std::vector<platform::SpritePtr> m_sprites;
    std::vector<platform::Color> m_colors;
    platform::SceneObject* m_template = nullptr;
    platform::RectTransform* m_area = nullptr;
    int m_total = 0;
    float m_nativeSizeRatio = 0.0f;

protected:
    // The generator, the area (the own transform when none is set), the colour count, then the
    // particles: the template itself first, given its behaviour by `addBehaviour`, then copies of
    // it, each named "particle" + i under the own object, catching no touches, with a picture.
    std::vector<platform::SceneObject*> MakeParticles(
        const std::function<void(platform::SceneObject&)>& addBehaviour);
    // A picture drawn from the list's indices [min, max), at its native size (times the ratio when
    // above 0), tinted by the colour of that index unless it is white; the alpha stays.
    void SetImage(platform::Image& image, int min, int max);

    platform::Random m_rand;
    // The number of colours, -1 without any.
    int m_totalColor = -1;
    bool m_isAnimated = false;
};

}  // namespace quorvane::pretend
