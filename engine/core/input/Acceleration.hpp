#pragma once
// Acceleration: one accelerometer sample.

namespace engine {

/// Acceleration per axis in g (1 g ≈ 9.81 m/s²; a device lying still reads
/// about 1 g on the axis pointing down) and the time of the sample in seconds.
struct Acceleration {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double timestamp = 0.0;
};

} // namespace engine
