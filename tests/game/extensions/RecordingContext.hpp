#pragma once

#include "extensions/ExtensionContext.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "fw/tools/system/SystemProperties.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

// A native extension context that keeps every call and answers each with `answer`.
class RecordingContext : public ExtensionContext {
public:
    struct Call {
        std::string name;
        std::vector<platform::Value> arguments;
    };

    platform::Value call(const std::string& name, const std::vector<platform::Value>& arguments) override
    {
        calls.push_back({name, arguments});
        return answer;
    }

    std::vector<Call> named(const std::string& name) const
    {
        std::vector<Call> found;
        for (const auto& call : calls)
            if (call.name == name)
                found.push_back(call);
        return found;
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& call : calls)
            found.push_back(call.name);
        return found;
    }

    // Installs a fresh one under the extension id.
    static std::shared_ptr<RecordingContext> install(const std::string& id)
    {
        auto context = std::make_shared<RecordingContext>();
        platform::device::NativeExtensions::install(id, context);
        return context;
    }

    platform::Value answer;
    std::vector<Call> calls;
};

// Makes this run the device of that version text ("IOS", "AND" or "LNX" first).
inline void becomeDevice(const std::string& versionText)
{
    platform::device::DeviceFacts facts = platform::device::Device::facts();
    facts.versionText = versionText;
    platform::device::Device::setFacts(facts);
    SystemProperties::reset();
}

} // namespace bramble::test
