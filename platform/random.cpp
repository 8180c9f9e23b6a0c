#include "platform/random.h"

#include <chrono>

namespace platform {

void SystemRandom::Reseed() {
    const auto now =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // seed_seq scatters neighbouring times; the old sequence tells two equal times apart.
    std::seed_seq seed{now, now >> 32U, std::uint64_t{engine_()}};
    engine_.seed(seed);
}

double SystemRandom::Next() {
    // Not uniform_real_distribution, which some libraries let round up to 1.
    return static_cast<double>(engine_()) / (static_cast<double>(std::mt19937::max()) + 1);
}

}  // namespace platform
