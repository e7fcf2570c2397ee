/*
 * Reads the stored document back at start and replaces it whole when told to. Without text that
 * parses, it starts from an empty document, written at once. Store changes what Stored() returns
 * only after the write succeeded, so memory does not run ahead of the disk.
 */
#include "src/crosspromo/CrossPromoPersister.h"

#include <system_error>

#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/PersisterFile.h"
#include "src/crosspromo/CrossPromoDocument.h"

namespace quorvane::crosspromo {

void CrossPromoPersister::Init(core::IDataSerializer&) {
    const std::filesystem::path path = core::PersisterPath(FileName);
    std::optional<std::string> text = platform::Exists(path) ? platform::ReadFileText(path) : std::nullopt;
    if (!text) {
        platform::LogInfo("cross promo data doesnt exist, create new");
        Store({});
        return;
    }
    std::string error;
    if (std::optional<CrossPromoData> stored = ParseCrossPromoDocument(*text, FileName, error)) {
        m_storedData = std::move(*stored);
        return;
    }
    // The rename comes before Store({}), which writes to the same path and would replace the
    // unparsed text.
    std::filesystem::path aside = path;
    aside += ".bad";
    std::error_code failed;
    std::filesystem::rename(path, aside, failed);
    platform::LogError(error + "; it is kept as " + aside.filename().string() + " and an empty one used");
    Store({});
}

bool CrossPromoPersister::Store(const CrossPromoData& data) {
    if (!platform::WriteFileAtomic(core::PersisterPath(FileName), WriteCrossPromoDocument(data))) {
        platform::LogError("cross promo : " + std::string(FileName) +
                           " cannot be written; the stored document stays");
        return false;
    }
    m_storedData = data;
    return true;
}

// A true answer also records `now` and so starts a new interval: with 600 and a last time of 1000,
// 1599 is refused, while 1600 passes and becomes the last time.
bool CrossPromoPersister::IsIntervalValid(int interval, std::int64_t now) {
    if (now - m_lastTimeLoad < interval) return false;
    m_lastTimeLoad = now;
    return true;
}

POSY_REGISTER_TYPE(CrossPromoPersister)

}  // namespace quorvane::crosspromo
