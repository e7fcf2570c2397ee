#pragma once

#include <memory>
#include <vector>

#include "platform/core/RectTransform.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/pretend/components/CArrangement.h"
#include "src/pretend/components/ChildCountWatch.h"

namespace quorvane::pretend {

// A container that keeps its children arranged: whenever their number changes (something was
// stuck into it, attached to it or taken out), every child glides anew from where it is to its
// place, and between changes each is held at its place.
class PtdChildArranger : public PtdComponentBase, public IUpdateableComponent {
public:
    void UpdateComponent(float dt) final;

protected:
    // The arrangement of these children, in sibling order (never empty).
    virtual std::unique_ptr<CArrangement> Arrange(
        const std::vector<platform::RectTransform*>& children) const = 0;

private:
    std::unique_ptr<CArrangement> m_arrangement;
    ChildCountWatch m_childCount;
};

}  // namespace quorvane::pretend
