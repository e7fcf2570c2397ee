#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/IDataProvider.h"
#include "src/pretend/save/SaveObjectData.h"

namespace quorvane::pretend {

class IComponent;
class IComponentController;
class PtdObject;
class PtdParticleController;

// The pretend game controller as components see it.
class IGameController {
public:
    virtual ~IGameController() = default;

    // The parent under which dragged objects travel.
    virtual platform::RectTransform* MainRoot() const = 0;
    virtual void RetainComponent(IComponent& comp) = 0;
    // Tells every other component controller that `processor` has handled comp.
    virtual void OnComponentProcessed(IComponentController& processor, IComponent& comp) = 0;
    virtual void BeginComponentInteraction(PtdObject& obj) = 0;
    virtual void ProcessComponentInteraction(PtdObject& obj) = 0;
    // Delivers at once to every object of the scene; nested sends are delivered completely first.
    virtual void BroadcastEvent(PtdObject& obj, const BaseSenderEv& ev) = 0;
    // Saves, then leaves for the scene at the end of the frame.
    virtual void ToScene(const std::string& sceneId) = 0;
    // The registered object with exactly this id (letter case counts); none when there is none.
    virtual PtdObject* GetObjectById(std::string_view id) const = 0;
    // The scene's shared particle emitters.
    virtual const std::vector<PtdParticleController*>& GetGameParticles() const = 0;
    // The id of the scene's record in the saved data: the scene's name in lower case.
    virtual const std::string& ScreenId() const = 0;

    // The first answer, in registration order, of the data providers that provide a T;
    // none when none of them answers.
    template <class T>
    std::optional<T> GetProviderData(const SaveObjectData& componentData) const {
        std::optional<T> answer;
        VisitDataProviders([&](IDataProvider<>& provider) {
            if (auto* typed = dynamic_cast<IDataProvider<T>*>(&provider))
                answer = typed->ProvideData(componentData);
            return !answer.has_value();
        });
        return answer;
    }

protected:
    // Hands each live data provider, in registration order, to `visit` until it answers false.
    virtual void VisitDataProviders(const std::function<bool(IDataProvider<>&)>& visit) const = 0;
};

}  // namespace quorvane::pretend
