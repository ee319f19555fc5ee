#pragma once

#include <string>

namespace bramble {

// The fill check shared by the per-environment configuration classes: each keeps the name of
// the environment it was last filled for and refills when ConfigApplication::ENVIRONMENT
// differs from it.
class ConfigEnvironment {
public:
    // True when the holder must fill itself (and, from then on, counts as filled for the
    // current environment).
    bool needsFill();
    void forget() { _filledFor.clear(); }

    // "development", "preprod" or "prod" for the current environment; any other text counts
    // as "prod", the environment every build starts in.
    static std::string current();

private:
    std::string _filledFor;
};

} // namespace bramble
