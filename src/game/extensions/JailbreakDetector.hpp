#pragma once

#include "extensions/ExtensionWrapper.hpp"
#include "fw/tools/utils/SingleInstance.hpp"

namespace bramble {

// Whether an iOS device is jailbroken, through its native extension.
class JailbreakDetector : public ExtensionWrapper, public SingleInstance<JailbreakDetector> {
public:
    static constexpr const char* NAME = "com.quorvel.JailbreakDetector";

    static void reset() { dropInstance(); }

    explicit JailbreakDetector(Token token);

    bool isSupported() const;
    void initialize(bool debug = false) { _debug = debug; }
    // False off iOS and without the native side.
    bool isJailbreak();
};

} // namespace bramble
