/*
 * Runs a catching game on top of the shared minigame flow, reusing a fixed set of items instead of
 * creating one per drop. StartSceneController measures the play area and prepares the items;
 * StartGame then starts the drop timer, and each frame of play moves the catcher, drops an idle
 * item when the timer runs out and updates them all. CheckItemBowl turns a catch into score,
 * effect and sound.
 */
#include "src/minigame/catching/CatchingController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/scene/Clone.h"
#include "src/minigame/catching/CatchingItemUnit.h"
#include "src/minigame/catching/CatchingUserInput.h"
#include "src/util/RandomPick.h"

namespace tumblewick::posyvale {

namespace {
// A new item waits this far above the play area's top until it drops.
constexpr float kWaitAboveTop = 200.0f;
}  // namespace

// The fields demanded here are used without a null test during play, except where AreaHeight
// allows for none. m_userInput and m_animEv are not demanded, so their uses are guarded.
void CatchingController::CheckScene(const CatchingController& c, platform::DataCheck& check) {
    if (c.m_itemSprites.empty()) check.Error("m_itemSprites", "lists no kind of item to drop");
    if (!c.m_itemTemplate)
        check.Error("m_itemTemplate", "needs the image the falling items are copied from");
    else if (!c.m_itemTemplate->template GetComponent<CatchingItemUnit>())
        check.Error("m_itemTemplate",
                    "\"" + c.m_itemTemplate->Object()->Path() + "\" has no CatchingItemUnit");
    if (!c.m_bowl) check.Error("m_bowl", "needs the bag that catches");
    if (!c.m_mainSubject) check.Error("m_mainSubject", "needs the catcher the child steers");
    if (!c.m_gameplayArea) check.Error("m_gameplayArea", "needs the play area the items fall through");
    if (!c.renderCamera) check.Error("renderCamera", "needs the camera of the play area's canvas");
    CheckEffectId(check, "onCatchFx", c.onCatchFx);
}

float CatchingController::AreaHeight() const {
    return m_gameplayArea ? m_gameplayArea->Size().y : 0.0f;
}

void CatchingController::StartSceneController(quorvane::core::ISceneStarter&) {
    if (m_userInput) m_userInput->InitCatchingUserInput(*this);
    m_rand = quorvane::util::GetRandom();
    const platform::Vec2 area = m_gameplayArea->Size();
    // Half the height is the top edge measured from the area's centre: a height of 800 gives 400,
    // and items wait at 600.
    m_ySpawn = area.y * 0.5f;
    m_itemSpawnWidthArea = area.x - SpawnMargin;
    m_subjectMoveWidthArea = area.x - SubjectMargin;
    platform::SceneObject& original = *m_itemTemplate->Object();
    for (size_t i = 0; i < m_itemSprites.size(); ++i) {
        // The template itself serves as the first item, so three kinds need only two copies.
        platform::SceneObject* item = i == 0 ? &original : platform::Instantiate(original, original.Parent());
        item->SetName("items" + std::to_string(i));
        item->SetActive(false);
        auto* unit = item->GetComponent<CatchingItemUnit>();
        unit->InitCatchingItem(*this);
        m_items.push_back(unit);
        unit->SetPos({unit->RT().anchoredPosition.x, m_ySpawn + kWaitAboveTop});
    }
}

void CatchingController::UpdateSceneController(float dt) {
    PtdMinigameController::UpdateSceneController(dt);
    // Tested after the base update, because that call can start or end the game within this very
    // frame.
    if (!IsPlaying() || IsPaused()) return;
    if (m_userInput) m_userInput->UpdateCatchingUserInput(dt);
    MoveSubject(dt);
    if (m_spawnTimer && !m_spawnTimer->UpdateTimer(dt)) {
        ItemSpawn();
        m_spawnTimer.emplace(m_spawnInterval);
    }
    for (CatchingItemUnit* item : m_items) item->UpdateCatchingItem(dt, *m_bowl);
}

void CatchingController::StartGame() {
    PtdMinigameController::StartGame();
    // The first drop is immediate, so the timer measures the wait for the second.
    m_spawnTimer.emplace(m_spawnInterval);
    ItemSpawn();
}

void CatchingController::ResetGame() {
    PlayTapButtonSfx();
    // The base version is replaced, not extended: reloading the scene takes the place of resetting
    // panels, score and items one by one.
    if (platform::World* world = GetWorld()) world->LoadScene(world->ActiveSceneName());
}

void CatchingController::EndGame() {
    PtdMinigameController::EndGame();
    if (m_animEv) m_animEv->PlayAnimation(EndAnim, AnimFade);
}

void CatchingController::MoveSubject(float dt) {
    float& x = m_mainSubject->anchoredPosition.x;
    const bool right = x < m_subjectMoveTarget;
    // At 60 frames a second a step is 20 units. With the target 10 units to the right, next
    // overshoots by 10 and the min below stops the catcher on it; max does the same leftwards.
    const float next = x + (right ? m_subjectSpeed : -m_subjectSpeed) * dt;
    const float half = m_subjectMoveWidthArea * 0.5f;
    if (next < -half || next > half) return;
    x = right ? std::min(next, m_subjectMoveTarget) : std::max(next, m_subjectMoveTarget);
}

void CatchingController::ItemSpawn() {
    const auto idle = std::find_if(m_items.begin(), m_items.end(),
                                   [](const CatchingItemUnit* item) { return !item->IsMoving(); });
    if (idle == m_items.end()) return;
    CatchingItemUnit& unit = **idle;
    const CatchingItem& kind = GetCatchingItem();
    // Shifts a whole number counted from 0 so that it is centred on the area: a spawn width of 750
    // moves the range to start at -375.
    const float x = static_cast<float>(m_rand.Next(0, static_cast<int>(m_itemSpawnWidthArea))) -
                    m_itemSpawnWidthArea * 0.5f;
    // Raised by half the item's height, so a taller item starts higher: with m_ySpawn at 400, one
    // 100 units tall starts at 450.
    const float y = m_ySpawn + unit.RT().Size().y * 0.5f;
    const float speed =
        m_itemSpeed[static_cast<size_t>(m_rand.Next(0, static_cast<int>(m_itemSpeed.size())))];
    unit.Spawn(kind, {x, y}, speed);
}

const CatchingItem& CatchingController::GetCatchingItem() {
    return m_itemSprites[static_cast<size_t>(m_rand.Next(0, static_cast<int>(m_itemSprites.size())))];
}

void CatchingController::CheckItemBowl(CatchingItemUnit& item, platform::Vec2 itemEdge,
                                       platform::Vec2 bowlPos) {
    const bool reached = itemEdge.y < bowlPos.y + CatchHeight;
    const bool near = std::abs(itemEdge.x - bowlPos.x) <= m_maxColDistance;
    // Alpha must be exactly 1, so an item that has begun to fade can no longer score.
    if (!reached || !near || item.GetAlpha() != 1.0f) return;
    // Only the idle animation gives way, so a second catch does not restart a cheer already
    // playing.
    if (m_animEv && m_animEv->GetCurrentAnim() == IdleAnim) m_animEv->PlayAnimation(CatchAnim, AnimFade);
    AddScore(item.ScoreGain());
    // The position is taken before HideItem, while the item is still where it was caught.
    PlayAV(item.RT().WorldPosition());
    item.HideItem();
}

void CatchingController::PlayAV(platform::Vec3 worldPos) {
    PlayEffect(onCatchFx, worldPos);
    PlaySound(onCatchSfx);
}

POSY_REGISTER_TYPE(CatchingController)

}  // namespace tumblewick::posyvale
