#pragma once

#include "extensions/ExtensionWrapper.hpp"
#include "fw/tools/utils/SingleInstance.hpp"

#include <string>

namespace bramble {

// The install source of Android, through its native extension. Elsewhere initialize() says at
// once that there is nothing to report.
class SourceTracking : public ExtensionWrapper, public SingleInstance<SourceTracking> {
public:
    static constexpr const char* NAME = "com.quorvel.LumoSourceTracking";

    static void reset() { dropInstance(); }

    explicit SourceTracking(Token token);

    void initialize(bool debug = false);
    // Acknowledges the reported source, so that it is not reported again.
    void notifyInstallationTracking();

protected:
    void onStatus(const std::string& code, const std::string& level) override;
};

} // namespace bramble
