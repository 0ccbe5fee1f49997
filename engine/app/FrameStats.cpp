/*
 * Keeps two parallel ring buffers of frame costs and works out percentiles from them on demand.
 * Adding a frame is one store per buffer; the cost falls on the reader, since each query copies
 * and partly sorts its samples.
 */
#include "engine/app/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Takes the samples by value because nth_element reorders them, while the caller's ring order must
// survive.
double Percentile(std::vector<float> values, double q) {
    if (values.empty()) return 0;
    q = std::clamp(q, 0.0, 1.0);
    // Nearest rank: the smallest value with at least q of the frames at or below it.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(values.size())));
    // With 10 samples, q 0.5 gives rank 5 and index 4. For q 0 the rank is 0, and the unsigned
    // subtraction would wrap.
    const std::size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index),
                     values.end());
    return values[index];
}

}  // namespace

void FrameStats::Add(double cpuMicros, double wallMicros) {
    if (cpu_.size() < kCapacity) {
        cpu_.push_back(static_cast<float>(cpuMicros));
        wall_.push_back(static_cast<float>(wallMicros));
        return;
    }
    // Once full, next_ is the oldest frame, and one index serves both buffers.
    cpu_[next_] = static_cast<float>(cpuMicros);
    wall_[next_] = static_cast<float>(wallMicros);
    next_ = (next_ + 1) % kCapacity;
}

void FrameStats::Reset() {
    cpu_.clear();
    wall_.clear();
    next_ = 0;
}

double FrameStats::CpuPercentile(double q) const {
    return Percentile(cpu_, q);
}

double FrameStats::WallPercentile(double q) const {
    return Percentile(wall_, q);
}

nlohmann::json FrameStats::ToJson() const {
    auto part = [](const std::vector<float>& v) {
        return nlohmann::json{
            {"p50", Percentile(v, 0.5)}, {"p99", Percentile(v, 0.99)}, {"max", Percentile(v, 1.0)}};
    };
    return {{"frames", count()}, {"cpu", part(cpu_)}, {"wall", part(wall_)}};
}

}  // namespace engine
