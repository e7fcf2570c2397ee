/*
 * Gathers frame and load times per scene in memory and turns them into a table at the end. Both
 * Add methods reach their scene through At, which also notes new names in order_, since the map
 * sorts by name. Percentiles are worked out only in Write.
 */
#include "app/FrameReport.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/services/Log.h"

namespace posyvale {

namespace {

// Takes a copy, as nth_element reorders it. The index is rounded down: for 200 values, 0.99 * 199
// = 197.01 picks index 197.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds * 1000.0);
    return text;
}

double PeakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

}  // namespace

FrameReport::Scene& FrameReport::At(const std::string& scene) {
    auto [it, added] = scenes_.try_emplace(scene);
    if (added) order_.push_back(scene);
    return it->second;
}

void FrameReport::AddFrame(const std::string& scene, double seconds, long frame) {
    Scene& s = At(scene);
    // The first frame sets the worst whatever it took, so worstAt is a real frame number; a tie
    // keeps the earlier frame.
    if (s.frames.empty() || seconds > s.worst) {
        s.worst = seconds;
        s.worstAt = frame;
    }
    s.frames.push_back(seconds);
}

void FrameReport::AddLoad(const std::string& scene, double seconds) {
    Scene& s = At(scene);
    s.worstLoad = std::max(s.worstLoad, seconds);
    ++s.loads;
}

bool FrameReport::Write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << "scene\tframes\tmedian_ms\tp99_ms\tworst_ms\tworst_frame\tloads\tworst_load_ms\n";
    for (const std::string& name : order_) {
        const Scene& s = scenes_.at(name);
        out << name << '\t' << s.frames.size() << '\t' << Ms(Percentile(s.frames, 0.5)) << '\t'
            << Ms(Percentile(s.frames, 0.99)) << '\t' << Ms(s.worst) << '\t' << s.worstAt << '\t' << s.loads
            << '\t' << Ms(s.worstLoad) << '\n';
    }
    char peak[32];
    std::snprintf(peak, sizeof peak, "%.1f", PeakMegabytes());
    out << "peak_memory_mb\t" << peak << '\n';
    // Buffered text may fail only when flushed, so this comes before the test, which also catches
    // a file that did not open.
    out.flush();
    if (!out) {
        platform::LogError(file.string() + ": the frame report could not be written");
        return false;
    }
    return true;
}

}  // namespace posyvale
