#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/IDataProvider.h"
#include "src/pretend/ParentAreaData.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/tween/ITween.h"

namespace quorvane::pretend::test {

// What the fixture components did, in order; cleared by each test's world.
std::vector<std::string>& Journal();

// Reacts to the first of its receiver events that matches: notes "label eventId scope" in
// the journal, then does what it was given: send an event, hide or destroy an object,
// leave the scene.
class FixtureReactor : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_label", &T::m_label)
            .Field("m_listenEvs", &T::m_listenEvs)
            .Field("m_hasReactionEv", &T::m_hasReactionEv)
            .Field("m_reactionEv", &T::m_reactionEv)
            .Field("m_hideObject", &T::m_hideObject)
            .Field("m_destroyObject", &T::m_destroyObject)
            .Field("m_toScene", &T::m_toScene);
    }

    std::string m_label;
    std::vector<BaseReceiverEv> m_listenEvs;
    bool m_hasReactionEv = false;
    BaseSenderEv m_reactionEv;
    platform::SceneObject* m_hideObject = nullptr;
    platform::SceneObject* m_destroyObject = nullptr;
    std::string m_toScene;
};

// Answers with its area, only for a record whose "parent" is its owner when
// m_onlyForChildren; notes "label asked" each time it is asked.
class FixtureAreaProvider : public PtdComponentBase, public IDataProvider<ParentAreaData> {
public:
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_label", &T::m_label)
            .Field("m_area", &T::m_area)
            .Field("m_onlyForChildren", &T::m_onlyForChildren);
    }

    std::string m_label;
    platform::RectTransform* m_area = nullptr;
    bool m_onlyForChildren = false;
};

// A tween component that only carries an id.
class FixtureTween : public platform::Component, public tween::ITween {
public:
    const std::string& TweenId() const override { return m_id; }
    bool IsPlaying() const override { return false; }
    void Setup() override {}
    void Play() override {}
    void Stop() override {}
    void FastForward() override {}
    bool UpdateTween(float) override { return false; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_id", &T::m_id);
    }

    std::string m_id;
};

}  // namespace quorvane::pretend::test
