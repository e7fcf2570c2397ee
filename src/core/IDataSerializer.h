#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::core {

// Turns described records into files and back. A record type describes its fields
// once (a static Describe); the serializer never needs to know the type itself.
class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    // Replaces the file with the record; false (logged) when it could not be written.
    template <platform::DescribedType T>
    bool Save(const T& data, const std::filesystem::path& path) {
        return SaveRecord(platform::TypeRegistry::Instance().Of<T>(), &data, path);
    }
    // The bytes Save would write, for a file saved later or on another thread: written whole with
    // platform::WriteFileAtomic they make the same file.
    template <platform::DescribedType T>
    std::string Encode(const T& data) {
        return EncodeRecord(platform::TypeRegistry::Instance().Of<T>(), &data);
    }
    // A new T with the file's values; none when there is no file or it cannot be read.
    template <platform::DescribedType T>
    std::optional<T> Load(const std::filesystem::path& path) {
        T data{};
        if (!LoadRecord(platform::TypeRegistry::Instance().Of<T>(), &data, path)) return std::nullopt;
        return data;
    }
    virtual bool Exists(const std::filesystem::path& path) const = 0;
    // A missing file is no error.
    virtual void Delete(const std::filesystem::path& path) = 0;

protected:
    virtual std::string EncodeRecord(const platform::TypeInfo& type, const void* data) = 0;
    virtual bool SaveRecord(const platform::TypeInfo& type, const void* data,
                            const std::filesystem::path& path) = 0;
    virtual bool LoadRecord(const platform::TypeInfo& type, void* data,
                            const std::filesystem::path& path) = 0;
};

}  // namespace quorvane::core
