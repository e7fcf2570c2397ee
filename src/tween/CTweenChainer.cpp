/*
 * Keeps a registry of tweens and turns each play request into a chunk for the player. The Add
 * overloads all end in the single-tween one, which fills the registry that id requests and queries
 * search, so a tween must be added before it can be played by id. PlayOnly builds a separate set
 * and leaves the registry as it was.
 */
#include "src/tween/CTweenChainer.h"

#include <algorithm>
#include <memory>

#include "platform/core/Component.h"
#include "src/util/Strings.h"

namespace quorvane::tween {

CTweenChainer& CTweenChainer::Add(ITween& node) {
    node.Setup();
    m_tweens.Add(node);
    return *this;
}

CTweenChainer& CTweenChainer::Add(const std::vector<ITween*>& nodes) {
    for (ITween* node : nodes) Add(*node);
    return *this;
}

CTweenChainer& CTweenChainer::Add(const std::vector<platform::SceneObject*>& objects) {
    for (platform::SceneObject* object : objects) Add(object->GetComponents<ITween>());
    return *this;
}

CTweenChainer& CTweenChainer::Add(platform::SceneObject& object, bool withChildren) {
    return Add(withChildren ? object.GetComponentsInChildren<ITween>(true) : object.GetComponents<ITween>());
}

bool CTweenChainer::PlayExistingTween(const std::vector<std::string>& ids, OnCompleteCallback callback) {
    // Collected as a set, so a tween matched by two equal ids, such as "scan" and "Scan", joins
    // the chunk once.
    TweenSet collected;
    const std::vector<ITween*> registered = m_tweens.Live();
    for (const std::string& id : ids) {
        for (ITween* tween : registered) {
            // The tween itself is asked, so one started outside this chainer is skipped too.
            if (util::IsEqual(tween->TweenId(), id) && !tween->IsPlaying()) collected.Add(*tween);
        }
    }
    // Only this request refuses an empty chunk; PlayExistingAll and PlayOnly queue one regardless.
    if (collected.Entries().empty()) return false;
    AddChunk(collected, std::move(callback));
    return true;
}

void CTweenChainer::PlayExistingAll(OnCompleteCallback callback) {
    AddChunk(m_tweens, std::move(callback));
}

void CTweenChainer::PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback) {
    TweenSet chunk;
    for (ITween* tween : tweens) chunk.Add(*tween);
    AddChunk(chunk, std::move(callback));
}

void CTweenChainer::AddChunk(const TweenSet& tweens, OnCompleteCallback callback) {
    // The chunk gets the list as it stands now; tweens registered later do not join it.
    m_tweener.Add(std::make_unique<TweenChunk>(tweens.Live(), std::move(callback)));
}

bool CTweenChainer::IsTweenPlaying(std::string_view id) const {
    // One playing tween among those sharing the id is enough; an unknown id gives false.
    const std::vector<ITween*> tweens = GetExistingTweens(id);
    return std::any_of(tweens.begin(), tweens.end(), [](const ITween* t) { return t->IsPlaying(); });
}

bool CTweenChainer::IsTweensPlaying(const std::vector<std::string>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [&](const std::string& id) { return IsTweenPlaying(id); });
}

ITween* CTweenChainer::GetExistingTween(std::string_view id) const {
    for (const TweenRef& ref : m_tweens.Entries()) {
        ITween* tween = ref.Get();
        // An entry's tween can be null, hence the test before its id is read. The first match
        // wins.
        if (tween && util::IsEqual(tween->TweenId(), id)) return tween;
    }
    return nullptr;
}

std::vector<ITween*> CTweenChainer::GetExistingTweens(std::string_view id) const {
    std::vector<ITween*> found;
    for (ITween* tween : m_tweens.Live()) {
        if (util::IsEqual(tween->TweenId(), id)) found.push_back(tween);
    }
    return found;
}

}  // namespace quorvane::tween
