#pragma once

#include <optional>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"
#include "src/core/Timer.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::posyvale {

class Bubble;
class DivingBGController;

// Bubbles that rise in front of the sea: m_total of them, copied from the template, one more
// shown every 0 to 0.3 s while any is hidden, each carried along by a near background half.
// They run whenever the component is active, whatever the game's state.
class BubbleController : public quorvane::pretend::PtdComponentActive,
                         public quorvane::pretend::IUpdateableComponent {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void OnStartGame() override;
    void UpdateComponent(float dt) override;

    void InitBubbles();
    void StartBubbles();
    void UpdateBubbles(float dt);
    // The first hidden bubble, under a near background half.
    void ShowBubble();
    // The first hidden bubble's index; none when every one is up.
    std::optional<size_t> GetBubbleIndex() const;

    const std::vector<Bubble*>& Bubbles() const { return m_bubbles; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_bgController", &T::m_bgController)
            .Field("m_template", &T::m_template)
            .Field("m_area", &T::m_area)
            .Field("m_total", &T::m_total)
            .Check([](const T& c, platform::DataCheck& check) {
                if (!c.m_template) check.Error("m_template", "needs the bubble it copies");
                if (!c.m_area) check.Error("m_area", "needs the area the bubbles start in");
                if (!c.m_bgController)
                    check.Error("m_bgController", "needs the layers the bubbles drift with");
                if (c.m_total < 1) check.Error("m_total", "must be at least 1");
            });
    }

    DivingBGController* m_bgController = nullptr;
    Bubble* m_template = nullptr;
    platform::RectTransform* m_area = nullptr;
    int m_total = 8;

private:
    // A new wait of 0 to 0.3 s.
    void RestartTimer();

    platform::Random m_rand;
    std::optional<quorvane::core::Timer> m_timer;
    std::vector<Bubble*> m_bubbles;
};

}  // namespace tumblewick::posyvale
