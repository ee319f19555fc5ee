#pragma once

#include "fw/tools/net/services/ICloudService.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelDownload.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelPacks.hpp"
#include "platform/mvc/Injector.hpp"

#include <memory>

namespace testing_support {

// The cloud gateway on the given client, with the models its configuration fills.
inline void mapCloudGateway(platform::mvc::Injector& injector, std::shared_ptr<bramble::ICloudService> client)
{
    injector.mapValue<bramble::ICloudService>(std::move(client));
    injector.mapSingleton<bramble::ModelPacks>();
    injector.mapSingleton<bramble::ModelMarketing>();
    injector.mapSingleton<bramble::ModelDownload>();
    injector.mapSingleton<bramble::ModelCloud>();
}

} // namespace testing_support
