// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace bahnwender {

// The same numbers on every machine and in both editions: a generator of
// our own (splitmix64), not the standard library's engines and
// distributions, whose results differ between the libraries the desktop
// and the web page are built with.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(0x9E3779B97F4A7C15ull * seed + 0x5DEECE66Dull) {}

    int Between(int first, int last) // both included
    {
        return first + int(Next() % std::uint64_t(last - first + 1));
    }

private:
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

} // namespace bahnwender
