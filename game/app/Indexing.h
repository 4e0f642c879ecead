// Indexes into the game's fixed arrays and tables, which the design counts in ints and enums.
#pragma once

#include <cassert>
#include <cstddef>
#include <iterator>
#include <type_traits>

// The index an int or an enum value stands for; it is never negative.
template <class N>
constexpr size_t idx(N n) {
    if constexpr (std::is_enum_v<N>) {
        return idx(static_cast<std::underlying_type_t<N>>(n));
    } else {
        static_assert(std::is_integral_v<N>, "an index is an integer or an enum");
        if constexpr (std::is_signed_v<N>) assert(n >= 0 && "an index is never negative");
        return static_cast<size_t>(n);
    }
}

// Element n of a fixed array or table; n lies inside it.
template <class Array, class N>
constexpr decltype(auto) at(Array& array, N n) {
    const size_t i = idx(n);
    assert(i < std::size(array) && "an index lies inside its array");
    return array[i];
}
