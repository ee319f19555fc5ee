#pragma once

#include "models/vos/VOPack.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>

namespace platform::display {
class Image;
} // namespace platform::display

namespace bramble {

class UIButton;

// One pack of the credits shop: picture, promotion flap, title and amount baked into one image,
// with the price button as the only touchable part. Its click raises "UICreditPack.BUY" with the
// pack.
class UICreditPack : public BasicUI {
public:
    static constexpr const char* BUY = "UICreditPack.BUY";
    static constexpr const char* LAYOUT = "creditPack";
    static constexpr double PICTURE_SCALE = 0.95;

    UICreditPack(std::shared_ptr<platform::display::DisplayObject> holder, std::shared_ptr<VOPack> pack,
                 std::string layoutName = LAYOUT);
    ~UICreditPack() override;

    // The shop's price text: "." becomes "," and "EUR" the euro sign ("1.99 EUR" reads "1,99 €").
    static std::string priceText(const std::string& priceString);
    // The amount shown: hard currency when the pack holds any, else soft.
    static std::string quantityText(const VOPack& pack);
    // "PACK_" + the skin id in upper case + "_TITLE".
    static std::string titleKey(const VOPack& pack);
    // Whether the pack shows the "most profitable" flap.
    static bool showsFlap(const VOPack& pack);

    const std::shared_ptr<VOPack>& pack() const { return _pack; }
    const std::shared_ptr<UIButton>& button() const { return _button; }
    const std::shared_ptr<platform::display::Image>& background() const { return _background; }
    // What the tile showed before it was baked, kept for the tests and the log.
    const std::string& title() const { return _title; }
    const std::string& quantity() const { return _quantity; }
    const std::string& flapText() const { return _flapText; }
    bool softIconShown() const { return _softIcon; }
    bool hardIconShown() const { return _hardIcon; }
    bool pictureShown() const { return _picture; }

    std::string_view packageName() const override { return "views.components.uis.credits"; }

protected:
    void onPreDestroy() override;

private:
    void drawStatic();
    void makeButton();

    std::shared_ptr<VOPack> _pack;
    std::shared_ptr<platform::display::Image> _background;
    std::shared_ptr<UIButton> _button;
    platform::ListenerHandle _clicked;
    std::string _title;
    std::string _quantity;
    std::string _flapText;
    bool _softIcon = false;
    bool _hardIcon = false;
    bool _picture = false;
};

} // namespace bramble
