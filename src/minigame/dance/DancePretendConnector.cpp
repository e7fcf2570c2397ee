/*
 * Keeps a dancer going by chaining one-time routines: a done event that arrives while the
 * component is active makes OnReceiveEvent call Play, which draws the next routine at random. As
 * the chain hangs on those events, the data check wants each routine to be one-time both in the
 * dancer's PtdAnimationEvent and in its animator controller. OnStartGame renews the generator that
 * Play draws from.
 */
#include "src/minigame/dance/DancePretendConnector.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/anim/Animator.h"
#include "platform/anim/ControllerReader.h"
#include "platform/core/SceneObject.h"
#include "src/util/RandomPick.h"

namespace tumblewick::posyvale {

namespace {

// The routines that the controller's file lacks or loops (a looping clip never reports that it is
// done); empty when the file cannot be read here, as the animator's own rule reports that.
std::vector<std::string> RoutinesMissingFrom(const platform::ContentIndex& content, const std::string& name) {
    const std::optional<std::string> text = content.ContentFileText("animations/" + name + ".json");
    if (!text) return {};
    // With exceptions switched off, malformed text comes back as a discarded value, which leads to
    // a null controller and an empty result.
    const platform::Json json = platform::Json::parse(*text, nullptr, false);
    std::vector<std::string> errors;
    const platform::AnimatorControllerPtr controller =
        json.is_discarded() ? nullptr : platform::ReadAnimatorController(json, name, name, errors);
    if (!controller) return {};
    std::vector<std::string> missing;
    for (const char* routine : DancePretendConnector::Routines) {
        const std::optional<size_t> state = controller->FindState(routine);
        // A state's index is also the index of its clip. The test for a missing state has to come
        // first, since *state may be read only when one was found.
        if (!state || controller->Clips()[*state]->Loops()) missing.emplace_back(routine);
    }
    return missing;
}

}  // namespace

void DancePretendConnector::CheckDancer(const DancePretendConnector& c, platform::DataCheck& check) {
    if (!c.m_anim) {
        check.Error("m_anim", "needs the dancer's PtdAnimationEvent");
        return;
    }
    const auto& properties = c.m_anim->m_animationProperties;
    for (const char* routine : Routines) {
        const bool oneTime = std::any_of(properties.begin(), properties.end(), [&](const auto& p) {
            return p.m_animName == routine && p.m_isOneTimeAnim;
        });
        if (!oneTime)
            check.Error("m_anim", "the dancer's PtdAnimationEvent has no one-time state \"" +
                                      std::string(routine) + "\", so the dance would stop after it");
    }
    const auto* animator = c.m_anim->Object()->GetComponent<platform::Animator>();
    if (!animator) {
        check.Error("m_anim", "the dancer has no Animator to play its routines");
        return;
    }
    // Without content, or with a controller the content does not know, the comparison with the
    // file is left out and only the checks above count.
    if (!check.Content() || !check.Content()->HasAnimatorController(animator->ControllerName())) return;
    for (const std::string& routine : RoutinesMissingFrom(*check.Content(), animator->ControllerName()))
        check.Error("m_anim", "the animator controller \"" + animator->ControllerName() +
                                  "\" has no one-time state \"" + routine + "\"");
}

void DancePretendConnector::OnStartGame() {
    PtdComponentActive::OnStartGame();
    m_rand = quorvane::util::GetRandom();
}

void DancePretendConnector::Play() {
    if (!m_anim) return;
    // The upper bound is exclusive: with three routines n is 1, 2 or 3, so n - 1 is an index from
    // 0 to 2.
    const int n = m_rand.Next(1, static_cast<int>(Routines.size()) + 1);
    m_anim->PlayAnimation(Routines[static_cast<size_t>(n - 1)], CrossFade);
}

bool DancePretendConnector::OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                                           quorvane::pretend::EventScope scope) {
    // The base gets the event even while this component is inactive, and its own result is not
    // used.
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    // Several matching receivers still start just one routine, and an empty list matches nothing.
    const bool done =
        std::any_of(m_animDoneEv.begin(), m_animDoneEv.end(),
                    [&](const quorvane::pretend::BaseReceiverEv& r) { return r.Matches(ev, scope, false); });
    if (!done) return false;
    Play();
    return true;
}

POSY_REGISTER_TYPE(DancePretendConnector)

}  // namespace tumblewick::posyvale
