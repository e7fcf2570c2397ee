#pragma once

#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// A component that copies something of another element onto its own every frame, switched on
// or off alike: the copy is what it is for. It has no events of its own.
class PtdFollower : public PtdComponentActive, public IUpdateableComponent {
public:
    // Activators are heard and remembered; nothing else.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override {
        PtdComponentActive::OnReceiveEvent(ev, scope);
        return false;
    }
    void UpdateComponent(float) final { Follow(); }

protected:
    virtual void Follow() = 0;
};

}  // namespace quorvane::pretend
