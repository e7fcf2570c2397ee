#pragma once

#include <vector>

#include "src/pretend/components/CAllignable.h"

namespace quorvane::pretend {

// Children gliding together into the places an arrangement gave them.
class CArrangement {
public:
    virtual ~CArrangement() = default;

    // Advances every child's glide; children already in place are held there.
    void Arrange(float dt) {
        for (CAllignable& unit : m_units) unit.Arrange(dt);
    }
    const std::vector<CAllignable>& Units() const { return m_units; }

protected:
    std::vector<CAllignable> m_units;
};

}  // namespace quorvane::pretend
