#pragma once

#include "platform/services/DataFolder.h"
#include "support/ScratchFolder.h"

namespace quorvane::core::test {

// A fresh folder that is the persistent data folder for the scope.
class TempDataFolder : public platform::test::ScratchFolder {
public:
    TempDataFolder() { platform::UsePersistentDataPath(Path()); }
    ~TempDataFolder() { platform::UsePersistentDataPath({}); }
};

}  // namespace quorvane::core::test
