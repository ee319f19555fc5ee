#pragma once

#include "consts/sounds/SoundsList.hpp"
#include "vantel/ui/BasicUI.hpp"
#include "views/components/IFocusButton.hpp"
#include "views/components/uis/FocusMemory.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// The touch button: a press plays its sound (or "sndUnavailable" when inactive) and shrinks the
// content; the release, wherever the finger is lifted, restores it and clicks. Listening and
// being active are independent: an inactive button still answers, a disabled one does not.
class UIButton : public BasicUI, public IFocusButton {
public:
    static constexpr const char* CLICKED = "UIButton.CLICKED";
    static constexpr const char* INACTIVE_CLICKED = "UIButton.INACTIVE_CLICKED";
    static constexpr double DEFAULT_SCALE_RATIO = 0.95;

    explicit UIButton(std::shared_ptr<platform::display::DisplayObject> content,
                      std::string layoutName = "none", std::any data = {}, bool autoEnable = true,
                      std::string sound = SoundsList::PRESS, bool debug = false);

    // Each does nothing when already in that state.
    void enable();
    void disable();
    bool listening() const { return _listening; }

    bool active() const { return _active; }
    virtual void setActive(bool active) { _active = active; }
    const std::string& sound() const { return _sound; }
    void setSound(std::string sound) { _sound = std::move(sound); }
    double scaleRatioOnPress() const { return _scaleRatioOnPress; }
    void setScaleRatioOnPress(double ratio) { _scaleRatioOnPress = ratio; }
    bool debug() const { return _debug; }
    void setDebug(bool debug) { _debug = debug; }

    void beforeFocus(FocusCallback callback) override;
    void afterFocus() override;

    void destroy() override;

    std::string_view packageName() const override { return "views.components.uis"; }

protected:
    // What a release does: the focus callback first, then the click; inactive, only the
    // inactive click, the focus callback left pending.
    virtual void onClick();
    // Raises a widget event of that type carrying the button's data.
    void raise(const std::string& type, const std::any& data);
    // The plain show or hide, then listening to match, unless a listener of its event has
    // destroyed or freed the button.
    void showListening(bool shown);

private:
    void onTouch(platform::Event& event);

    // Held while listening; the content may outlive the button.
    platform::ListenerHandle _touchListening;
    FocusMemory _focus;
    std::string _sound;
    double _scaleRatioOnPress = DEFAULT_SCALE_RATIO;
    bool _active = true;
    bool _debug = false;
    bool _listening = false;
};

} // namespace bramble
