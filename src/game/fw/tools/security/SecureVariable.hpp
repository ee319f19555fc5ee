#pragma once

#include <cstdint>

namespace bramble {

// A whole number kept out of memory in the clear, so that a memory scanner cannot find a balance
// by its value and patch it. Only get and set; a value below 0 reads back as 0, and so does one
// never set. A copy is an independent holder with the same value.
class SecureVariable {
public:
    SecureVariable();
    explicit SecureVariable(int value);

    int get() const;
    void set(int value);

private:
    // The value is stored XORed with a mask drawn anew at every set.
    std::uint32_t _mask = 0;
    std::uint32_t _masked = 0;
};

} // namespace bramble
