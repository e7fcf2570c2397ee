#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/services/DataFolder.h"
#include "platform/services/Log.h"
#include "src/core/JsonDataSerializer.h"
#include "support/FuzzCheck.h"
#include "support/FuzzFolder.h"

namespace fuzz {

// The input is a dress-up file (a roster or the cars) as its persister finds it at start. Its
// looks are pairs of lists whose longer tail is dropped, so the record need not say all the
// file says; what holds instead: an unreadable file is set aside byte for byte, whatever loads
// passes `sound`, the persister writes what it keeps, and that loads again without a word.
template <class Persister, class Sound>
int FuzzLookFile(const std::uint8_t* data, std::size_t size, Sound sound) {
    static const bool folderChosen = platform::UsePersistentDataPath(FuzzFolder::Instance().Path());
    Require(folderChosen, "the scratch folder is the data folder");
    FuzzFolder::Instance().Clear();
    const std::string_view input = AsText(data, size);
    const auto file = Persister::GetPath();
    auto aside = file;
    aside += ".bad";
    WriteBytes(file, input);
    quorvane::core::JsonDataSerializer serializer;
    {
        const platform::ScopedLogCapture quiet;
        Persister first;
        first.Init(serializer);
        if (const auto setAside = ReadBytes(aside)) {
            Require(*setAside == input, "the unreadable file is set aside byte for byte");
        }
        sound(first);
        first.Save(serializer);
    }
    const auto saved = ReadBytes(file);
    const platform::ScopedLogCapture log;
    Persister second;
    second.Init(serializer);
    Require(log.Lines().empty(), "a saved file loads again without a word");
    second.Save(serializer);
    Require(ReadBytes(file) == saved, "a saved file loads again as the same record");
    return 0;
}

}  // namespace fuzz
