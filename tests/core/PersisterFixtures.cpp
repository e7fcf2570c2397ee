/*
 * Loads or creates a FixtureRecord at the path built from m_fileName, and writes it back when
 * asked.
 */
#include "tests/core/PersisterFixtures.h"

#include "src/core/PersisterFile.h"

namespace quorvane::core::test {

void FixturePersister::Init(IDataSerializer& serializer) {
    // SaveNow takes no serializer and dereferences this pointer, so Init has to run first.
    m_serializer = &serializer;
    m_data = LoadOrCreate<FixtureRecord>(serializer, Path(), m_fileName + " data doesnt exist, create new");
}

std::filesystem::path FixturePersister::Path() const {
    return PersisterPath(m_fileName);
}

void SavingFixturePersister::Save(IDataSerializer& serializer) {
    serializer.Save(m_data, Path());
}

void SelfWritingFixturePersister::SaveNow() {
    m_serializer->Save(m_data, Path());
}

POSY_REGISTER_TYPE(SavingFixturePersister)
POSY_REGISTER_TYPE(SelfWritingFixturePersister)

}  // namespace quorvane::core::test
