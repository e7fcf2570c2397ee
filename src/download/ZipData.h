#pragma once

#include <string>
#include <utility>

#include "platform/scene/TypeRegistry.h"

namespace quorvane::zipdownloader {

// One asset pack: its name, where it is fetched from and its version. In the
// configuration the version is the one the game wants (-1: not offered); in the
// saved file it is the one last unpacked (0: never).
struct ZipData {
    std::string m_zipName;
    std::string m_url;
    int m_version = 0;

    ZipData() = default;
    ZipData(std::string name, std::string url) : m_zipName(std::move(name)), m_url(std::move(url)) {}

    bool operator==(const ZipData&) const = default;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_zipName", &T::m_zipName).Field("m_url", &T::m_url).Field("m_version", &T::m_version);
    }
};

// Why a download failed, in the terms the first scene tells a parent: the network (and
// whatever else is no fault of the pack or the disk), a full disk, or a damaged pack.
enum class ZipFailure { None = 0, Connection = 1, NoSpace = 2, Damaged = 3 };

// What a finished transfer hands to its callbacks.
struct ZipDownloadData {
    ZipData m_zipData;
    std::string m_reason;  // "success!" or what went wrong
    std::string m_time;    // seconds since the transfer started
    ZipFailure m_failure = ZipFailure::None;
};

enum class ZipVersionStatus { DOWNLOAD_NEEDED = 0, DOWNLOAD_NOT_NEEDED = 1, UNREGISTERED_ZIP = 2 };

}  // namespace quorvane::zipdownloader
