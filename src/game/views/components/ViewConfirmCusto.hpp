#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "views/components/PopupView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Image;
} // namespace platform::display

namespace bramble {

class DataBuilderConfirmCusto;
class IDataBuilder;
class UIButton;

// Asks the player to pay for a new look: the animal drawn with it and its new name, what the
// change costs and a button that confirms. The pop-up stays open after the press; showing the
// home screen closes it.
class ViewConfirmCusto : public PopupView {
public:
    static constexpr const char* NAME = "ViewConfirmCusto";
    static constexpr const char* LAYOUT = "popupConfirmCusto";
    static inline const std::vector<std::string> TEXTURES{"popupConfirmCusto"};
    static constexpr const char* CONFIRM = "ViewConfirmCusto.CONFIRM";
    // The box the figure's picture is fitted into, in design units, its lowest point centred on
    // "sSheep".
    static constexpr double PICTURE_MAX_WIDTH = 380;
    static constexpr double PICTURE_MAX_HEIGHT = 360;

    ViewConfirmCusto();
    ~ViewConfirmCusto() override;

    static ViewClass viewClass() { return ViewClass::of<ViewConfirmCusto>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void remove() override;

    const std::shared_ptr<DataBuilderConfirmCusto>& record() const { return _record; }
    const std::shared_ptr<UIButton>& button() const { return _button; }
    // The price shown, counted from the record.
    int price() const { return _price; }

private:
    void showPicture();
    void onConfirm();

    std::shared_ptr<DataBuilderConfirmCusto> _record;
    std::shared_ptr<UIButton> _button;
    std::shared_ptr<platform::display::Image> _picture;
    platform::ListenerHandle _buttonClicked;
    int _price = 0;
    bool _flattened = false;
};

} // namespace bramble
