#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"
#include "platform/ui/Camera.h"
#include "src/core/ObservableTimer.h"
#include "src/core/WObservable.h"
#include "src/minigame/PtdMinigameController.h"
#include "src/minigame/dance/ArrowDirection.h"

namespace tumblewick::posyvale {

class DanceArrow;
class DancePretendConnector;
class IDanceObject;

// The dance game: arrows enter the track at the right edge, one every delayBetweenArrow seconds
// in one of three lanes, and scroll left. A tap on the pad judges the oldest arrow on the track:
// its direction scores (more the sooner), another costs a life, and the last life ends the game.
// Arrows that scroll off cost nothing. Dancers dance while the game runs.
class DanceController : public minigame::PtdMinigameController {
public:
    static constexpr const char* DanceSfx = "dance";
    static constexpr int Lanes = 3;

    // The lives, the scene parts that take part (IDanceObject) and the pool of arrows.
    void StartSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    // The frame's, then, only while playing and not paused: the scroll, at most one arrow dropped
    // off the left edge, and the entry timer.
    void UpdateSceneController(float dt) override;
    // The frame's, then the dance track, the dancers and a first arrow at once.
    void StartGame() override;
    // The dance track stops and the scene starts over (the best was kept when the game ended).
    void ResetGame() override;
    // The frame's, and the dance track stops with its scene: sound slots outlive scenes.
    void OnDestroyController() override;

    // Judges the oldest arrow on the track, only while a game is playing and not paused.
    void OnTapJoystick(ArrowDirection dir);
    // The sound once, then the effect at the world point.
    void PlayAV(const std::string& sfx, const std::string& fx, platform::Vec3 pos);

    // Lives left; observers hear every new value.
    const quorvane::core::WObservable<int>& CurLives() const { return _curLives; }
    quorvane::core::WObservable<int>::SubscriptionId ObserveLives(std::function<void(int)> observer) {
        return _curLives.Subscribe(std::move(observer));
    }
    const std::deque<DanceArrow*>& ActiveArrows() const { return _activeArrows; }
    const std::vector<DanceArrow*>& PoolArrows() const { return _poolArrows; }
    // The sound of a right tap in that direction: sfxCorrect holds Up, Left, Down, Right.
    const std::string& CorrectSfx(ArrowDirection dir) const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdMinigameController::Describe(t);
        t.Field("m_connector", &T::m_connector)
            .Field("renderCamera", &T::renderCamera)
            .Field("maxLives", &T::maxLives)
            .Field("rootObjects", &T::rootObjects)
            .Field("arrowTemplate", &T::arrowTemplate)
            .Field("maxCloneArrow", &T::maxCloneArrow)
            .Field("parentArrow", &T::parentArrow)
            .Field("delayBetweenArrow", &T::delayBetweenArrow)
            .Field("speedArrow", &T::speedArrow)
            .Field("fxCorrect", &T::fxCorrect)
            .Field("sfxCorrect", &T::sfxCorrect)
            .Field("fxWrong", &T::fxWrong)
            .Field("sfxWrong", &T::sfxWrong)
            .Check([](const T& c, platform::DataCheck& check) { CheckScene(c, check); });
    }

    std::vector<DancePretendConnector*> m_connector;
    platform::Camera* renderCamera = nullptr;
    int maxLives = 5;
    std::vector<platform::SceneObject*> rootObjects;
    DanceArrow* arrowTemplate = nullptr;
    int maxCloneArrow = 6;
    platform::RectTransform* parentArrow = nullptr;
    float delayBetweenArrow = 1.2f;  // seconds
    float speedArrow = 300.0f;       // anchored units per second
    std::string fxCorrect;
    std::vector<std::string> sfxCorrect;  // Up, Left, Down, Right
    std::string fxWrong;
    std::string sfxWrong;

private:
    static void CheckScene(const DanceController& c, platform::DataCheck& check);

    // The oldest arrow on the track goes back to the pool.
    void RetainArrow(bool isForced);
    // An idle arrow enters in a random lane; none when all are out.
    void ReleaseArrow();
    // The next entry, delayBetweenArrow from now.
    void ScheduleNextArrow();

    quorvane::core::WObservable<int> _curLives{0};
    std::vector<IDanceObject*> _danceObjects;
    std::vector<DanceArrow*> _poolArrows;
    std::deque<DanceArrow*> _activeArrows;
    std::optional<quorvane::core::ObservableTimer> _delay;
    platform::Random _rand;
};

}  // namespace tumblewick::posyvale
