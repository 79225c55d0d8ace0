#pragma once

namespace engine {
class Array;
}  // namespace engine

// The wave table ("WavaData"): one row per enemy of a wave, in the order they appear.
class WaveDataRepository {
  public:
    WaveDataRepository() = delete;

    static engine::Array* enemies(int stage, int wave);
};
