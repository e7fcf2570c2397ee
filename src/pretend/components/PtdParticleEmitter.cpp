/*
 * Turns one template object into m_total particles and gives each a randomly drawn picture with
 * its size and tint. MakeParticles has to run before SetImage or Area() is used, because it sets
 * the generator, the area and the colour count they depend on.
 */
#include "src/pretend/components/PtdParticleEmitter.h"

#include "platform/scene/Clone.h"
#include "platform/services/Log.h"
#include "src/util/RandomPick.h"
#include "src/util/SpriteSize.h"

namespace quorvane::pretend {

std::vector<platform::SceneObject*> PtdParticleEmitter::MakeParticles(
    const std::function<void(platform::SceneObject&)>& addBehaviour) {
    m_rand = util::GetRandom();
    if (!m_area) m_area = &Transform();
    m_totalColor = m_colors.empty() ? -1 : static_cast<int>(m_colors.size());
    std::vector<platform::SceneObject*> particles;
    if (!m_template) return particles;
    // Has to come before the loop: the copies are made from the template, so a behaviour added
    // later would be on the first particle alone.
    addBehaviour(*m_template);
    for (int i = 0; i < m_total; ++i) {
        platform::SceneObject* particle =
            i == 0 ? m_template : platform::Instantiate(*m_template, Object(), false);
        particle->SetName("particle" + std::to_string(i));
        // The template may sit anywhere in the scene, so it is moved under the emitter; the copies
        // get that parent from Instantiate.
        if (i == 0) particle->SetParent(Object(), false);
        if (auto* image = particle->GetComponent<platform::Image>()) {
            image->raycastTarget = false;
            SetImage(*image, 0, static_cast<int>(m_sprites.size()));
        }
        particles.push_back(particle);
    }
    return particles;
}

void PtdParticleEmitter::SetImage(platform::Image& image, int min, int max) {
    const int index = m_rand.Next(min, max);
    // A draw outside the list leaves picture, size and colour as they were: with 3 pictures, index
    // 3 changes nothing.
    if (index < 0 || index >= static_cast<int>(m_sprites.size())) return;
    image.sprite = m_sprites[static_cast<size_t>(index)];
    util::SetNativeSize(image, m_nativeSizeRatio > 0.0f ? m_nativeSizeRatio : 1.0f);
    // Without colours m_totalColor is -1, so the comparison fails before m_colors is read. With 2
    // colours, the picture at index 4 is drawn in plain white.
    const bool tinted =
        index < m_totalColor && m_colors[static_cast<size_t>(index)] != platform::Color::White();
    const platform::Color tint = tinted ? m_colors[static_cast<size_t>(index)] : platform::Color::White();
    image.color = {tint.r, tint.g, tint.b, image.color.a};
}

void PtdParticleEmitter::ParticlesDone() {
    platform::LogInfo("PARTICLE DONE");
    Object()->SetActive(false);
}

}  // namespace quorvane::pretend
