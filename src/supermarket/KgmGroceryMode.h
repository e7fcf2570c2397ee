#pragma once

#include "src/pretend/PtdObject.h"
#include "src/supermarket/KgmGroceryModeBase.h"
#include "src/supermarket/PostGroceryMode.h"

namespace tumblewick::supermarket {

// A fixed count of goods (or one drawn from a small table), then the scanner or the cashier.
class KgmGroceryMode : public KgmGroceryModeBase {
public:
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        KgmGroceryModeBase::Describe(t);
        t.Field("m_ladyGoodJob", &T::m_ladyGoodJob).Field("m_postGroceryMode", &T::m_postGroceryMode);
    }

    quorvane::pretend::PtdObject* m_ladyGoodJob = nullptr;
    PostGroceryMode m_postGroceryMode = PostGroceryMode::Scanner;

protected:
    // The well-done figure pops up with the last good.
    void OnCarted() override;
    int GetInitialRemainingItem() override { return m_maxItem; }
    std::string GetStartShopSoundId() override;
    std::string GetNextSceneId() override;
};

}  // namespace tumblewick::supermarket
