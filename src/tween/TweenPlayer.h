#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/tween/TweenChunk.h"
#include "src/tween/TweenerType.h"

namespace quorvane::tween {

// Advances chunks every frame, all of them or only the first one, dropping those that finish.
class TweenPlayer {
public:
    explicit TweenPlayer(TweenerType type) : m_type(type) {}

    // Starts the chunk, then queues it.
    void Add(std::unique_ptr<TweenChunk> chunk);
    // True while chunks remain. A chunk that finishes makes room for the next one, which is
    // advanced in the same pass with the same time.
    bool Update(float dt);
    // Stop or fast-forward every chunk, first to last, and empty the player; no callbacks run.
    void Stop();
    void FastForward();
    // Empties the player without touching the tweens.
    void Clear() { m_chunks.clear(); }
    // Stops the tweens with this id in every chunk.
    void Remove(std::string_view id);

    std::size_t Count() const { return m_chunks.size(); }

private:
    // Takes the chunks out one by one, first to last, and hands each to fn.
    template <class Fn>
    void Drain(Fn&& fn);

    // Shared so that a chunk outlives its own callback, whatever the callback does to the player.
    std::vector<std::shared_ptr<TweenChunk>> m_chunks;
    TweenerType m_type;
};

}  // namespace quorvane::tween
