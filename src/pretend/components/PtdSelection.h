#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "src/pretend/components/PtdSelectionBase.h"

namespace quorvane::pretend {

// A selection strip of images: the copies of the template image are named after it with their
// index ("Picture1"), and a tap sends the picked sprite's name ("cat").
class PtdSelection : public PtdSelectionBase {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdSelectionBase::Describe(t);
        t.Field("m_reference", &T::m_reference).Check([](const PtdSelection& c, platform::DataCheck& check) {
            if (!c.m_reference) {
                check.Error("m_reference", "needs the template image of the pictures");
            } else if (c.m_reference->Object()->Parent() != c.Object()) {
                check.Error("m_reference", "\"" + c.m_reference->Object()->Path() +
                                               "\" is not a child of the strip \"" + c.Object()->Path() +
                                               "\"");
            }
        });
    }

    platform::Image* m_reference = nullptr;

protected:
    platform::SceneObject* Template() const override;
    platform::Image* PictureImage(platform::SceneObject& item) const override;
    void NameItem(platform::SceneObject& item, size_t index, const std::string& spriteName) const override;
    std::string SelectedId(const platform::SceneObject& item, const std::string& spriteName) const override;
};

}  // namespace quorvane::pretend
