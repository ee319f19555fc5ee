/*
 * Stores the item, the assets and the three factors behind the IUIItem accessors, leaving getItem
 * to the concrete kinds, which read these values while they build.
 */
#pragma once

#include "vantel/ui/uiBuilder/items/IUIItem.hpp"

#include <memory>

namespace bramble {

// Holds the item and the factors; the kinds of items build.
class AbstractUIItem : public IUIItem {
public:
    const platform::xml::XmlNode& itemXML() const override { return _itemXML; }
    void setItemXML(platform::xml::XmlNode item) override { _itemXML = std::move(item); }
    const std::shared_ptr<platform::display::AssetManager>& assets() const override { return _assets; }
    void setAssets(std::shared_ptr<platform::display::AssetManager> assets) override
    {
        // Passing null releases this builder's share of the asset manager, which UIBuilder relies
        // on after each item.
        _assets = std::move(assets);
    }
    double scaleFactor() const override { return _scaleFactor; }
    void setScaleFactor(double factor) override { _scaleFactor = factor; }
    int textureFactor() const override { return _textureFactor; }
    void setTextureFactor(int factor) override { _textureFactor = factor; }
    double fontScaleFactor() const override { return _fontScaleFactor; }
    void setFontScaleFactor(double factor) override { _fontScaleFactor = factor; }

private:
    platform::xml::XmlNode _itemXML;
    std::shared_ptr<platform::display::AssetManager> _assets;
    // Factors of 1 make the conversions neutral until real ones are set: 100 / 1 / 1 stays 100.
    double _scaleFactor = 1;
    int _textureFactor = 1;
    double _fontScaleFactor = 1;
};

} // namespace bramble
