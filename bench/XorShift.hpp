#pragma once

#include <cstdint>

// The benchmarks' data: the same numbers on every run and every machine.
struct XorShift {
    std::uint32_t x;

    std::uint32_t operator()()
    {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }
};
