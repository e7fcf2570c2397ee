#pragma once

#include <string_view>
#include <vector>

#include "src/tween/ITween.h"
#include "src/tween/TweenRef.h"

namespace quorvane::tween {

// Tweens that start together and finish together, with one callback for when all are done.
class TweenChunk {
public:
    TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback);

    // Plays every tween; each takes its element's values of this moment as its start.
    void Start();
    // True while any tween runs. A tween that finished is not advanced again (another chunk
    // may be playing it by then). When the last one finishes, the callback runs, once.
    bool Update(float dt);
    // No callback runs.
    void Stop();
    void FastForward();
    // Stops the tweens with this id and takes them out; the chunk ends at its next update if
    // nothing else runs, and its callback then runs.
    void Stop(std::string_view id);

private:
    struct Entry {
        TweenRef tween;
        bool done = false;
    };
    template <class Fn>
    void ForEachRunning(Fn&& fn);

    std::vector<Entry> m_tweens;
    OnCompleteCallback m_callback;
};

}  // namespace quorvane::tween
