/*
 * Runs a shopping scene from setup to the change of scene. Arrows call Move while held, which
 * scrolls the aisle or, at its far end, walks the shopper; released goods call IsInCart, which
 * carts them and lowers m_remainingItem. At 0 the goods are frozen and a timer starts, and
 * UpdateComponent loads the next scene when it runs out. Two flags tie the paths together:
 * m_isPicking blocks walking while the picking animation plays, and m_isMoving tells EndMove
 * whether there is a walk to stop.
 */
#include "src/supermarket/KgmGroceryModeBase.h"

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"
#include "src/shell/LocalizationManager.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/IGroceryItem.h"
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmGroceryArrow.h"
#include "src/supermarket/KgmGroceryRack.h"
#include "src/supermarket/KgmSystem.h"
#include "src/supermarket/KmgCustomerMover.h"
#include "src/util/RandomPick.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::supermarket {

namespace {
// The prompt waits this long when no store sound opens the scene.
constexpr float kPromptDelay = 0.2f;
constexpr float kWalkFade = 0.2f;
constexpr float kPickFade = 0.1f;
}  // namespace

void KgmGroceryModeBase::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                       quorvane::pretend::IGameController&) {
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<KgmSystem>() : nullptr;
    m_aisleData = m_system ? m_system->GetAisleData(m_aisleId) : nullptr;
    if (m_aisleData)
        m_aisleData->InitData();
    else
        platform::LogError(Where("m_aisleId") + ": no aisle data \"" + m_aisleId +
                           "\", so goods are carted without their pictures and prices");
    m_sfxManager = quorvane::audio::FindSfxManager(engine);
    m_rand = quorvane::util::GetRandom();

    // The mode's own prompt is the default; a random draw replaces the count and the prompt
    // together, so the voice names the number asked for.
    m_maxItemSound = GetStartShopSoundId();
    if (m_isRandomMaxItem && !m_randomMaxItem.empty()) {
        const randomMaxItem& pick =
            m_randomMaxItem[static_cast<size_t>(m_rand.Next(0, static_cast<int>(m_randomMaxItem.size())))];
        m_maxItem = pick.maxItem;
        m_maxItemSound = pick.sfxName;
    }

    // Racks come after the draw because each one stacks m_maxItem goods: with a count of 5, a
    // single rack can fill the whole order.
    m_racks = Object()->GetComponentsInChildren<KgmGroceryRack>(true);
    for (KgmGroceryRack* rack : m_racks)
        rack->InitRack(*this, m_cart, m_maxItem,
                       m_aisleData ? m_aisleData->GetGroceryItem(rack->m_id) : nullptr);
    m_arrows = Object()->GetComponentsInChildren<KgmGroceryArrow>(true);
    for (KgmGroceryArrow* arrow : m_arrows) arrow->InitArrow(*this);

    // Layers that are switched off go in as null. The limit that comes back bounds both the
    // scrolling and the shopper's handover at the far end.
    m_moveLimitX = m_background.Start(
        {m_bgGroup, m_isUsingFg ? m_fgGroup : nullptr, m_isUsingParalax ? m_backLayer : nullptr}, *GetWorld(),
        m_ignoreAspectRatioScaling);

    // Read after the draw, since a mode may simply return m_maxItem.
    m_remainingItem = GetInitialRemainingItem();
    SetItemsLeftText();

    if (m_isUsingUsingStoreSound) {
        PlayOnce(m_startSound, 0.0f);
        PlayOnce(m_maxItemSound, m_delayShopSound);
    } else {
        PlayOnce(m_maxItemSound, kPromptDelay);
    }

    m_customerMover = Object()->GetComponentInChildren<KmgCustomerMover>(true);
    if (m_customerMover) m_customerMover->InitCustomerMover(Transform());
    // The completion callback is what ends a pick; without it Move would stay blocked after the
    // first one.
    if (m_animationEvent) {
        m_animationEvent->SetAnimEvCallback([this](const std::string& name) { OnAnimStart(name); },
                                            [this](const std::string& name) { OnAnimComplete(name); });
    }
}

void KgmGroceryModeBase::PlayOnce(const std::string& clip, float delay) const {
    // An empty clip name means no sound, so optional sounds can be left blank.
    if (m_sfxManager && !clip.empty()) m_sfxManager->PlaySound(clip, 1, delay, false, {});
}

std::string KgmGroceryModeBase::Where(const std::string& field) const {
    return GetWorld()->ActiveSceneName() + ": " + Object()->Name() + ": " + std::string(TypeName()) + "." +
           field;
}

