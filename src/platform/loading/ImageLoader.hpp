#pragma once

#include "platform/display/BitmapData.hpp"
#include "platform/loading/LoaderItem.hpp"

#include <memory>

namespace platform::loading {

// Loads one PNG picture and decodes it (untrusted bytes: sides above the texture cap fail).
class ImageLoader : public LoaderItem {
public:
    using LoaderItem::LoaderItem;

    // Null until completed.
    const std::shared_ptr<const display::BitmapData>& content() const { return _content; }

protected:
    Status parse(Bytes bytes) override;
    void dump() override { _content.reset(); }

private:
    std::shared_ptr<const display::BitmapData> _content;
};

} // namespace platform::loading
