#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class TextField;
} // namespace platform::display

namespace bramble {

// A speech bubble over a holder whose child "txtInfos" is its text. It fades in when shown and
// goes at once when hidden, its alpha left to fall so that the next show fades in again.
class UIBubbleInfos : public BasicUI {
public:
    static constexpr const char* TEXT = "txtInfos";
    static constexpr double FADE_SECONDS = 0.5;

    explicit UIBubbleInfos(std::shared_ptr<platform::display::DisplayObject> container);

    void setText(const std::string& text);
    // Each does nothing when already in that state.
    void show() override;
    void hide() override;

    // Empty until the first show or hide.
    std::optional<bool> shown() const { return _shown; }
    const std::shared_ptr<platform::display::TextField>& txtInfos() const { return _txtInfos; }

    std::string_view packageName() const override { return "views.components.sponsors"; }

protected:
    void onPreDestroy() override { _txtInfos.reset(); }

private:
    std::shared_ptr<platform::display::TextField> _txtInfos;
    std::optional<bool> _shown;
};

} // namespace bramble
