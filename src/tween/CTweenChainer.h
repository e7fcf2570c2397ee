#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "src/tween/ITween.h"
#include "src/tween/TweenPlayer.h"
#include "src/tween/TweenSet.h"

namespace quorvane::tween {

// An owner's tweens, played by id. Ids match when equal ignoring letter case; tweens sharing
// an id play together. Each play request becomes one chunk of the player, which the owner
// advances every frame.
class CTweenChainer {
public:
    explicit CTweenChainer(TweenerType type = TweenerType::Simultaneous) : m_tweener(type) {}

    // Sets the tween up and registers it, once; adding it again only sets it up again.
    CTweenChainer& Add(ITween& node);
    CTweenChainer& Add(const std::vector<ITween*>& nodes);
    // The tween components of each object.
    CTweenChainer& Add(const std::vector<platform::SceneObject*>& objects);
    // The tween components of the object, and with withChildren those of all its descendants, inactive ones
    // too.
    CTweenChainer& Add(platform::SceneObject& object, bool withChildren);

    // One chunk of the registered tweens matching the ids that are not playing now; those
    // playing are left alone. False, and the callback never runs, when nothing was started.
    bool PlayExistingTween(const std::vector<std::string>& ids, OnCompleteCallback callback = {});
    // One chunk of every registered tween.
    void PlayExistingAll(OnCompleteCallback callback = {});
    // One chunk of these tweens, registered or not.
    void PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback = {});

    // Whether the player holds any chunk.
    bool IsPlaying() const { return m_tweener.Count() > 0; }
    // True while chunks remain.
    bool Update(float dt) { return m_tweener.Update(dt); }
    // Every chunk stopped (elements stay where they are) or fast-forwarded (elements on their
    // end values), and the player emptied; no callbacks run.
    void Stop() { m_tweener.Stop(); }
    void FastForward() { m_tweener.FastForward(); }
    // Empties the player without touching the tweens, which are then never advanced again.
    void Clear() { m_tweener.Clear(); }
    // Stops and takes out of every chunk the tweens with this id.
    void StopTween(std::string_view id) { m_tweener.Remove(id); }

    bool IsTweenPlaying(std::string_view id) const;
    bool IsTweensPlaying(const std::vector<std::string>& ids) const;
    ITween* GetExistingTween(std::string_view id) const;
    std::vector<ITween*> GetExistingTweens(std::string_view id) const;

private:
    void AddChunk(const TweenSet& tweens, OnCompleteCallback callback);

    TweenSet m_tweens;
    TweenPlayer m_tweener;
};

}  // namespace quorvane::tween
