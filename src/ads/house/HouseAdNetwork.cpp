/*
 * Serves the game's own panels through the same interface as an outside ad network. Loads are
 * queued and answered from Update, each kind stepping through the catalogue at its own place. Show
 * fills the one shared panel from the loaded entry, after which Update runs the clock that reveals
 * the close button and, for a rewarded show, reports the reward. Close ends the show and calls
 * onClosed, on which the provider asks for its next load. Captions and sounds need StartNetwork to
 * have run first.
 */
#include "src/ads/house/HouseAdNetwork.h"

#include <cmath>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "src/ads/NetworkInterstitial.h"
#include "src/ads/NetworkReward.h"
#include "src/ads/house/HousePanelCatalogue.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/shell/LocalizationManager.h"

namespace quorvane::ads {

HouseAdNetwork::HouseAdNetwork() = default;
HouseAdNetwork::~HouseAdNetwork() = default;

void HouseAdNetwork::StartNetwork(core::QrvEngine& engine) {
    m_engine = &engine;
    m_sfxManager = audio::FindSfxManager(&engine);
    if (m_panel) m_panel->SetActive(false);
}

IReward* HouseAdNetwork::AddReward(int order) {
    // The provider's constructor already calls Load on this network. That only queues a request,
    // so its answer cannot arrive before the provider is stored below.
    auto reward = std::make_unique<NetworkReward>(*this, GetWorld()->Routines(), order);
    IReward* provider = reward.get();
    m_providers.push_back(std::move(reward));
    return provider;
}

IInterstitial* HouseAdNetwork::AddInterstitial(int order) {
    auto interstitial = std::make_unique<NetworkInterstitial>(*this, GetWorld()->Routines(), order);
    IInterstitial* provider = interstitial.get();
    m_providers.push_back(std::move(interstitial));
    return provider;
}

void HouseAdNetwork::Load(AdKind kind, std::function<void(const AdLoadResult&)> done) {
    m_pending.push_back({kind, std::move(done)});
}

AdLoadResult HouseAdNetwork::LoadNext(AdKind kind) {
    const HousePanel* panel = m_catalogue ? m_catalogue->After(m_lastTaken[kind]) : nullptr;
    if (!panel) return {false, "the house catalogue has no panel"};
    // The place moves on before the picture is checked, so a panel without a picture fails this
    // load only and the next load tries the one after it.
    m_lastTaken[kind] = panel;
    platform::SpritePtr picture = panel->m_picture.empty() || !platform::Sprites()
                                      ? nullptr
                                      : platform::Sprites()->Load(panel->m_picture);
    if (!picture) return {false, "panel " + panel->m_id + " has no picture"};
    m_loaded[kind] = {panel, std::move(picture)};
    return {true, panel->m_id};
}

void HouseAdNetwork::Show(AdKind kind, AdShowCallbacks callbacks) {
    auto loaded = m_loaded.find(kind);
    // One panel object serves every kind, so a show under way refuses any other. The refused kind
    // keeps its loaded entry here.
    const char* refusal = m_showing                  ? "another house panel is showing"
                          : loaded == m_loaded.end() ? "no house panel is loaded"
                                                     : nullptr;
    if (refusal) {
        if (callbacks.onFailedToOpen) callbacks.onFailedToOpen(refusal);
        return;
    }
    // Present reads the entry through the iterator, so the erase has to follow it.
    Present(loaded->second, kind == AdKind::Rewarded);
    m_loaded.erase(loaded);
    // Stored before onOpened runs, so a callback that calls Show or Close already finds this show
    // in progress.
    m_showing = Showing{kind, std::move(callbacks)};
    if (m_showing->callbacks.onOpened) m_showing->callbacks.onOpened();
}

void HouseAdNetwork::Present(const Loaded& loaded, bool rewarded) {
    if (m_picture) m_picture->sprite = loaded.picture;
    if (m_caption) {
        m_caption->text = m_engine ? locale::Localize(m_engine, loaded.panel->m_captionId, "") : "";
    }
    if (m_rewardBadge) m_rewardBadge->SetActive(rewarded);
    if (m_countdown) {
        m_countdown->Object()->SetActive(rewarded);
        m_countdown->text = std::to_string(static_cast<int>(std::ceil(m_rewardSeconds)));
    }
    // Stays hidden until Advance finds that the waiting time has passed.
    if (m_closeButton) m_closeButton->SetActive(false);
    if (m_panel) m_panel->SetActive(true);
    PlaySound("pop");
}

void HouseAdNetwork::Update(float dt) {
    // Loads asked for during a frame answer on the next one.
    std::vector<Pending> pending = std::move(m_pending);
    m_pending.clear();
    for (Pending& load : pending) load.done(LoadNext(load.kind));
    if (m_showing) Advance(*m_showing, dt);
}

void HouseAdNetwork::Advance(Showing& showing, float dt) {
    // Once closable, the clock stops, which also keeps the reward from being reported again on
    // later frames.
    if (showing.closable) return;
    showing.elapsed += dt;
    const bool rewarded = showing.kind == AdKind::Rewarded;
    const float until = rewarded ? m_rewardSeconds : m_closeDelay;
    if (rewarded && m_countdown) {
        // Rounded up so the text reaches 0 only when the time is over: with 5 seconds to wait and
        // 3.2 elapsed, 1.8 remain and 2 is shown. A long frame that overshoots is held at 0.
        const int left = static_cast<int>(std::ceil(std::max(0.0f, until - showing.elapsed)));
        m_countdown->text = std::to_string(left);
    }
    if (showing.elapsed < until) return;
    showing.closable = true;
    if (m_closeButton) m_closeButton->SetActive(true);
    if (!rewarded) return;
    if (m_countdown) m_countdown->Object()->SetActive(false);
    PlaySound("cling");
    // Comes last because a callback that called Close would reset m_showing and leave `showing`
    // referring to a destroyed object.
    if (showing.callbacks.onEarned) showing.callbacks.onEarned();
}

void HouseAdNetwork::Close() {
    if (!m_showing) return;
    // The callbacks are taken out before the reset destroys them, and the show is cleared before
    // onClosed runs, so that callback may start another show at once.
    AdShowCallbacks callbacks = std::move(m_showing->callbacks);
    m_showing.reset();
    if (m_panel) m_panel->SetActive(false);
    PlaySound("pop");
    if (callbacks.onClosed) callbacks.onClosed();
}

void HouseAdNetwork::PlaySound(const char* name) {
    if (m_sfxManager) m_sfxManager->PlaySound(audio::SfxData(name));
}

POSY_REGISTER_TYPE(HouseAdNetwork)

}  // namespace quorvane::ads
