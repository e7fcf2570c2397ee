#pragma once

namespace quorvane::core {

class GamePersisters;
class IDataSerializer;

// IPersister<> is a persister of one file; IPersister<T> also names the record
// type it keeps. Persisters are components under the GamePersisters object.
template <class T = void>
class IPersister;

template <>
class IPersister<void> {
public:
    virtual ~IPersister() = default;
    // Writes the kept record to the persister's file.
    virtual void Save(IDataSerializer& serializer) = 0;
    virtual void Reset(IDataSerializer& serializer) = 0;
    // Loads the record, or creates a fresh one and writes it at once.
    virtual void Init(IDataSerializer& serializer) = 0;
    // After every persister was initialised.
    virtual void StartPersister(GamePersisters& persisters) = 0;
};

template <class T>
class IPersister : public IPersister<> {
public:
    using Record = T;
};

}  // namespace quorvane::core
