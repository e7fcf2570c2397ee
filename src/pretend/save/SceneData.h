#pragma once

#include <string>
#include <vector>

#include "src/pretend/save/SaveObjectData.h"

namespace quorvane::pretend {

// The saved objects of one scene, as of its last save; the id is the scene's name in lower case.
struct SceneData {
    SceneData() = default;
    explicit SceneData(std::string sceneId) : m_sceneId(std::move(sceneId)) {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_sceneId", &T::m_sceneId).Field("m_saveables", &T::m_saveables);
    }

    std::string m_sceneId;
    std::vector<SaveObjectData> m_saveables;
};

}  // namespace quorvane::pretend
