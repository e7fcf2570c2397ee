#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/CloneableEv.h"

namespace quorvane::pretend {

// A fixed number of copies of a template image, made at init: each clone event shows the next
// hidden copy, in front, with the picture the event id names (from the first of the sprite folders
// that has a picture of that name); each undo event hides the latest one shown. Copy i sits
// m_cloneStep times i from the template, so a row of copies can be laid out. Nothing is saved.
class PtdCloneable : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Clone entries first; when none matches, every matching undo entry hides one copy.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_reference", &T::m_reference)
            .Field("m_cloneArea", &T::m_cloneArea)
            .Field("m_spriteFolders", &T::m_spriteFolders)
            .Field("m_maxCount", &T::m_maxCount)
            .Field("m_cloneStep", &T::m_cloneStep)
            .Field("m_cloneEvs", &T::m_cloneEvs)
            .Field("m_undoEvs", &T::m_undoEvs)
            .Field("m_hasClonedEv", &T::m_hasClonedEv)
            .Field("m_clonedEv", &T::m_clonedEv)
            .Field("m_hasUndoneEv", &T::m_hasUndoneEv)
            .Field("m_undoneEv", &T::m_undoneEv)
            .Check([](const T& c, platform::DataCheck& check) {
                if (c.m_maxCount < 1) check.Error("m_maxCount", "must be at least 1");
                if (!c.m_reference) check.Error("m_reference", "needs an image to copy");
            });
    }

    platform::Image* m_reference = nullptr;
    platform::RectTransform* m_cloneArea = nullptr;
    std::vector<std::string> m_spriteFolders;
    int m_maxCount = 0;
    platform::Vec2 m_cloneStep;  // where each copy sits from the one before; all on the template by default
    std::vector<CloneableEv> m_cloneEvs;
    std::vector<BaseReceiverEv> m_undoEvs;
    bool m_hasClonedEv = false;
    BaseSenderEv m_clonedEv;
    bool m_hasUndoneEv = false;
    BaseSenderEv m_undoneEv;

private:
    void LoadSprites();
    void Clone(const CloneableEv& entry, const std::string& spriteName);
    void Undo();

    // By the picture's own name, and the folder it came from.
    struct FoundSprite {
        platform::SpritePtr sprite;
        std::string folder;
    };
    std::map<std::string, FoundSprite, std::less<>> m_sprites;
    std::vector<platform::Image*> m_items;
    std::vector<platform::Image*> m_released;
};

}  // namespace quorvane::pretend