void KgmGroceryModeBase::SetItemsLeftText() {
    if (!m_textItemLeft) return;
    const quorvane::core::QrvEngine* engine = quorvane::core::QrvEngine::Instance();
    m_textItemLeft->text =
        m_remainingItem > 0
            ? quorvane::locale::Localize(engine, "aisle_items_left", "Drag {0} items into your basket",
                                         std::to_string(m_remainingItem))
            : quorvane::locale::Localize(engine, "aisle_well_done", "Well Done!");
}

bool KgmGroceryModeBase::IsIntersectWithCart(const IGroceryItem& item) const {
    // With no cart set nothing intersects, so every good glides back.
    return m_cart && quorvane::util::Intersects(item.Rect(), quorvane::util::RectWorldPos(*m_cart));
}

// More than a test: a good over the cart is counted, recorded and heard before true comes back, so
// it must be asked once per release.
bool KgmGroceryModeBase::IsInCart(IGroceryItem& item) {
    if (!IsIntersectWithCart(item)) return false;
    CartItem(item);
    return true;
}

void KgmGroceryModeBase::CartItem(IGroceryItem& item) {
    PlayOnce(Constants::SfxItemToCart, 0.0f);
    if (m_system) m_system->AddCurrentGrocery(m_aisleId, item.Id());
    // Lowered before the text and OnCarted, which both read the new count. The check for 0 comes
    // after OnCarted, so whatever a mode does there happens before the praise.
    --m_remainingItem;
    SetItemsLeftText();
    OnCarted();
    if (m_remainingItem == 0) SetNextScene();
    if (m_isUsingGetTween) OnCartedAnim();
}

void KgmGroceryModeBase::OnCartedAnim() {
    // A good carted during a pick still counts, but does not start the animation again.
    if (m_isPicking || !m_animationEvent) return;
    m_isPicking = true;
    m_animationEvent->PlayAnimation(PickAnim, kPickFade);
}

void KgmGroceryModeBase::OnAnimComplete(const std::string& name) {
    if (name == PickAnim) m_isPicking = false;
}

// Once a visit: the lane mode may end twice in one carting (its map full, its own count done), and
// the praise would then start twice.
void KgmGroceryModeBase::SetNextScene() {
    if (m_timerNextScene) return;
    // Goods are frozen while the praise plays, so no further drag can take the count below 0.
    for (KgmGroceryRack* rack : m_racks) rack->SetDone();
    if (m_sfxManager) {
        // Both prompts are stopped first, so they do not talk over the praise.
        m_sfxManager->StopAudioByName(m_startSound, false, 0.0f);
        m_sfxManager->StopAudioByName(m_maxItemSound, false, 0.0f);
    }
    PlayOnce(m_customFinishSound.empty() ? Constants::SfxVoiceExcellentShop : m_customFinishSound, 0.0f);
    m_timerNextScene.emplace(m_delayNextScene);
}

void KgmGroceryModeBase::UpdateComponent(float dt) {
    for (KgmGroceryRack* rack : m_racks) rack->UpdateRack(dt);
    for (KgmGroceryArrow* arrow : m_arrows) arrow->UpdateArrow(dt);
    // The timer is cleared before the load, so a later update cannot ask for the scene a second
    // time. The system hears which aisle was visited before the scene goes.
    if (m_timerNextScene && !m_timerNextScene->UpdateTimer(dt)) {
        m_timerNextScene.reset();
        if (m_system) m_system->SelectedAisle(m_aisleId);
        GetWorld()->LoadScene(GetNextSceneId());
    }
}

bool KgmGroceryModeBase::ScrollBy(float step) {
    if (!m_bgGroup) return false;
    const float x = m_bgGroup->anchoredPosition.x + step;
    // A step that would reach or pass the limit is refused whole, not shortened: with a limit of
    // 600 and x at -598, a step of -5 gives -603 and x stays at -598.
    if (!(x > -m_moveLimitX && x < m_moveLimitX)) return false;
    m_bgGroup->anchoredPosition.x = x;
    if (m_isUsingFg && m_fgGroup) m_fgGroup->anchoredPosition.x = x;
    if (m_isUsingParalax && m_backLayer) {
        // The back layer moves by a share of the step, so it seems further away: at a ratio of 0.6
        // a step of -5 moves it -3. It has its own range check and may stay while the others move.
        const float back = m_backLayer->anchoredPosition.x + step * m_paralaxRatio;
        if (back > -m_moveLimitX && back < m_moveLimitX) m_backLayer->anchoredPosition.x = back;
    }
    return true;
}

