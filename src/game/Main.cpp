#include "Main.hpp"

#include "config/ConfigApplication.hpp"
#include "config/ConfigCloud.hpp"
#include "config/ConfigInsight.hpp"
#include "consts/EnvironmentTypes.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/NativeApplication.hpp"

namespace bramble {

void Main::recogniseBuild()
{
    auto application = platform::device::Device::nativeApplication();
    if (!application ||
        !application->setSystemIdleMode(platform::device::NativeApplication::IdleMode::KeepAwake))
        ConfigApplication::PLATFORM_WEB = true;
}

void Main::fillConsts(const platform::Value& launchParameters)
{
    Consts::DEBUG = false;
    Consts::INSIGHT_SENDING_DELAY = ConfigInsight::DELAY();
    Consts::INSIGHT_SERVICE_URL = ConfigInsight::URL();
    if (launchParameters.isObject())
        Consts::applyLaunchParameters(launchParameters);
    Log::i("[Main] :: APP_ID = " + std::to_string(Consts::APP_ID));
    // The network id is an identity: say only whether it is known.
    Log::i(std::string("[Main] :: USER_NID = ") + (Consts::USER_NID.empty() ? "" : "(set)"));
}

void Main::chooseCloudIdentity()
{
    if (ConfigApplication::PLATFORM_WEB || SystemProperties::isDesktopDevice()) {
        if (Consts::APP_ID == -1)
            Consts::APP_ID = platform::Value(ConfigCloud::APPID()).toInt();
        if (Consts::APP_ID == 184)
            ConfigApplication::ENVIRONMENT = EnvironmentTypes::PROD;
        else if (Consts::APP_ID == 183)
            ConfigApplication::ENVIRONMENT = EnvironmentTypes::PREPROD;
        else
            ConfigApplication::ENVIRONMENT = EnvironmentTypes::DEV;
        if (Consts::CLOUD_SERVICE_NAME.empty())
            Consts::CLOUD_SERVICE_NAME = ConfigCloud::NAME();
        if (Consts::USER_NID.empty())
            Consts::USER_NID = SystemProperties::deviceID();
    } else {
        Consts::APP_ID = platform::Value(ConfigCloud::APPID()).toInt();
        Consts::CLOUD_SERVICE_NAME = ConfigCloud::NAME();
        Consts::USER_NID = SystemProperties::deviceID();
    }
    Log::i("[Main] :: ENVIRONMENT = " + ConfigApplication::ENVIRONMENT);
}

} // namespace bramble
