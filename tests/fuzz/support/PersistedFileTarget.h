#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/scene/RecordCodec.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "src/core/JsonDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "support/FuzzCheck.h"
#include "support/FuzzFolder.h"
#include "support/RecordAgreement.h"

namespace fuzz {

template <platform::DescribedType Record>
platform::Json Written(const Record& record) {
    return platform::RecordCodec::Write(platform::TypeRegistry::Instance().Of<Record>(), &record);
}

inline std::size_t ErrorCount(const platform::ScopedLogCapture& log) {
    std::size_t errors = 0;
    for (const platform::LogLine& line : log.Lines()) errors += line.level == platform::LogLevel::Error;
    return errors;
}

// The input is the persisted file `fileName` as the game finds it at start. Loading it the way
// every persister does ends in one of two ways: the file is set aside whole as NAME.bad with one
// error line naming it and a fresh record takes its place, or the record holds what the file
// says and the file is left alone. Either way the game saves what it loaded, and the next
// start loads exactly that, without a word.
template <platform::DescribedType Record>
int FuzzPersistedFile(const std::uint8_t* data, std::size_t size, std::string_view fileName) {
    static const bool folderChosen = platform::UsePersistentDataPath(FuzzFolder::Instance().Path());
    Require(folderChosen, "the scratch folder is the data folder");
    FuzzFolder::Instance().Clear();
    const std::string_view input = AsText(data, size);
    const std::filesystem::path file = quorvane::core::PersisterPath(fileName);
    std::filesystem::path aside = file;
    aside += ".bad";
    WriteBytes(file, input);
    const platform::Json fresh = Written(Record{});
    quorvane::core::JsonDataSerializer serializer;

    Record first;
    {
        const platform::ScopedLogCapture log;
        first = quorvane::core::LoadOrCreate<Record>(serializer, file, "no file");
        if (ReadBytes(aside)) {
            Require(ReadBytes(aside) == input, "the unreadable file is set aside byte for byte");
            Require(ErrorCount(log) == 1 && log.Contains(platform::LogLevel::Error, file.string()),
                    "setting a file aside is one error line that names it");
            Require(Written(first) == fresh, "a set-aside file is replaced by a fresh record");
            Require(ReadBytes(file) == fresh.dump(), "the fresh record is written at once");
        } else {
            Require(ErrorCount(log) == 0, "a file that loads logs no error");
            Require(ReadBytes(file) == input, "a file that loads is left as it was");
            const platform::Json given = platform::Json::parse(input, nullptr, false);
            Require(!given.is_discarded(), "only JSON loads");
            const std::string disagreement =
                Disagreement(given, Written(first), &fresh, std::string(fileName));
            if (!disagreement.empty()) Fail("the record holds what the file says: " + disagreement);
        }
    }

    Require(serializer.Save(first, file), "the loaded record can be saved");
    const platform::ScopedLogCapture log;
    const Record second = quorvane::core::LoadOrCreate<Record>(serializer, file, "no file");
    Require(log.Lines().empty(), "a saved record loads again without a word");
    Require(Written(second) == Written(first), "a saved record loads again as the same record");
    return 0;
}

}  // namespace fuzz

// One line defines the fuzz target of a persisted file: its record type and its file name.
#define POSY_FUZZ_PERSISTED_FILE(Record, fileName)                                      \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return ::fuzz::FuzzPersistedFile<Record>(data, size, fileName);                 \
    }
