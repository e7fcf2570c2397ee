#pragma once

#include <optional>

#include "src/pretend/save/SaveObjectData.h"

namespace quorvane::pretend {

// IDataProvider<> marks a component that answers questions about another object's saved
// record; IDataProvider<T> answers with a T, or none when it has nothing to say.
template <class T = void>
class IDataProvider;

template <>
class IDataProvider<void> {
public:
    virtual ~IDataProvider() = default;
};

template <class T>
class IDataProvider : public virtual IDataProvider<> {
public:
    virtual std::optional<T> ProvideData(const SaveObjectData& data) = 0;
};

}  // namespace quorvane::pretend
