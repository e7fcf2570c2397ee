#pragma once

#include <string>

#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::posyvale {
class TmbwkPtdSystem;
}

namespace quorvane::pretend {

// The scene's music, chosen when the scene starts: the music stops first when
// m_stopAllBGMOnStart, then with m_changeOnStart the track plays by name or by its index in the
// product system's custom list. It hears no events.
class PtdChangeBGM : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_changeOnStart", &T::m_changeOnStart)
            .Field("m_stopAllBGMOnStart", &T::m_stopAllBGMOnStart)
            .Field("m_useIndexInsteadOfName", &T::m_useIndexInsteadOfName)
            .Field("m_bgmToPlay", &T::m_bgmToPlay)
            .Field("m_bgmToPlayIndex", &T::m_bgmToPlayIndex)
            .Check([](const PtdChangeBGM& c, platform::DataCheck& check) {
                if (c.m_changeOnStart && !c.m_useIndexInsteadOfName && !check.HasSound(c.m_bgmToPlay))
                    check.Error("m_bgmToPlay", "\"" + c.m_bgmToPlay + "\" is not a sound of the content");
            });
    }

    bool m_changeOnStart = false;
    bool m_stopAllBGMOnStart = false;
    bool m_useIndexInsteadOfName = false;
    std::string m_bgmToPlay;
    int m_bgmToPlayIndex = 0;

private:
    void PlayBGM();

    tumblewick::posyvale::TmbwkPtdSystem* m_ptdSystem = nullptr;
};

}  // namespace quorvane::pretend
