// Frame times of a run: how long each frame took to make (update, and in a window drawing and
// presenting; not the wait for the next frame), summed up as a player or a benchmark reads them.
// A run may last for days: the times are counted in buckets a hundredth apart on a log scale
// (fixed memory), so the median and the 99th percentile are the upper edge of their bucket, 1 %
// high at most; the mean and the longest frame are exact.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace host {

class FrameStats {
public:
    struct Summary {
        int frames = 0;     // frames counted
        double meanMs = 0;  // milliseconds, each
        double medianMs = 0;
        double p99Ms = 0;  // 99th percentile (nearest rank)
        double maxMs = 0;  // the longest frame
    };

    // Counts one frame that took `sec` seconds.
    void add(double sec);
    // Forgets every frame counted so far.
    void clear() { *this = FrameStats(); }
    int frames() const { return static_cast<int>(frames_); }
    Summary summary() const;
    // {"frames": n, "mean_ms": …, "median_ms": …, "p99_ms": …, "max_ms": …}
    nlohmann::json json() const;
    // One line for people: "frames 600 · median 2.10 ms · 99th percentile 3.40 ms · longest 5.00 ms".
    std::string line() const;

    // The buckets: from 100 ns (everything shorter counts there) to 100 s, 1 % apart.
    static constexpr double kFirstSec = 1e-7;
    static constexpr double kStep = 1.01;
    static constexpr int kBuckets = 2100;

private:
    // The upper edge of bucket i, seconds.
    static double edge(int i);

    std::array<uint32_t, kBuckets> counts_{};  // frames per bucket
    uint64_t frames_ = 0;                      // frames counted
    double sumSec_ = 0;                        // their total
    double maxSec_ = 0;                        // the longest
};

}  // namespace host
