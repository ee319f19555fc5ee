#pragma once

#include "views/components/EndDeliveryPopup.hpp"
#include "platform/display/Point.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Image;
} // namespace platform::display

namespace bramble {

class DataBuilderEndDeliveryItem;
class IDataBuilder;

// Announces an item delivered while the player was away from the buy panel, with its picture.
class ViewEndDeliveryItem : public EndDeliveryPopup {
public:
    static constexpr const char* NAME = "ViewEndDeliveryItem";
    static constexpr const char* LAYOUT = "popupEndDeliveryItem";
    static inline const std::vector<std::string> TEXTURES{"popupEndDeliveryItem"};
    static constexpr const char* CLICK = "ViewEndDeliveryItem.CLICK";
    // The picture's box and place, in design units of the content.
    static constexpr double ITEM_MAX_WIDTH = 500;
    static constexpr double ITEM_MAX_HEIGHT = 300;
    static constexpr double ITEM_X = 420;
    static constexpr double ITEM_Y = 680;
    static constexpr double ITEM_ROTATION = -0.13962634;

    ViewEndDeliveryItem();

    static ViewClass viewClass() { return ViewClass::of<ViewEndDeliveryItem>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void update(std::shared_ptr<IDataBuilder> record) override;
    void close() override;
    void remove() override;

    // The picture's size in its box: the width brought down first, then the height, each
    // keeping the proportions.
    static platform::display::Point fitItem(double width, double height, double maxWidth, double maxHeight);

    const std::shared_ptr<DataBuilderEndDeliveryItem>& record() const { return _record; }
    // Null when the item's pack lacks its picture.
    const std::shared_ptr<platform::display::Image>& itemImage() const { return _itemImage; }

protected:
    void onButton() override;

private:
    void showItem();

    std::shared_ptr<DataBuilderEndDeliveryItem> _record;
    std::shared_ptr<platform::display::Image> _itemImage;
};

} // namespace bramble
