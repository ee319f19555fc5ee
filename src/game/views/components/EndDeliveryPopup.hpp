#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "views/components/PopupView.hpp"

#include <memory>
#include <string>

namespace bramble {

class UIButton;
class VOAnimal;

// What the two delivered pop-ups share: the description naming the animal, the hint under it
// and the one button that leads home.
class EndDeliveryPopup : public PopupView {
public:
    static constexpr const char* TYPE_MARK = "%type";
    static constexpr const char* FAMILY_MARK = "%family";

    EndDeliveryPopup(std::string title, std::string layout);
    ~EndDeliveryPopup() override;

    void remove() override;

    const std::shared_ptr<UIButton>& button() const { return _button; }
    // The description with the first of each mark replaced by the animal's lower-case names.
    static std::string describe(std::string text, const VOAnimal* animal);

protected:
    // Fills the texts and wraps the button once; a press runs onButton().
    void fill(const VOAnimal* animal, const char* descriptionKey, const char* hintKey, const char* buttonKey);
    virtual void onButton() = 0;

private:
    void setText(const std::string& name, const std::string& text, bool grows);

    std::shared_ptr<UIButton> _button;
    platform::ListenerHandle _buttonClicked;
};

} // namespace bramble
