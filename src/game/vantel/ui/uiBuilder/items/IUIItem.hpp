#pragma once

#include "platform/xml/XmlNode.hpp"

#include <memory>

namespace platform::display {
class AssetManager;
class DisplayObject;
} // namespace platform::display

namespace bramble {

// Builds one kind of layout item. The builder is told the item and the factors before each
// item and keeps nothing else between items.
class IUIItem {
public:
    virtual ~IUIItem() = default;

    virtual const platform::xml::XmlNode& itemXML() const = 0;
    virtual void setItemXML(platform::xml::XmlNode item) = 0;
    virtual const std::shared_ptr<platform::display::AssetManager>& assets() const = 0;
    virtual void setAssets(std::shared_ptr<platform::display::AssetManager> assets) = 0;
    virtual double scaleFactor() const = 0;
    virtual void setScaleFactor(double factor) = 0;
    virtual int textureFactor() const = 0;
    virtual void setTextureFactor(int factor) = 0;
    virtual double fontScaleFactor() const = 0;
    virtual void setFontScaleFactor(double factor) = 0;

    // Null, with the reason in the log, when the item cannot be built.
    virtual std::shared_ptr<platform::display::DisplayObject> getItem() = 0;
};

} // namespace bramble
