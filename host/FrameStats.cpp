#include "host/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace host {

FrameStats::Summary FrameStats::summary() const {
    Summary s;
    s.frames = frames();
    if (times_.empty()) return s;
    std::vector<double> sorted = times_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank: the smallest time that at least p of the frames do not exceed.
    const auto rank = [&](double p) {
        const size_t r = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
        return sorted[std::clamp<size_t>(r, 1, sorted.size()) - 1] * 1000.0;
    };
    s.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size()) * 1000.0;
    s.medianMs = rank(0.5);
    s.p99Ms = rank(0.99);
    s.maxMs = sorted.back() * 1000.0;
    return s;
}

nlohmann::json FrameStats::json() const {
    const Summary s = summary();
    return {{"frames", s.frames}, {"mean_ms", s.meanMs}, {"median_ms", s.medianMs}, {"p99_ms", s.p99Ms},
            {"max_ms", s.maxMs}};
}

std::string FrameStats::line() const {
    const Summary s = summary();
    char buf[160];
    std::snprintf(buf, sizeof buf, "frames %d · median %.2f ms · 99th percentile %.2f ms · longest %.2f ms", s.frames,
                  s.medianMs, s.p99Ms, s.maxMs);
    return buf;
}

}  // namespace host
