#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// A sequence of random numbers. Tests put their own in its place.
class Random {
public:
    virtual ~Random() = default;

    virtual void Reseed() = 0;

    /// The next number, in [0, 1).
    virtual double Next() = 0;
};

/// Pseudo-random numbers, seeded from the time of day.
class SystemRandom final : public Random {
public:
    void Reseed() override;
    double Next() override;

private:
    std::mt19937 engine_;
};

}  // namespace platform
