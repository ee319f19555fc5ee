#pragma once

#include "platform/core/Result.hpp"
#include "platform/xml/XmlNode.hpp"

#include <memory>
#include <string>

namespace platform::display {
class AssetManager;
class DisplayObjectContainer;
} // namespace platform::display

namespace bramble {

// Turns one layout of the interface layouts file into display objects inside a container:
// images of loaded atlases, text fields, sprites holding further items and quad batches.
// Positions and sizes in the file are design pixels of the 1920 x 1280 frame, converted with
// the scale factors of the container's stage (or the current stage).
//
// The file is data: an unknown item type, a missing texture or a missing layout is a warning
// in the log, and everything else of the layout is still built.
class UIBuilder {
public:
    UIBuilder() = delete;

    // The layout document's id in XMLManager::CONFIGS.
    static constexpr const char* CONFIG_ID = "ui";

    // Builds the `item` children of the layout element into the container, in document order.
    // A null argument, or no stage to take the factors from, is a failure (also logged) and
    // builds nothing.
    static platform::Status build(platform::display::DisplayObjectContainer* container,
                                  const platform::xml::XmlNode& layout,
                                  const std::shared_ptr<platform::display::AssetManager>& assets);

    // The `uiBuilder` element of that name in the layouts document; when several bear it, the
    // first (with a warning).
    static platform::Result<platform::xml::XmlNode> findLayout(const std::string& layoutName);

    // The layout of that name built into the container with the registry's asset manager; a
    // failure is logged.
    static platform::Status buildLayout(platform::display::DisplayObjectContainer* container,
                                        const std::string& layoutName);
};

} // namespace bramble
