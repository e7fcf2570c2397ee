#pragma once

namespace quorvane::pretend {

struct ImageManagementConstants {
    // Pictures are read from files in the persistent data folder, where the packs are unpacked.
    static constexpr bool LoadFromDownloadFolder = true;
};

}  // namespace quorvane::pretend
