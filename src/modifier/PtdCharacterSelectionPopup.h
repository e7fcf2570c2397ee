#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"

namespace tumblewick::modifier {

class PtdCharacterSelection;

// A roster popup: the delete confirmation (which borrows the slot's icon as its thumbnail)
// or the roster-full notice. Its own object is shown and hidden.
class PtdCharacterSelectionPopup : public platform::Component {
public:
    void InitCharacterSelectionPopup(PtdCharacterSelection* selection);
    // The roster-full popup and its close button.
    void ToggleShow();
    void Show(int index, platform::SceneObject* icon);
    // The borrowed icon goes back to its slot.
    void Hide(bool withSound);
    void Yes();
    void No();

    bool IsShowing() const { return _isShowing; }
    int TempIndex() const { return _tempIndex; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("thumbnailParent", &T::thumbnailParent)
            .Field("onShowPopupSfx", &T::onShowPopupSfx)
            .Field("onHidePopupSfx", &T::onHidePopupSfx)
            .Field("onSelectButtonSfx", &T::onSelectButtonSfx)
            .Method("ToggleShow", &T::ToggleShow)
            .Method("Yes", &T::Yes)
            .Method("No", &T::No);
    }

    platform::RectTransform* thumbnailParent = nullptr;
    std::string onShowPopupSfx;
    std::string onHidePopupSfx;
    std::string onSelectButtonSfx;

private:
    void Play(const std::string& clip) const;

    PtdCharacterSelection* _selection = nullptr;
    bool _isShowing = false;
    int _tempIndex = -1;
    platform::SceneObject* _tempIcon = nullptr;
};

}  // namespace tumblewick::modifier
