/*
 * Declares the container kind of selection strip together with the data check for its template.
 * The four protected overrides give the base class what differs for containers, while m_reference
 * is the one field added to the description of the base.
 */
#pragma once

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "src/pretend/components/PtdSelectionBase.h"

namespace quorvane::pretend {

// A selection strip of containers (a magnet, a card) whose first child shows the picture: each
// container is renamed to its sprite's name, and a tap sends the picked container's name.
class PtdSelectionWithContainer : public PtdSelectionBase {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdSelectionBase::Describe(t);
        t.Field("m_reference", &T::m_reference)
            .Check([](const PtdSelectionWithContainer& c, platform::DataCheck& check) {
                // The tests go from the outside in, and each relies on those before it: the parent
                // is read only from a template that is set, and Child(0) only when there is at
                // least one child.
                if (!c.m_reference) {
                    check.Error("m_reference", "needs the template container of the pictures");
                } else if (c.m_reference->Parent() != c.Object()) {
                    check.Error("m_reference", "\"" + c.m_reference->Path() +
                                                   "\" is not a child of the strip \"" + c.Object()->Path() +
                                                   "\"");
                } else if (c.m_reference->ChildCount() == 0 ||
                           !c.m_reference->Child(0)->GetComponent<platform::Image>()) {
                    // The same condition as in PictureImage, so a template that passes gives a
                    // non-null image there.
                    check.Error("m_reference",
                                "\"" + c.m_reference->Path() +
                                    "\" needs a first child with an Image to show the picture");
                }
            });
    }

    // The scene object that Template() returns; it has to be a direct child of the strip.
    platform::SceneObject* m_reference = nullptr;

protected:
    platform::SceneObject* Template() const override { return m_reference; }
    platform::Image* PictureImage(platform::SceneObject& item) const override;
    void NameItem(platform::SceneObject& item, size_t index, const std::string& spriteName) const override;
    std::string SelectedId(const platform::SceneObject& item, const std::string& spriteName) const override;
};

}  // namespace quorvane::pretend
