#pragma once

#include <string>
#include <vector>

#include "src/tween/CTweenBase.h"
#include "src/tween/TweenSteps.h"

namespace quorvane::tween {

// A tween kind played from a list of step records. The first step starts at the element's
// values when Play runs, each further one where the one before ends; a By step ends at its
// start plus its value, a To step at its value.
template <class T, class Record>
class CTweenSteps : public CTweenBase<T> {
public:
    CTweenSteps(std::string id, TargetType type, platform::SceneObject& object, std::vector<Record> data,
                LoopData loop = {})
        : CTweenBase<T>(std::move(id), type, object, loop), m_data(std::move(data)) {}
    // Named after the object.
    CTweenSteps(TargetType type, platform::SceneObject& object, std::vector<Record> data, LoopData loop = {})
        : CTweenSteps(object.Name(), type, object, std::move(data), loop) {}

    void Play() override {
        std::vector<TweenLerpData> steps;
        steps.reserve(m_data.size());
        TweenValues start = this->m_tween.GetValues();
        for (const Record& record : m_data) {
            start = StepStart(start);
            TweenValues end = StepValue(record);
            if (record.m_tween.m_tweenType == TweenType::By) {
                for (std::size_t i = 0; i < end.Size(); ++i) end[i] += start[i];
            }
            steps.emplace_back(start, end, record.m_tween);
            start = end;
        }
        this->m_tween.Play(std::move(steps), this->m_loop);
    }

protected:
    // Where a step starts, given where the one before it ended (or the element's values).
    virtual TweenValues StepStart(TweenValues previousEnd) const { return previousEnd; }

    std::vector<Record> m_data;
};

}  // namespace quorvane::tween
