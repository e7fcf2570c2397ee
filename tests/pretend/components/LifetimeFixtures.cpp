/*
 * Gives test scenes a component that sends an event on a tap, one that copies a template, a source
 * of sprites with known names and sizes, and a reader that returns the errors of scene data. The
 * two components are registered at the end, so that scene data can name them by type.
 */
#include "tests/pretend/components/LifetimeFixtures.h"

#include <nlohmann/json.hpp>

#include "platform/core/LiveRef.h"
#include "platform/scene/Clone.h"
#include "platform/scene/SceneReader.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend::test {

void FixtureTapSender::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    Owner()->InitGestureHandler();
    Owner()->Gestures()->SetTappable();
    // The listener holds a LiveRef instead of a bare this and checks it on each tap: nothing is
    // sent once it yields null or while the component is inactive.
    Owner()->Gestures()->OnTapListeners.push_back(
        [self = platform::LiveRef<FixtureTapSender>(this)](platform::Vec2) {
            if (FixtureTapSender* sender = self.Get(); sender && sender->IsActive())
                sender->BroadcastEvent(sender->m_tapEv);
        });
}

void FixtureCloner::InitSceneController(core::ISceneStarter&) {
    if (!m_template || !m_parent) return;
    for (int i = 0; i < m_count; ++i) {
        platform::SceneObject* copy = platform::Instantiate(*m_template.prototype, &m_parent->Owner(), false);
        copy->SetName(std::to_string(i));
        copy->Transform().anchoredPosition = m_firstPosition + m_step * static_cast<float>(i);
    }
}

platform::SpritePtr SizedSprites::Load(std::string_view name) {
    // Noted before the lookup, so names without a picture appear in Asked() too.
    m_asked.emplace_back(name);
    const auto it = m_sizes.find(name);
    if (it == m_sizes.end()) return nullptr;
    return std::make_shared<platform::Sprite>(
        platform::Sprite{it->first, it->second.first, it->second.second, {}});
}

std::vector<platform::SpritePtr> SizedSprites::LoadFolder(std::string_view folder) {
    std::vector<platform::SpritePtr> found;
    const std::string prefix = std::string(folder) + "/";
    for (const auto& [name, size] : m_sizes) {
        // Takes direct entries only: for the folder "a", "a/b" is found but "a/b/c" and "ab/c" are
        // not. Going through Load also notes each one as asked for.
        if (name.starts_with(prefix) && name.find('/', prefix.size()) == std::string::npos)
            found.push_back(Load(name));
    }
    return found;
}

std::vector<std::string> ReadErrors(const std::string& object) {
    platform::RootsScope scope({}, nullptr);
    platform::ReadContext ctx("scene.json", true, &scope);
    auto root = platform::SceneReader(ctx).ReadObject(platform::Json::parse(object));
    // The root must be known to the scope before the deferred references are resolved against it.
    scope.SetRoots({root.get()});
    ctx.ResolveDeferred();
    return ctx.Errors();
}

POSY_REGISTER_TYPE(FixtureTapSender)
POSY_REGISTER_TYPE(FixtureCloner)

}  // namespace quorvane::pretend::test
