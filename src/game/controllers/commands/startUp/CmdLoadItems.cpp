#include "controllers/commands/startUp/CmdLoadItems.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/startUp/TexturePackLoader.hpp"
#include "vantel/utils/ProcessTime.hpp"

#include <string>
#include <vector>

namespace bramble {

void CmdLoadItems::execute()
{
    std::vector<std::string> names;
    for (const std::string& group : TexturePackLoader::lastFirst(GROUPS))
        names.push_back("items_" + group);
    TexturePackLoader::load("CmdLoadItems", "items", TexturePackLoader::Kind::Skeleton, std::move(names),
                            [alive = keepAlive()] {
                                ProcessTime::stop("CMD_LOAD_ITEMS");
                                ProcessTime::stop("PRELOADER");
                                ConfigApplication::LOADING_FINISH = true;
                            });
}

} // namespace bramble
