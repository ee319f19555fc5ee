#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/PopupView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

class UIButton;

// Offers a video for a free ticket. It stays open while videos are watched; it closes by its
// close button, or when the day's last video was rewarded.
class ViewTicketsPub : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewTicketsPub";
    static constexpr const char* LAYOUT = "popupTicketsPub";
    static inline const std::vector<std::string> TEXTURES{"popupTicketsPub"};
    static constexpr const char* LOOK_PUB = "ViewTicketsPub.LOOK_PUB";

    ViewTicketsPub();
    ~ViewTicketsPub() override;

    static ViewClass viewClass() { return ViewClass::of<ViewTicketsPub>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void remove() override;
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::shared_ptr<UIButton>& lookButton() const { return _btnLook; }

private:
    std::shared_ptr<UIButton> _btnLook;
    platform::ListenerHandle _lookClicked;
};

} // namespace bramble
