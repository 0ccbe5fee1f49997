#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

// What the last frames cost: thread CPU time and wall time of each, in microseconds. Keeps the
// most recent kCapacity frames so that a long session does not grow it.
class FrameStats {
  public:
    static constexpr std::size_t kCapacity = 8192;

    void Add(double cpuMicros, double wallMicros);
    void Reset();
    std::size_t count() const { return cpu_.size(); }

    // Nearest-rank percentile (q in [0, 1]) of the kept frames; 0 when there are none.
    double CpuPercentile(double q) const;
    double WallPercentile(double q) const;

    // {"frames", "cpu": {"p50", "p99", "max"}, "wall": {...}} in microseconds.
    nlohmann::json ToJson() const;

  private:
    std::vector<float> cpu_, wall_;
    std::size_t next_ = 0;  // slot the next frame overwrites once full
};

}  // namespace engine
