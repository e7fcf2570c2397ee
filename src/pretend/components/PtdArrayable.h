#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/ui/Image.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/ArrayImageData.h"
#include "src/pretend/events/ArrayableEv.h"
#include "src/pretend/events/SelectArrayEv.h"

namespace quorvane::pretend {

// Shows one picture of a two-level catalogue: events choose the key (a received event id, or
// the selection of a stepping list) and the value, and the image shows the key's picture of
// that value. Key, value and the list that chose the key are saved ("array_key", "array_value",
// "select_key" + id). A key or value the catalogue lacks still becomes the current one but
// leaves the picture as it is.
class PtdArrayable : public PtdComponentActive {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // The image's alpha and scale of the start come back; key, value and picture stay.
    void Reinit() override;
    void OnLoaded() override;

    const std::string& Key() const { return m_key; }
    const std::string& Value() const { return m_value; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_keyEvs", &T::m_keyEvs)
            .Field("m_valueEvs", &T::m_valueEvs)
            .Field("m_selectKeyEvs", &T::m_selectKeyEvs)
            .Field("m_target", &T::m_target)
            .Field("m_keyData", &T::m_keyData)
            .Field("m_maxSize", &T::m_maxSize)
            .Field("m_defaultKeyId", &T::m_defaultKeyId)
            .Field("m_defaultValueId", &T::m_defaultValueId)
            .Field("m_onAppearAlpha", &T::m_onAppearAlpha)
            .Check([](const PtdArrayable& c, platform::DataCheck& check) { c.CheckCatalogue(check); });
    }

    std::vector<ArrayableEv> m_keyEvs;
    std::vector<ArrayableEv> m_valueEvs;
    std::vector<SelectArrayEv> m_selectKeyEvs;
    platform::Image* m_target = nullptr;
    std::vector<ArrayImageData> m_keyData;
    float m_maxSize = 0.0f;  // above 0: a shown picture takes its own size, limited to this
    std::string m_defaultKeyId;
    std::string m_defaultValueId;
    float m_onAppearAlpha = 1.0f;

private:
    void CheckCatalogue(platform::DataCheck& check) const;
    // The catalogue's picture of the current key and value; none when it has none.
    const platform::SpritePtr* FindSprite() const;
    // At init only the picture changes; later also its size and alpha.
    void Render(bool isInit);
    void SetKey(const std::string& key);
    void Save(std::string_view key, std::string value);
    std::string KeyOf(std::string_view saveKey) const;

    std::string m_key;
    std::string m_value;
    platform::Vec3 m_originScale{1.0f, 1.0f, 1.0f};
    float m_originAlpha = 1.0f;
};

}  // namespace quorvane::pretend
