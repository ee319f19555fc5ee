#pragma once

#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DelayedCall;
}

namespace bramble {

class SplashLayout;
class UIBigButton;
class UIButton;

// The title screen over the splash picture: Play, and Connect while the player is not linked to
// the social network. A press is held until the start-up has finished loading, re-tested every
// half second, and then signalled once.
class ViewIntro : public BasicView {
public:
    static constexpr const char* NAME = "ViewIntro";
    static constexpr const char* PLAY = "ViewIntro.PLAY";
    static constexpr const char* CONNECT_LAYOUT = "buttonFB";
    static constexpr const char* CONNECT_LABEL = "labelTxt";
    static inline const std::vector<std::string> TEXTURES{};
    static constexpr double RETRY_SECONDS = 0.5;
    // Design units.
    static constexpr double BUTTONS_GAP = 40;
    static constexpr double CONNECT_BOTTOM = 40;
    static constexpr double PLAY_BOTTOM = 30;

    ViewIntro();
    ~ViewIntro() override;

    static ViewClass viewClass() { return ViewClass::of<ViewIntro>(NAME); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;

    // Null before register and once removed.
    const SplashLayout* layout() const { return _layout.get(); }
    UIButton* connectButton() const { return _connect.get(); }
    UIBigButton* playButton() const { return _play.get(); }
    bool retryPending() const { return static_cast<bool>(_retry); }
    // What the connect button says; it is drawn into one image, so the text is kept here.
    const std::string& connectLabel() const { return _connectLabel; }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    void buildConnectButton();
    void buildPlayButton();
    void onPress(bool connect);
    void wait(bool connect);
    void cancelRetry();

    std::unique_ptr<SplashLayout> _layout;
    std::unique_ptr<UIButton> _connect;
    std::unique_ptr<UIBigButton> _play;
    platform::ListenerHandle _playClicked;
    platform::ListenerHandle _connectClicked;
    std::shared_ptr<platform::display::DelayedCall> _retry;
    std::string _connectLabel;
    bool _pressed = false;
    bool _signalled = false;
};

} // namespace bramble
