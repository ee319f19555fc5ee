#pragma once

#include "extensions/ExtensionWrapper.hpp"
#include "fw/tools/utils/SingleInstance.hpp"

#include <string>
#include <vector>

namespace bramble {

// The attribution service, through its native extension (opened on every platform; the game
// calls it on phones only). The application token is never written anywhere.
class AdjustIO : public ExtensionWrapper, public SingleInstance<AdjustIO> {
public:
    static constexpr const char* NAME = "com.quorvel.LumoAdjustIO";

    static void reset() { dropInstance(); }

    explicit AdjustIO(Token token);

    void initialize(const std::string& applicationToken, bool debug = false);
    // Android only.
    void onStart();
    void onStop();
    void trackEvent(const std::string& eventToken, const platform::Value& parameters = nullptr);
    // The value in euro cents.
    void trackRevenue(double value, const std::string& eventToken = "", const platform::Value& parameters = nullptr);
    // Not on Android. No caller in the game.
    void enableEventBuffering();
    // Android only. No caller in the game.
    void registerInstallReferrer(const std::string& referrer);

    // Name then value for each key, in the object's order, values as their text.
    static std::vector<platform::Value> parameterList(const platform::Value& parameters);

private:
    void traceParameters(const platform::Value& parameters) const;
};

} // namespace bramble
