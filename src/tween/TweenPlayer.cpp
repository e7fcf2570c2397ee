/*
 * Runs queued chunks together or one after another, and drops each one whose update reports the
 * end. A callback may change the queue while a chunk is being worked on, so Update and Drain hold
 * their own shared pointer to that chunk.
 */
#include "src/tween/TweenPlayer.h"

namespace quorvane::tween {

void TweenPlayer::Add(std::unique_ptr<TweenChunk> chunk) {
    chunk->Start();
    m_chunks.push_back(std::move(chunk));
}

bool TweenPlayer::Update(float dt) {
    std::size_t i = 0;
    while (i < m_chunks.size()) {
        const std::shared_ptr<TweenChunk> chunk = m_chunks[i];
        if (chunk->Update(dt)) {
            // A running chunk holds back all those behind it.
            if (m_type == TweenerType::StepByStep) break;
            ++i;
            continue;
        }
        // Its callback may have added, stopped or cleared chunks: take it out wherever it is now.
        std::erase(m_chunks, chunk);
    }
    return !m_chunks.empty();
}

template <class Fn>
void TweenPlayer::Drain(Fn&& fn) {
    while (!m_chunks.empty()) {
        const std::shared_ptr<TweenChunk> chunk = m_chunks.front();
        // Taken out before fn runs, so no iterator or index is held across the call.
        m_chunks.erase(m_chunks.begin());
        fn(*chunk);
    }
}

void TweenPlayer::Stop() {
    Drain([](TweenChunk& chunk) { chunk.Stop(); });
}

void TweenPlayer::FastForward() {
    Drain([](TweenChunk& chunk) { chunk.FastForward(); });
}

void TweenPlayer::Remove(std::string_view id) {
    for (const std::shared_ptr<TweenChunk>& chunk : m_chunks) chunk->Stop(id);
}

}  // namespace quorvane::tween
