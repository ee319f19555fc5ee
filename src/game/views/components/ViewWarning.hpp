#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "views/components/PopupView.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

class DataBuilderWarning;
class IDataBuilder;
class UIBigButton;

// A message above every other screen, with an optional green button. The follow-up action of
// the way it was closed runs once its closing slide is over.
class ViewWarning : public PopupView {
public:
    static constexpr const char* NAME = "ViewWarning";
    static constexpr const char* LAYOUT = "popupError";
    static constexpr const char* MESSAGE_FIELD = "text";
    static inline const std::vector<std::string> TEXTURES{};
    // Just past the closing slide.
    static constexpr double CALLBACK_DELAY = 0.32;
    // Design units between the button's bottom edge and the frame's.
    static constexpr double BUTTON_BOTTOM = 20;

    ViewWarning();
    ~ViewWarning() override;

    static ViewClass viewClass() { return ViewClass::of<ViewWarning>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void update(std::shared_ptr<IDataBuilder> record) override;
    void close() override;
    void remove() override;

    const std::shared_ptr<UIBigButton>& button() const { return _button; }
    const std::shared_ptr<DataBuilderWarning>& record() const { return _record; }

private:
    void onButton();
    // Outlives the pop-up: it is gone by the time the action runs.
    static void runLater(std::function<void()> action);

    std::shared_ptr<DataBuilderWarning> _record;
    std::shared_ptr<UIBigButton> _button;
    platform::ListenerHandle _buttonClicked;
};

} // namespace bramble
