#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/ISceneController.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend::test {

// Sends its event when its object is tapped: a tap sender for fixture scenes.
class FixtureTapSender : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_tapEv", &T::m_tapEv);
    }

    BaseSenderEv m_tapEv;
};

// At scene init, before the pretend objects are gathered, makes m_count copies of a template
// named "0", "1", ... under m_parent, side by side from m_firstPosition, as a cash table lays out
// its money.
class FixtureCloner : public platform::Component, public core::ISceneController {
public:
    void AwakeSceneController(core::ISceneStarter&) override {}
    void InitSceneController(core::ISceneStarter& sceneStarter) override;
    void StartSceneController(core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_template", &T::m_template)
            .Field("m_parent", &T::m_parent)
            .Field("m_count", &T::m_count)
            .Field("m_firstPosition", &T::m_firstPosition)
            .Field("m_step", &T::m_step);
    }

    platform::TemplateRef m_template;
    platform::RectTransform* m_parent = nullptr;
    int m_count = 0;
    platform::Vec2 m_firstPosition;
    platform::Vec2 m_step;
};

// Pictures of known sizes by name ("gameplay/flowers/tulip"), listed by folder; others are none.
class SizedSprites : public platform::SpriteSource {
public:
    explicit SizedSprites(std::map<std::string, std::pair<int, int>, std::less<>> sizes)
        : m_sizes(std::move(sizes)) {}

    platform::SpritePtr Load(std::string_view name) override;
    std::vector<platform::SpritePtr> LoadFolder(std::string_view folder) override;
    // Every name asked for, in order.
    const std::vector<std::string>& Asked() const { return m_asked; }

private:
    std::map<std::string, std::pair<int, int>, std::less<>> m_sizes;
    std::vector<std::string> m_asked;
};

// The errors of reading one root object as the file "scene.json", references and rules resolved.
std::vector<std::string> ReadErrors(const std::string& object);

// Sets the sprite source for its lifetime.
class ScopedSprites {
public:
    explicit ScopedSprites(platform::SpriteSource& source) { platform::SetSprites(&source); }
    ~ScopedSprites() { platform::SetSprites(nullptr); }
    ScopedSprites(const ScopedSprites&) = delete;
    ScopedSprites& operator=(const ScopedSprites&) = delete;
};

}  // namespace quorvane::pretend::test
