/*
 * Collects the persisters in InitSystem and hands them all one serializer for loading, saving and
 * resetting; until then the list is empty and SaveAll and ResetPersisters do nothing.
 */
#include "src/core/GamePersisters.h"

#include "src/core/JsonDataSerializer.h"

namespace quorvane::core {

GamePersisters::GamePersisters() : m_serializer(std::make_unique<JsonDataSerializer>()) {}

void GamePersisters::InitSystem() {
    m_persisters = Object()->GetComponentsInChildren<IPersister<>>(true);
    for (IPersister<>* persister : m_persisters) persister->Init(*m_serializer);
    // A second pass, so a persister can rely on the others having been through Init.
    for (IPersister<>* persister : m_persisters) persister->StartPersister(*this);
}

void GamePersisters::SaveAll() {
    for (IPersister<>* persister : m_persisters) persister->Save(*m_serializer);
}

void GamePersisters::ResetPersisters() {
    for (IPersister<>* persister : m_persisters) persister->Reset(*m_serializer);
}

POSY_REGISTER_TYPE(GamePersisters)

}  // namespace quorvane::core
