/*
 * Describes a scene change with its sounds, and checks the data so that a scene id absent from the
 * build list is reported as an error.
 */
#pragma once

#include <string>
#include <vector>

#include "src/audio/SfxData.h"
#include "src/pretend/BaseReceiverEv.h"

namespace quorvane::pretend {

// Plays the sounds, then changes to the scene m_sceneId.
struct NavigatorSceneEv : BaseReceiverEv {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        BaseReceiverEv::Describe(t);
        t.Field("m_sceneId", &T::m_sceneId)
            .Field("m_sfxs", &T::m_sfxs)
            .Check([](const NavigatorSceneEv& ev, platform::DataCheck& check) {
                // With no content to look in, the id goes unchecked; an empty id is looked up like
                // any other.
                if (check.Content() && !check.Content()->HasScene(ev.m_sceneId)) {
                    check.Error("m_sceneId", "\"" + ev.m_sceneId + "\" is not in the build list");
                }
            });
    }

    std::string m_sceneId;
    std::vector<audio::SfxData> m_sfxs;
};

}  // namespace quorvane::pretend
