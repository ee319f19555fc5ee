#pragma once

#include "config/ConfigPushNotification.hpp"
#include "extensions/PushNotification.hpp"
#include "extensions/PushNotificationContext.hpp"
#include "game/extensions/RecordingContext.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeExtensions.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

// The native push side of a phone, keeping every call it is handed.
using RecordingPushContext = RecordingContext;

// Makes this run a phone ("IOS" or "AND" in the runtime's version text) with the recording
// push side installed and the push service started; undo() puts the desktop back.
class PushPhone {
public:
    std::shared_ptr<RecordingPushContext> install(const std::string& versionText = "IOS 1,1,0,0")
    {
        platform::device::DeviceFacts facts = platform::device::Device::facts();
        facts.versionText = versionText;
        platform::device::Device::setFacts(facts);
        SystemProperties::reset();
        auto context = std::make_shared<RecordingPushContext>();
        platform::device::NativeExtensions::install(PushNotificationContext::NAME, context);
        PushNotification::reset();
        ConfigPushNotification::SUPPORTED = true;
        return context;
    }

    static void undo()
    {
        ConfigPushNotification::reset();
        platform::device::NativeExtensions::reset();
        PushNotification::reset();
    }
};

} // namespace bramble::test
