#pragma once

#include "views/components/IFocusView.hpp"
#include "views/components/PopupView.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

class BasicUI;
class DataBuilderPushConnect;
class IDataBuilder;
class UIButton;

// Asks the player to connect the game to the social network before a feature that needs it. The
// connect button runs the caller's login once the closing slide is over; the frame's close button
// runs the caller's refusal, when it gave one. Only one of the two ever runs.
class ViewPushConnect : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewPushConnect";
    static constexpr const char* LAYOUT = "popupPushConnect";
    static inline const std::vector<std::string> TEXTURES{"popupPushConnect"};
    // Just past the closing slide.
    static constexpr double CALLBACK_DELAY = 0.32;

    ViewPushConnect();
    ~ViewPushConnect() override;

    static ViewClass viewClass() { return ViewClass::of<ViewPushConnect>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    // The frame's close button: the refusal.
    void close() override;
    void remove() override;

    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::shared_ptr<DataBuilderPushConnect>& record() const { return _record; }
    const std::shared_ptr<UIButton>& connectButton() const { return _btnConnect; }
    const std::shared_ptr<BasicUI>& message() const { return _txtMessage; }

private:
    void onConnect();
    // Slides out and runs the action after the slide; false when already closing.
    bool closeThen(std::function<void()> action);

    std::shared_ptr<DataBuilderPushConnect> _record;
    std::shared_ptr<BasicUI> _txtMessage;
    std::shared_ptr<UIButton> _btnConnect;
    std::shared_ptr<BasicUI> _labelTxt;
    platform::ListenerHandle _connectClicked;
    // The label is drawn into the button's picture once.
    bool _flattened = false;
    bool _closing = false;
};

} // namespace bramble
