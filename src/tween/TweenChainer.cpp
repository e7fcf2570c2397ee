#include "src/tween/TweenChainer.h"

namespace quorvane::tween {

void TweenChainer::Start() {
    m_tweener.emplace(m_tweenerType);
    m_tweener->Add(*Object(), true);
    Replay();
}

void TweenChainer::Update(float dt) {
    m_tweener->Update(dt);
}

// Before the first frame there is nothing set up to play: a request then is dropped.
void TweenChainer::Play(const std::string& tweenId) {
    if (m_tweener) m_tweener->PlayExistingTween({tweenId});
}

void TweenChainer::Stop() {
    if (m_tweener) m_tweener->Stop();
}

void TweenChainer::FastForward() {
    if (m_tweener) m_tweener->FastForward();
}

void TweenChainer::Replay() {
    if (!m_tweener) return;
    m_tweener->FastForward();
    m_tweener->PlayExistingTween(m_playOnAwake);
}

POSY_REGISTER_TYPE(TweenChainer)

}  // namespace quorvane::tween
