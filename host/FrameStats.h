// Frame times of a run: how long each frame took to make (update, and in a window drawing and
// presenting; not the wait for the next frame), summed up as a player or a benchmark reads them.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

class FrameStats {
public:
    struct Summary {
        int frames = 0;        // frames counted
        double meanMs = 0;     // milliseconds, each
        double medianMs = 0;
        double p99Ms = 0;      // 99th percentile (nearest rank)
        double maxMs = 0;      // the longest frame
    };

    // Counts one frame that took `sec` seconds.
    void add(double sec) { times_.push_back(sec); }
    // Forgets every frame counted so far.
    void clear() { times_.clear(); }
    int frames() const { return static_cast<int>(times_.size()); }
    Summary summary() const;
    // {"frames": n, "mean_ms": …, "median_ms": …, "p99_ms": …, "max_ms": …}
    nlohmann::json json() const;
    // One line for people: "frames 600 · median 2.10 ms · 99th percentile 3.40 ms · longest 5.00 ms".
    std::string line() const;

private:
    std::vector<double> times_;  // seconds, in the order counted
};

}  // namespace host
