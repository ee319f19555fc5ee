#include "controllers/commands/cloudSave/mapCloud.hpp"

#include "controllers/commands/Wiring.hpp"
#include "fw/tools/net/services/AMFCloudService.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"

namespace bramble {

void mapCloud(Wiring& wiring)
{
    wiring.singleton<ICloudService, AMFCloudService>();
    wiring.singleton<ModelCloud>();
    wiring.singleton<ModelCloudSave>();
}

} // namespace bramble
