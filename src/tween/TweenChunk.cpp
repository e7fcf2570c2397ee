/*
 * Runs a group of tweens side by side and reports once when none is left running. Start plays them
 * and Update advances them, while each entry's done flag keeps finished, removed or vanished
 * tweens out of later passes. That flag is never cleared, so a chunk serves a single run.
 */
#include "src/tween/TweenChunk.h"

#include <utility>

#include "src/util/Strings.h"

namespace quorvane::tween {

TweenChunk::TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback)
    : m_callback(std::move(callback)) {
    m_tweens.reserve(tweens.size());
    for (ITween* tween : tweens) m_tweens.push_back({TweenRef(*tween)});
}

template <class Fn>
void TweenChunk::ForEachRunning(Fn&& fn) {
    // By index: a tween's callback may reach back into this chunk.
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        if (m_tweens[i].done) continue;
        ITween* tween = m_tweens[i].tween.Get();
        if (!tween) {
            // A tween that no longer exists counts as finished; otherwise it could hold up the
            // callback.
            m_tweens[i].done = true;
            continue;
        }
        fn(m_tweens[i], *tween);
    }
}

void TweenChunk::Start() {
    ForEachRunning([](Entry&, ITween& tween) { tween.Play(); });
}

// A chunk with no tweens completes on its first update.
bool TweenChunk::Update(float dt) {
    bool running = false;
    ForEachRunning([&](Entry& entry, ITween& tween) {
        if (tween.UpdateTween(dt))
            running = true;
        else
            entry.done = true;
    });
    if (running) return true;
    // Taken out first: the callback may start new chunks, or drop this one.
    if (OnCompleteCallback callback = std::exchange(m_callback, nullptr)) callback();
    // No member may be used after the callback, since this chunk may be gone by then.
    return false;
}

void TweenChunk::Stop() {
    ForEachRunning([](Entry&, ITween& tween) { tween.Stop(); });
}

void TweenChunk::FastForward() {
    ForEachRunning([](Entry&, ITween& tween) { tween.FastForward(); });
}

void TweenChunk::Stop(std::string_view id) {
    ForEachRunning([&](Entry& entry, ITween& tween) {
        // The pass goes on after a match, so all running tweens sharing the id are taken out.
        if (!util::IsEqual(tween.TweenId(), id)) return;
        tween.Stop();
        entry.done = true;
    });
}

}  // namespace quorvane::tween
