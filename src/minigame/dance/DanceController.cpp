/*
 * Runs the dance game around two containers: idle arrows wait in _poolArrows, and arrows on the
 * track queue in _activeArrows, oldest at the front. The timer releases arrows from the pool to
 * the back of the queue; a tap or leaving the screen sends the front one back. Taps change the
 * score or the lives, and the lives reach the HUD through the observable. StartSceneController has
 * to fill the pool before StartGame releases the first arrow.
 */
#include "src/minigame/dance/DanceController.h"

#include <array>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Clone.h"
#include "src/minigame/dance/DanceArrow.h"
#include "src/minigame/dance/DancePretendConnector.h"
#include "src/minigame/dance/IDanceObject.h"
#include "src/util/RandomPick.h"

namespace tumblewick::posyvale {

namespace {

constexpr size_t kCorrectSfxCount = 4;

// Where each direction's sound sits in sfxCorrect: the pad's order round the chord, not the
// order of ArrowDirection.
size_t CorrectSfxIndex(ArrowDirection dir) {
    // A plain cast of the enum would swap two sounds: Left is 2 but sits at entry 1, and Down is 1
    // but sits at entry 2.
    switch (dir) {
        case ArrowDirection::Up:
            return 0;
        case ArrowDirection::Left:
            return 1;
        case ArrowDirection::Down:
            return 2;
        case ArrowDirection::Right:
            return 3;
    }
    return 0;
}

}  // namespace

void DanceController::CheckScene(const DanceController& c, platform::DataCheck& check) {
    if (!c.arrowTemplate)
        check.Error("arrowTemplate", "needs the DanceArrow the track's arrows are copied from");
    if (!c.parentArrow) check.Error("parentArrow", "needs the track the arrows scroll along");
    if (!c.renderCamera) check.Error("renderCamera", "needs the camera of the track's canvas");
    if (c.maxLives < 1) check.Error("maxLives", "a game starts with at least 1 life");
    if (c.maxCloneArrow < 1) check.Error("maxCloneArrow", "the track needs at least 1 arrow");
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(c.delayBetweenArrow > 0.0f))
        check.Error("delayBetweenArrow", "arrows enter one after another: the delay must be above 0 seconds");
    if (c.sfxCorrect.size() != kCorrectSfxCount)
        check.Error("sfxCorrect", "holds the sounds of Up, Left, Down and Right, exactly 4 names; it has " +
                                      std::to_string(c.sfxCorrect.size()));
    for (const std::string& sfx : c.sfxCorrect) {
        // An empty name passes the check; only a name that is filled in has to exist.
        if (!sfx.empty() && !check.HasSound(sfx))
            check.Error("sfxCorrect", "\"" + sfx + "\" is not a sound of the content");
    }
    if (!c.sfxWrong.empty() && !check.HasSound(c.sfxWrong))
        check.Error("sfxWrong", "\"" + c.sfxWrong + "\" is not a sound of the content");
    CheckEffectId(check, "fxCorrect", c.fxCorrect);
    CheckEffectId(check, "fxWrong", c.fxWrong);
}

const std::string& DanceController::CorrectSfx(ArrowDirection dir) const {
    // Static because the function returns a reference, which must outlive the call when the list
    // is too short for the index.
    static const std::string none;
    const size_t index = CorrectSfxIndex(dir);
    return index < sfxCorrect.size() ? sfxCorrect[index] : none;
}

void DanceController::StartSceneController(quorvane::core::ISceneStarter&) {
    _rand = quorvane::util::GetRandom();
    // This replaces the whole observable, so it has to happen before the parts below are
    // initialised: DanceHudLives subscribes to it in its InitDanceObject.
    _curLives = quorvane::core::WObservable<int>(maxLives);
    for (platform::SceneObject* root : rootObjects) {
        if (!root) continue;
        for (IDanceObject* part : root->GetComponentsInChildren<IDanceObject>(true)) {
            part->InitDanceObject(*this);
            _danceObjects.push_back(part);
        }
    }
    platform::SceneObject& original = *arrowTemplate->Object();
    for (int i = 0; i < maxCloneArrow; ++i) {
        platform::SceneObject* clone = platform::Instantiate(original, &parentArrow->Owner());
        clone->SetName("Arrow" + std::to_string(i));
        auto* arrow = clone->GetComponent<DanceArrow>();
        // Each copy takes its starting place from where the template stood, and is hidden until it
        // is released.
        arrow->Init(*this);
        _poolArrows.push_back(arrow);
    }
    original.SetActive(false);
}

