#pragma once

#include "config/ConfigEnvironment.hpp"

namespace bramble {

// The values behind a configuration class's getters: filled by Fill at the first read, and again
// at the next read after ConfigApplication::ENVIRONMENT changed.
template <class Values, void (*Fill)(Values&)> class ConfigValues {
public:
    ConfigValues() = delete;

    static const Values& get()
    {
        Held& held = heldValues();
        if (held.environment.needsFill())
            Fill(held.values);
        return held.values;
    }

    // Back to the start: the next read fills again.
    static void reset() { heldValues() = Held{}; }

private:
    struct Held {
        ConfigEnvironment environment;
        Values values;
    };

    static Held& heldValues()
    {
        static Held held;
        return held;
    }
};

} // namespace bramble
