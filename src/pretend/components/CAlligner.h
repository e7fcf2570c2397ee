#pragma once

#include <vector>

#include "platform/core/RectTransform.h"
#include "src/pretend/components/CArrangement.h"

namespace quorvane::pretend {

// Children in a row centred on x = 0, left to right in the order of their x (equal x keep the
// order given), `spacing` apart, each standing on y = 0.
class CAlligner : public CArrangement {
public:
    CAlligner(std::vector<platform::RectTransform*> rTransforms, float time, float spacing);

private:
    static float GetY(const platform::RectTransform& rt);
};

}  // namespace quorvane::pretend
