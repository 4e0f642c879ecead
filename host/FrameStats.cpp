/*
 * Turns each frame time into a bucket number by logarithm and keeps only counts, a sum and a
 * maximum. Summaries walk the counts from the shortest bucket up, and the JSON and text forms are
 * both made from that summary.
 */
#include "host/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace host {

double FrameStats::edge(int i) { return kFirstSec * std::pow(kStep, i); }

void FrameStats::add(double sec) {
    sec = std::max(0.0, sec);
    // Rounding up picks the first bucket whose upper edge is not below the time: 100.5 ns is about
    // 0.5 steps, so bucket 1, edge 101 ns.
    const double steps = sec > kFirstSec ? std::ceil(std::log(sec / kFirstSec) / std::log(kStep)) : 0.0;
    ++counts_[static_cast<size_t>(std::min(steps, double(kBuckets - 1)))];
    ++frames_;
    sumSec_ += sec;
    maxSec_ = std::max(maxSec_, sec);
}

FrameStats::Summary FrameStats::summary() const {
    Summary s;
    s.frames = frames();
    if (frames_ == 0) return s;
    // Nearest rank: the smallest time that at least p of the frames do not exceed.
    const auto rank = [&](double p) {
        // For 5 frames the median is rank 3, from 2.5 rounded up.
        const uint64_t r = std::max<uint64_t>(1, static_cast<uint64_t>(std::ceil(p * static_cast<double>(frames_))));
        uint64_t seen = 0;
        for (int i = 0; i < kBuckets; ++i) {
            seen += counts_[static_cast<size_t>(i)];
            // Capped because a bucket's edge can lie above the longest frame.
            if (seen >= r) return std::min(edge(i), maxSec_) * 1000.0;
        }
        return maxSec_ * 1000.0;
    };
    s.meanMs = sumSec_ / static_cast<double>(frames_) * 1000.0;
    s.medianMs = rank(0.5);
    s.p99Ms = rank(0.99);
    s.maxMs = maxSec_ * 1000.0;
    return s;
}
nlohmann::json FrameStats::json() const {
    const Summary s = summary();
    return {{"frames", s.frames},
            {"mean_ms", s.meanMs},
            {"median_ms", s.medianMs},
            {"p99_ms", s.p99Ms},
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
