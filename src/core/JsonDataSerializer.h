#pragma once

#include "src/core/IDataSerializer.h"

namespace quorvane::core {

// Records as compact JSON objects: keys in declaration order, no white space,
// UTF-8 without a byte-order mark. Reading leaves missing keys at the record's
// defaults and ignores unknown ones. Files are replaced atomically, so a crash
// mid-save leaves the previous file whole. A file that exists but cannot be read
// is moved aside as NAME.bad and reported as missing, so play goes on afresh.
class JsonDataSerializer : public IDataSerializer {
public:
    bool Exists(const std::filesystem::path& path) const override;
    void Delete(const std::filesystem::path& path) override;

protected:
    std::string EncodeRecord(const platform::TypeInfo& type, const void* data) override;
    bool SaveRecord(const platform::TypeInfo& type, const void* data,
                    const std::filesystem::path& path) override;
    bool LoadRecord(const platform::TypeInfo& type, void* data, const std::filesystem::path& path) override;
};

}  // namespace quorvane::core
