#pragma once

#include "src/supermarket/KgmGroceryModeBase.h"

namespace tumblewick::supermarket {

// One lane of the lane map: up to 5 goods (less what this lane has carted already), back to the
// map, or on to the cashier once the map's cart holds 15.
class KgmIncrementalMode : public KgmGroceryModeBase {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        KgmGroceryModeBase::Describe(t);
    }

protected:
    void OnCarted() override;
    int GetInitialRemainingItem() override;
    std::string GetStartShopSoundId() override;
    std::string GetNextSceneId() override;

private:
    bool IsMapFull() const;
};

}  // namespace tumblewick::supermarket
