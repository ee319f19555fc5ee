#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <memory>

namespace platform::display {
class TextField;
} // namespace platform::display

namespace bramble {

class VOActionFTU;

// The character's speech bubble: it grows in once the character has arrived, and holds the
// speech and the hint to tap on.
class UIBubbleFTU : public BasicUI {
public:
    static constexpr const char* LAYOUT = "bubbleFtu";
    static constexpr const char* BUBBLE = "sBubble";
    static constexpr const char* TEXT = "sBubble.text";
    static constexpr const char* TEXT_NEXT = "sBubble.txtNext";
    static constexpr const char* KEY_NEXT = "FTU_BUBBLE_NEXT";
    static constexpr double SHOW_DELAY = 1.5;
    static constexpr double SCALE_SECONDS = 0.25;

    explicit UIBubbleFTU(std::shared_ptr<platform::display::DisplayObject> content);

    // The speech of the action's dialog key and the hint.
    void updateAction(const std::shared_ptr<VOActionFTU>& action);

    void show() override;
    void hide() override;

    bool shown() const { return _shown; }
    const std::shared_ptr<platform::display::DisplayObject>& bubble() const { return _bubble; }
    const std::shared_ptr<platform::display::TextField>& text() const { return _text; }
    const std::shared_ptr<platform::display::TextField>& textNext() const { return _textNext; }

    std::string_view packageName() const override { return "views.components.ftu"; }

protected:
    void onPreDestroy() override;

private:
    std::shared_ptr<platform::display::DisplayObject> _bubble;
    std::shared_ptr<platform::display::TextField> _text;
    std::shared_ptr<platform::display::TextField> _textNext;
    bool _shown = false;
};

} // namespace bramble
