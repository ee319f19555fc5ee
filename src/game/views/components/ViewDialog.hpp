#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/PopupView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class KeyboardEvent;
class TextField;
} // namespace platform::display

namespace bramble {

class DataBuilderDialog;
class IDataBuilder;
class UIBigButton;

// The game's own dialog where the platform has none: a title, a message or a text field that
// takes typed letters, and one or two buttons side by side, or a choice of up to six in rows of
// three. It answers once, with the pressed place, after its closing slide.
class ViewDialog : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewDialog";
    static constexpr const char* LAYOUT = "popupDialog";
    static constexpr const char* MESSAGE_FIELD = "text";
    static constexpr const char* INPUT_FIELD = "input";
    static inline const std::vector<std::string> TEXTURES{};
    // Just past the closing slide.
    static constexpr double ANSWER_DELAY = 0.32;
    // Design units between the buttons' bottom edge and the frame's.
    static constexpr double BUTTON_BOTTOM = 20;
    // Design units between two rows of buttons.
    static constexpr double ROW_GAP = 16;
    static constexpr std::size_t ROW_BUTTONS = 3;
    // Two rows fit under the message; the rest are not shown.
    static constexpr std::size_t MAX_BUTTONS = 6;
    static constexpr std::size_t MAX_INPUT_LENGTH = 40;
    // The place a dismissal by the close button answers.
    static constexpr const char* CLOSE_INDEX = "1";

    ViewDialog();
    ~ViewDialog() override;

    static ViewClass viewClass() { return ViewClass::of<ViewDialog>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void update(std::shared_ptr<IDataBuilder> record) override;
    void close() override;
    void remove() override;
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::vector<std::shared_ptr<UIBigButton>>& buttons() const { return _buttons; }
    const std::string& text() const { return _text; }

private:
    void answer(const std::string& index);
    void onKeyDown(platform::display::KeyboardEvent& event);
    void showText();

    std::shared_ptr<DataBuilderDialog> _record;
    std::vector<std::shared_ptr<UIBigButton>> _buttons;
    std::vector<platform::ListenerHandle> _buttonClicked;
    platform::ListenerHandle _keyListening;
    std::shared_ptr<platform::display::TextField> _input;
    std::string _text;
    bool _answered = false;
};

} // namespace bramble
