/*
 * Plays the sorting segments in order from a queue whose front is the one in play. Init fills the
 * queue, shows only the first segment and starts its hint; each OnSegmentDone drops the front,
 * then wakes the next segment and glides to it, or loads the done scene when none is left.
 */
#include "src/supermarket/KgmRottenMode.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmHandPointer.h"
#include "src/supermarket/KgmRottenSegment.h"

namespace tumblewick::supermarket {

void KgmRottenMode::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                  quorvane::pretend::IGameController&) {
    if (m_handPointer) m_handPointer->InitHandPointer();
    StartStocking(sceneStarter, Constants::SfxVoiceRotten);
    m_queueSegments.clear();
    for (size_t i = 0; i < m_segments.size(); ++i) {
        KgmRottenSegment* segment = m_segments[i];
        segment->InitRottenSegment(m_sfxManager, *this, m_trashArea, m_handPointer);
        segment->Object()->SetActive(i == 0);
        m_queueSegments.push_back(segment);
    }
    // Needs the filled queue, so it comes after the loop; with no segments there is no hint to
    // start.
    if (KgmRottenSegment* first = CurrentSegment()) first->MovePointer();
}

KgmRottenSegment* KgmRottenMode::CurrentSegment() const {
    return m_queueSegments.empty() ? nullptr : m_queueSegments.front();
}

void KgmRottenMode::UpdateComponent(float dt) {
    // Runs over m_segments instead of the queue, so finished segments go on being updated.
    for (KgmRottenSegment* segment : m_segments) segment->UpdateRottenSegment(dt);
    // After a change of segment the hint is started from here, once UpdateBackground returns true,
    // and not from OnSegmentDone.
    if (UpdateBackground(dt) && CurrentSegment()) CurrentSegment()->MovePointer();
    if (m_handPointer) m_handPointer->UpdateHandPointer(dt);
}

void KgmRottenMode::OnSegmentDone() {
    if (!m_queueSegments.empty()) m_queueSegments.pop_front();
    KgmRottenSegment* next = CurrentSegment();
    if (!next) {
        LoadDoneScene();
        return;
    }
    next->Object()->SetActive(true);
    const int count = static_cast<int>(m_segments.size());
    // The finished segment has left the queue, so the difference is the next one's index: with 3
    // segments and 2 still queued it is 1, the second segment.
    GlideToSegment(count - static_cast<int>(m_queueSegments.size()), count);
}

void KgmRottenMode::CheckMode(platform::DataCheck& check) const {
    KgmStockingMode::CheckMode(check);
    if (m_segments.empty()) check.Error("m_segments", "a sorting scene needs at least one segment");
    if (!m_handPointer) check.Error("m_handPointer", "a sorting scene needs its hint hand");
    if (!m_trashArea) check.Error("m_trashArea", "a sorting scene needs the bin rotten goods go into");
}

POSY_REGISTER_TYPE(KgmRottenMode)

}  // namespace tumblewick::supermarket
