#pragma once

#include "vantel/ui/KestrixUI.hpp"

#include <memory>
#include <string>

namespace platform::display {
class Image;
}

namespace bramble {

// The five item packs, skeletons with one bone per item design (type + skin id). Each is built on
// its first request and kept for the run; they are never shown, only copied from.
class AssetsItems {
public:
    static constexpr const char* HEAD = "head";
    static constexpr const char* BACK = "back";
    static constexpr const char* FOOT = "foot";
    static constexpr const char* SHOULDER = "shoulder";
    static constexpr const char* BODY = "body";

    static KestrixUI& itemsHead();
    static KestrixUI& itemsBack();
    static KestrixUI& itemsFoot();
    static KestrixUI& itemsShoulder();
    static KestrixUI& itemsBody();

    // The pack of the group ("head", "back", "body", "shoulder", "foot"), or null for another.
    static KestrixUI* pack(const std::string& group);
    static bool hasItem(const std::string& group, const std::string& boneName);
    // A new image on the texture of the picture that bone shows, placed as it is; null when the
    // pack lacks the bone or its picture.
    static std::shared_ptr<platform::display::Image> getItemImage(const std::string& group,
                                                                  const std::string& boneName);

    // Drops the packs, for tests that load other assets.
    static void reset();
};

} // namespace bramble
