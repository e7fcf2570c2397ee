// "charactersData.txt", the roster of dressed-up characters, as its persister loads and mends it.
#include "src/modifier/PtdCharacterModPersister.h"
#include "support/LookFileTarget.h"

// Hands the input to FuzzLookFile, which runs the lambda once, between the first load and the
// save, so these checks judge the roster in memory, not the bytes on disk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tumblewick::modifier::PtdCharacterModPersister;
    return fuzz::FuzzLookFile<PtdCharacterModPersister>(
        data, size, [](const PtdCharacterModPersister& roster) {
            fuzz::Require(roster.TotalSavedCharacter() >= 1, "the roster always holds a character");
            // With one character only index 0 passes; a stale index of 1 aborts the run.
            fuzz::Require(
                roster.ActiveCharIndex() >= 0 && roster.ActiveCharIndex() < roster.TotalSavedCharacter(),
                "the active index points at a character");
            for (const auto& model : roster.AllCharacterData()) {
                // IconCount itself is already out of range.
                fuzz::Require(model.icon >= 0 && model.icon < PtdCharacterModPersister::IconCount,
                              "every icon exists");
            }
        });
}
