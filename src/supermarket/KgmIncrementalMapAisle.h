#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/ui/CGestureHandler.h"

namespace tumblewick::supermarket {

class KgmIncrementalMap;

// One lane's sign on the map: a tap asks the map to open the lane.
class KgmIncrementalMapAisle : public platform::Component {
public:
    void InitMapAisle(KgmIncrementalMap& controller);
    void OnTap(platform::Vec2 pos);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_sceneId", &T::m_sceneId).Field("m_aisleId", &T::m_aisleId).Check(&T::CheckLane);
    }

    std::string m_sceneId;
    std::string m_aisleId;

private:
    static void CheckLane(const KgmIncrementalMapAisle& lane, platform::DataCheck& check);

    KgmIncrementalMap* m_controller = nullptr;
    std::unique_ptr<quorvane::ui::CGestureHandler> m_tapHandler;
};

}  // namespace tumblewick::supermarket
