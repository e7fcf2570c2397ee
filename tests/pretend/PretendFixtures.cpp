/*
 * Components that leave their trace in one shared journal, so that a test can compare what was
 * delivered, and in which order, with an expected list. The reactor writes when an event matches
 * one of its receivers, the area provider whenever it is asked, even if it then declines.
 */
#include "tests/pretend/PretendFixtures.h"

#include <utility>

#include "src/pretend/IGameController.h"
#include "src/pretend/PtdObject.h"
#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend::test {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool FixtureReactor::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // The base sees the event before IsActive is read, so a change of activity it makes already
    // counts for this same event.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& listen : m_listenEvs) {
        if (!listen.Matches(ev, scope, false)) continue;
        Journal().push_back(m_label + " " + ev.m_eventId + " " + std::to_string(static_cast<int>(scope)));
        if (m_hideObject) m_hideObject->SetActive(false);
        // Once: the object is freed at the end of the frame.
        if (m_destroyObject) std::exchange(m_destroyObject, nullptr)->Destroy();
        if (m_hasReactionEv) BroadcastEvent(m_reactionEv);
        if (!m_toScene.empty()) m_gameController->ToScene(m_toScene);
        return true;
    }
    return false;
}

std::optional<ParentAreaData> FixtureAreaProvider::ProvideData(const SaveObjectData& data) {
    Journal().push_back(m_label + " asked");
    std::string parent;
    data.TryGetString(SaveKeys::Parent, parent);
    // An empty optional declines, and the next provider can be asked.
    if (!m_area || (m_onlyForChildren && parent != Owner()->ObjectId())) return std::nullopt;
    return ParentAreaData(m_area);
}

POSY_REGISTER_TYPE(FixtureReactor)
POSY_REGISTER_TYPE(FixtureAreaProvider)
POSY_REGISTER_TYPE(FixtureTween)

}  // namespace quorvane::pretend::test
