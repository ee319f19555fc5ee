#include "models/ModelCloudSave.hpp"

#include "fw/tools/loggers/Log.hpp"

namespace bramble {

void ModelCloudSave::saveCloud()
{
    Log::i("ModelCloudSave :: saveCloud: no cloud service on this build, the save stays local", this);
}

} // namespace bramble