void KgmGroceryModeBase::Move(float dt, bool isBackwards) {
    if (m_isPicking) return;
    // Once the shopper walks by herself the arrows drive her, not the aisle, for as long as her
    // mover says so.
    if (m_customerMover && m_customerMover->IsMoving()) {
        m_customerMover->Move(dt, isBackwards);
    } else {
        // Walking forwards slides the aisle left: at 250 units a second, a frame of 0.02 seconds
        // gives -5. The sign also tells the ends apart below, as only a step to -m_moveLimitX or
        // beyond sets the shopper walking.
        const float step = m_moveSpeed * dt * (isBackwards ? 1.0f : -1.0f);
        const bool scrolled = ScrollBy(step);
        // At the far end the aisle stays and the shopper walks on by herself.
        if (!scrolled && m_bgGroup && m_bgGroup->anchoredPosition.x + step <= -m_moveLimitX &&
            m_customerMover)
            m_customerMover->SetMoving(true);
    }
    // Move comes every held frame, so the walk is asked for only when it is not already the
    // current animation.
    if (m_animationEvent && m_animationEvent->GetCurrentAnim() != WalkAnim)
        m_animationEvent->PlayAnimation(WalkAnim, kWalkFade);
    m_isMoving = true;
}

void KgmGroceryModeBase::EndMove() {
    // An arrow pressed and released entirely within a pick never set m_isMoving, so its release
    // does not stop the picking animation.
    if (!m_isMoving) return;
    m_isMoving = false;
    if (m_animationEvent) m_animationEvent->Stop();
}

const KgmGroceryModeBase* KgmGroceryModeBase::Above(const platform::SceneObject& object) {
    // The search starts at the object itself, then climbs; the nearest mode wins.
    for (const platform::SceneObject* o = &object; o; o = o->Parent()) {
        if (const auto* mode = o->GetComponent<KgmGroceryModeBase>()) return mode;
    }
    return nullptr;
}

const KgmAisleData* KgmGroceryModeBase::AisleOf(const std::string& aisleId,
                                                const platform::DataCheck& check) {
    const platform::SceneObject* aisle = check.Template("aisledata/" + aisleId);
    return aisle ? aisle->GetComponent<KgmAisleData>() : nullptr;
}

void KgmGroceryModeBase::CheckMode(platform::DataCheck& check) const {
    // Aisles are looked up only when the check has content to look in.
    if (check.Content() && !AisleOf(m_aisleId, check))
        check.Error("m_aisleId",
                    "\"" + m_aisleId + "\" names no aisle (no template \"aisledata/" + m_aisleId + "\")");
    if (m_maxItem < 1) check.Error("m_maxItem", "a scene asks for at least 1 good");
    if (m_isRandomMaxItem && m_randomMaxItem.empty())
        check.Error("m_randomMaxItem", "a random count needs at least one count to draw");
    // The table is checked only when a count is drawn from it; otherwise its entries are not used.
    for (size_t i = 0; i < m_randomMaxItem.size() && m_isRandomMaxItem; ++i) {
        const std::string at = "m_randomMaxItem[" + std::to_string(i) + "]";
        if (m_randomMaxItem[i].maxItem < 1) check.Error(at + ".maxItem", "a count is at least 1");
        if (m_randomMaxItem[i].sfxName.empty() || !check.HasSound(m_randomMaxItem[i].sfxName))
            check.Error(at + ".sfxName", "\"" + m_randomMaxItem[i].sfxName + "\" names no sound");
    }
    // Without the shopper's walk and a one-time picking animation, walking would stay blocked.
    if (!Object()->GetComponentInChildren<KmgCustomerMover>(true))
        check.Error("m_animationEvent", "no KmgCustomerMover below the mode walks the shopper");
    if (!m_animationEvent) {
        check.Error("m_animationEvent", "the shopper's animations are needed to walk and pick");
        return;
    }
    const platform::Animator* animator = m_animationEvent->Object()->GetComponent<platform::Animator>();
    platform::AnimationLibrary* library = platform::Animations();
    // Without an animator, library or controller this is null, and the state checks below are
    // skipped.
    const platform::AnimatorControllerPtr controller =
        animator && library ? library->Load(animator->ControllerName()) : nullptr;
    if (controller && !controller->FindState(WalkAnim))
        check.Error("m_animationEvent",
                    "the shopper's animator has no state \"" + std::string(WalkAnim) + "\"");
    bool picksOnce = false;
    // The picking animation must be listed as one-time, because Move waits for its completion to
    // clear m_isPicking.
    for (const auto& property : m_animationEvent->m_animationProperties)
        picksOnce = picksOnce || (property.m_animName == PickAnim && property.m_isOneTimeAnim);
    if (!picksOnce || (controller && !controller->FindState(PickAnim)))
        check.Error("m_animationEvent", "the shopper needs a one-time state \"" + std::string(PickAnim) +
                                            "\", or walking stays blocked");
}

}  // namespace tumblewick::supermarket
