#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/ads/IAdNetwork.h"

namespace quorvane::audio {
class SfxManager;
}
namespace quorvane::core {
class QrvEngine;
}

namespace quorvane::ads {

class HousePanelCatalogue;
struct HousePanel;
class IInterstitial;
class IReward;
class NetworkAd;

// The game's own advertisement network: its panels come from the catalogue and show on an
// overlay canvas above the scene and below the grown-ups' gate, which survives scene changes.
// A load takes one frame and takes the next panel of the list. A rewarded panel counts down
// before the reward is earned and its close button appears; the others can be closed after a
// short delay. The panels collect nothing.
class HouseAdNetwork : public platform::Component, public IAdNetwork {
public:
    HouseAdNetwork();
    ~HouseAdNetwork() override;

    // Finds the sounds and the language tables of the engine.
    void StartNetwork(core::QrvEngine& engine);
    // A rewarded provider of this network, owned by it, with its show order.
    IReward* AddReward(int order);
    IInterstitial* AddInterstitial(int order);

    void Load(AdKind kind, std::function<void(const AdLoadResult&)> done) override;
    void Show(AdKind kind, AdShowCallbacks callbacks) override;
    void Update(float dt) override;
    // Bound to the close button; before a reward is earned it is forfeited.
    void Close();
    bool IsShowing() const { return m_showing.has_value(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_catalogue", &T::m_catalogue)
            .Field("m_panel", &T::m_panel)
            .Field("m_picture", &T::m_picture)
            .Field("m_caption", &T::m_caption)
            .Field("m_countdown", &T::m_countdown)
            .Field("m_rewardBadge", &T::m_rewardBadge)
            .Field("m_closeButton", &T::m_closeButton)
            .Field("m_rewardSeconds", &T::m_rewardSeconds)
            .Field("m_closeDelay", &T::m_closeDelay)
            .Method("Close", &T::Close);
    }

    HousePanelCatalogue* m_catalogue = nullptr;
    platform::SceneObject* m_panel = nullptr;  // the shade and the panel, shown while one plays
    platform::Image* m_picture = nullptr;
    platform::Text* m_caption = nullptr;
    platform::Text* m_countdown = nullptr;           // the seconds left of a rewarded panel
    platform::SceneObject* m_rewardBadge = nullptr;  // marks a rewarded panel
    platform::SceneObject* m_closeButton = nullptr;
    float m_rewardSeconds = 5.0f;
    float m_closeDelay = 2.0f;

private:
    struct Loaded {
        const HousePanel* panel = nullptr;
        platform::SpritePtr picture;
    };
    struct Pending {
        AdKind kind;
        std::function<void(const AdLoadResult&)> done;
    };
    struct Showing {
        AdKind kind;
        AdShowCallbacks callbacks;
        float elapsed = 0.0f;
        bool closable = false;
    };

    AdLoadResult LoadNext(AdKind kind);
    void Present(const Loaded& loaded, bool rewarded);
    void Advance(Showing& showing, float dt);
    void PlaySound(const char* name);

    std::vector<std::unique_ptr<NetworkAd>> m_providers;
    std::vector<Pending> m_pending;
    std::map<AdKind, const HousePanel*> m_lastTaken;
    std::map<AdKind, Loaded> m_loaded;
    std::optional<Showing> m_showing;
    core::QrvEngine* m_engine = nullptr;
    audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace quorvane::ads
