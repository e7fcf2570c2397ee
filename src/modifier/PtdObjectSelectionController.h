#pragma once

#include <string>
#include <vector>

#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::modifier {

class PtdObjectModPersister;
class PtdObjectSelection;
class PtdObjectsModifierController;

// The showroom's picker: tapping an object makes it the active one of its group, and every
// object re-tints to show which one that is.
class PtdObjectSelectionController : public quorvane::pretend::PtdComponentActive {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void SelectObject(const std::string& objectId);
    void CheckAllActive();

    std::string ActiveObjectID() const;
    PtdObjectsModifierController* Controller() const { return _controller; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("objectKey", &T::objectKey).Field("onSelectObjectSfx", &T::onSelectObjectSfx);
    }

    std::string objectKey;
    std::string onSelectObjectSfx;

private:
    std::vector<PtdObjectSelection*> _selections;
    PtdObjectModPersister* _persister = nullptr;
    PtdObjectsModifierController* _controller = nullptr;
};

}  // namespace tumblewick::modifier