void DanceController::UpdateSceneController(float dt) {
    PtdMinigameController::UpdateSceneController(dt);
    if (IsPaused() || !IsPlaying()) return;
    for (DanceArrow* arrow : _activeArrows) arrow->Move(speedArrow * dt);
    // All arrows share one speed and enter at the same edge, so the oldest is the first to leave
    // and checking the front is enough. Doing this before the timer runs means an arrow freed now
    // can enter again in the same frame.
    if (!_activeArrows.empty() && _activeArrows.front()->IsOutOfScreen()) RetainArrow(true);
    if (_delay) _delay->UpdateTimer(dt);
}

void DanceController::StartGame() {
    PtdMinigameController::StartGame();
    if (SfxManager()) SfxManager()->PlaySound(DanceSfx, 1, 0.0f, false, nullptr);
    for (DancePretendConnector* connector : m_connector) {
        if (connector) connector->Play();
    }
    // The first arrow does not wait for the timer; with the default delay the second follows 1.2 s
    // later.
    ReleaseArrow();
    ScheduleNextArrow();
}

void DanceController::ResetGame() {
    PlayTapButtonSfx();
    if (SfxManager()) SfxManager()->StopAudioByName(DanceSfx, false, 0.0f);
    if (platform::World* world = GetWorld()) world->LoadScene("Minigame_DanceFloor");
}

void DanceController::OnDestroyController() {
    PtdMinigameController::OnDestroyController();
    if (SfxManager()) SfxManager()->StopAudioByName(DanceSfx, false, 0.0f);
}

void DanceController::OnTapJoystick(ArrowDirection dir) {
    // Judging only in play keeps a tap after the end or during a pause from scoring, costing a
    // life or ending the game a second time.
    if (!IsPlaying() || IsPaused() || _activeArrows.empty()) return;
    DanceArrow& arrow = *_activeArrows.front();
    const platform::Vec3 pos = arrow.Transform().WorldPosition();
    if (dir == arrow.Direction()) {
        AddScore(arrow.CurrentScore());
        PlayAV(CorrectSfx(dir), fxCorrect, pos);
    } else {
        PlayAV(sfxWrong, fxWrong, pos);
        // Next publishes the new value, which makes the HUD spend one icon. Starting from 5 lives,
        // the fifth wrong tap reaches 0 and ends the game.
        _curLives.Next(_curLives.Value - 1);
        if (_curLives.Value < 1) EndGame();
    }
    // Right or wrong, the tap uses up the arrow, so the next tap judges the one behind it. This
    // comes last because the score, direction and position are read from the arrow above.
    RetainArrow(false);
}

void DanceController::PlayAV(const std::string& sfx, const std::string& fx, platform::Vec3 pos) {
    PlaySound(sfx);
    // The effect keeps the arrow's x and y but is placed at depth 0.
    PlayEffect(fx, {pos.x, pos.y, 0.0f});
}

void DanceController::RetainArrow(bool) {
    if (_activeArrows.empty()) return;
    DanceArrow* arrow = _activeArrows.front();
    arrow->OnRetain(false);
    _activeArrows.pop_front();
    _poolArrows.push_back(arrow);
}

void DanceController::ReleaseArrow() {
    // With every arrow out, this entry is skipped while the timer carries on. By default 6 arrows
    // enter 1.2 s apart, so the seventh entry, at 7.2 s, needs one to be back; an untouched first
    // arrow has scrolled 2160 units by then.
    if (_poolArrows.empty()) return;
    DanceArrow* arrow = _poolArrows.back();
    _poolArrows.pop_back();
    // Both ends count, giving lanes 1 to 3; lane 0 would be the template's own place.
    arrow->OnRelease(_rand.NextInclusive(1, Lanes));
    _activeArrows.push_back(arrow);
}

void DanceController::ScheduleNextArrow() {
    // The timer is kept and reset rather than replaced, because a new one would destroy the
    // callback this call may be running in.
    if (_delay) {
        // From inside the timer's own completion: it starts again.
        _delay->Reset(delayBetweenArrow);
        return;
    }
    _delay.emplace(delayBetweenArrow);
    _delay->OnDone = [this] {
        ReleaseArrow();
        ScheduleNextArrow();
    };
}

POSY_REGISTER_TYPE(DanceController)

}  // namespace tumblewick::posyvale
