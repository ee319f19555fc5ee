/*
 * Builds the pack lists from constants by reversing them, and decodeAhead() queues their decoding
 * from those same functions, so both uses share one order.
 */
#include "controllers/commands/startUp/StartUpPacks.hpp"

#include "consts/TexturesList.hpp"
#include "controllers/commands/startUp/CmdLoadItems.hpp"
#include "controllers/commands/startUp/TexturePackLoader.hpp"

namespace bramble {

std::vector<std::string> StartUpPacks::base()
{
    return TexturePackLoader::lastFirst(TexturesList::BASE_LIST);
}

std::vector<std::string> StartUpPacks::startUp()
{
    return TexturePackLoader::lastFirst(TexturesList::STARTUP_LIST);
}

std::vector<std::string> StartUpPacks::items()
{
    // Groups a, b give items_b, items_a: the order is reversed first and the prefix added after.
    std::vector<std::string> names;
    for (const std::string& group : TexturePackLoader::lastFirst(CmdLoadItems::GROUPS))
        names.push_back("items_" + group);
    return names;
}

void StartUpPacks::decodeAhead()
{
    TexturePackLoader::decodeAhead("views", base());
    TexturePackLoader::decodeAhead("views", startUp());
    TexturePackLoader::decodeAhead("items", items());
}

} // namespace bramble
