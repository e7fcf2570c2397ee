#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/services/Random.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "src/core/Timer.h"
#include "src/minigame/PtdMinigameController.h"
#include "src/minigame/catching/CatchingItem.h"
#include "src/pretend/components/PtdAnimationEvent.h"

namespace tumblewick::posyvale {

class CatchingItemUnit;
class CatchingUserInput;

// The catching game: items fall from the top of the play area, one every 0.9 s while a falling
// item is free to drop; the child steers a catcher carrying a bag left and right with a finger,
// and an item that reaches the bag while still in front of it is caught for its score. One item
// falls at a time per kind of item.
class CatchingController : public minigame::PtdMinigameController {
public:
    static constexpr float m_spawnInterval = 0.9f;    // seconds between drops
    static constexpr float m_maxColDistance = 2.0f;   // world units sideways from the bag
    static constexpr float CatchHeight = 0.3f;        // world units above the bag
    static constexpr float m_subjectSpeed = 1200.0f;  // units per second
    static constexpr std::array<float, 3> m_itemSpeed{100.0f, 140.0f, 180.0f};
    static constexpr float SpawnMargin = 250.0f;    // the play area's width less this, for drops
    static constexpr float SubjectMargin = 100.0f;  // the play area's width less this, for the catcher
    static constexpr const char* IdleAnim = "Animation_IdleBag";
    static constexpr const char* CatchAnim = "Animation_HappyBag";
    static constexpr const char* EndAnim = "Animation_HappyBag2";
    static constexpr float AnimFade = 0.1f;

    // One falling item per kind, copied from the template; the touch reader set up.
    void StartSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    // The frame's, then, only while playing and not paused: the finger, the catcher, the drops
    // and the falling items.
    void UpdateSceneController(float dt) override;
    // The frame's, then a first drop at once.
    void StartGame() override;
    // The scene starts over: the best was kept when the game ended.
    void ResetGame() override;
    // The frame's, then the catcher cheers.
    void EndGame() override;

    void SetSubjectTarget(float x) { m_subjectMoveTarget = x; }
    // Towards the target at m_subjectSpeed, stopping on it; a step that would leave the move range
    // is not taken.
    void MoveSubject(float dt);
    // The first idle item drops as a random kind; with none idle, nothing drops.
    void ItemSpawn();
    const CatchingItem& GetCatchingItem();
    // Catches the item when its lower edge (world) has reached the bag's level but is less than
    // CatchHeight above it, it is at most m_maxColDistance from the bag sideways, and it is opaque.
    void CheckItemBowl(CatchingItemUnit& item, platform::Vec2 itemEdge, platform::Vec2 bowlPos);
    void PlayAV(platform::Vec3 worldPos);

    const std::vector<CatchingItemUnit*>& Items() const { return m_items; }
    float SubjectMoveTarget() const { return m_subjectMoveTarget; }
    float SubjectMoveWidthArea() const { return m_subjectMoveWidthArea; }
    float AreaHeight() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdMinigameController::Describe(t);
        t.Field("renderCamera", &T::renderCamera)
            .Field("onCatchSfx", &T::onCatchSfx)
            .Field("onCatchFx", &T::onCatchFx)
            .Field("m_userInput", &T::m_userInput)
            .Field("m_animEv", &T::m_animEv)
            .Field("m_mainSubject", &T::m_mainSubject)
            .Field("m_itemSprites", &T::m_itemSprites)
            .Field("m_itemTemplate", &T::m_itemTemplate)
            .Field("m_gameplayArea", &T::m_gameplayArea)
            .Field("m_bowl", &T::m_bowl)
            .Check([](const T& c, platform::DataCheck& check) { CheckScene(c, check); });
    }

    platform::Camera* renderCamera = nullptr;
    std::string onCatchSfx = "cling";
    std::string onCatchFx = "collide";
    CatchingUserInput* m_userInput = nullptr;
    quorvane::pretend::PtdAnimationEvent* m_animEv = nullptr;
    platform::RectTransform* m_mainSubject = nullptr;  // the catcher
    std::vector<CatchingItem> m_itemSprites;
    platform::Image* m_itemTemplate = nullptr;
    platform::RectTransform* m_gameplayArea = nullptr;
    platform::RectTransform* m_bowl = nullptr;

private:
    static void CheckScene(const CatchingController& c, platform::DataCheck& check);

    std::vector<CatchingItemUnit*> m_items;
    std::optional<quorvane::core::Timer> m_spawnTimer;
    platform::Random m_rand;
    float m_itemSpawnWidthArea = 0.0f;
    float m_subjectMoveWidthArea = 0.0f;
    float m_ySpawn = 0.0f;
    float m_subjectMoveTarget = 0.0f;
};

}  // namespace tumblewick::posyvale
