// The web build's C++ library has no floating-point std::to_chars / std::from_chars; the store
// and the scene dump use them. These stand in with the same contract: to_chars writes the
// shortest text that reads back as the same value, from_chars takes no leading space or '+'.
// Force-included into every C++ file of the web build only.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace std {

namespace web_charconv {

template <typename T>
T readBack(const char* text) {
    if constexpr (sizeof(T) == sizeof(float))
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

template <typename T>
to_chars_result shortest(char* first, char* last, T value) {
    char buf[64];
    int n = 0;
    for (int precision = 1; precision <= 17; ++precision) {
        n = std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
        if (std::isnan(value) || readBack<T>(buf) == value) break;
    }
    if (n < 0 || n > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < n; ++i) first[i] = buf[i];
    return {first + n, errc()};
}

template <typename T>
from_chars_result parse(const char* first, const char* last, T& value) {
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n') {
        return {first, errc::invalid_argument};
    }
    char buf[128];
    const size_t n =
        static_cast<size_t>(last - first) < sizeof buf - 1 ? static_cast<size_t>(last - first) : sizeof buf - 1;
    for (size_t i = 0; i < n; ++i) buf[i] = first[i];
    buf[n] = '\0';
    char* end = nullptr;
    const double v = std::strtod(buf, &end);
    if (end == buf) return {first, errc::invalid_argument};
    // "0x1p3" reads as the 0 before the x: from_chars' general format has no hexadecimal.
    const size_t x = buf[0] == '-' ? 2 : 1;
    if (n > x && buf[x - 1] == '0' && (buf[x] == 'x' || buf[x] == 'X')) {
        value = buf[0] == '-' ? -T(0) : T(0);
        return {first + x, errc()};
    }
    if (!std::isfinite(static_cast<T>(v)) && std::isfinite(v)) return {first + (end - buf), errc::result_out_of_range};
    value = static_cast<T>(v);
    return {first + (end - buf), errc()};
}

}  // namespace web_charconv

inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_charconv::shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_charconv::shortest(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return web_charconv::parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return web_charconv::parse(first, last, value);
}

}  // namespace std
