#pragma once

#include <array>
#include <cstddef>
#include <utility>

namespace game {

/// A fixed array numbered from 1, the way players, cells, wedges and puzzles are counted.
template <typename T, int N>
struct Numbered {
    std::array<T, N> Items{};

    constexpr T& operator[](int number) { return Items.at(static_cast<std::size_t>(number - 1)); }
    constexpr const T& operator[](int number) const {
        return Items.at(static_cast<std::size_t>(number - 1));
    }
    bool operator==(const Numbered&) const = default;
};

/// The array of make(1) to make(N). Its items are built in place, so they need not be movable.
template <int N, typename Make>
auto MakeNumbered(Make make) {
    using Result = Numbered<decltype(make(1)), N>;
    return [&make]<int... I>(std::integer_sequence<int, I...>) {
        return Result{{make(I + 1)...}};
    }
    (std::make_integer_sequence<int, N>{});
}

}  // namespace game
