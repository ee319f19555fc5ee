/*
 * Declares a popup that sends the user's wishes out as signals and is told the outcome through
 * muteSound, muteMusic and connect. registerView creates the widgets, so the accessors return null
 * until then. The click listeners capture this object, which is why their handles are stored here
 * and dropped in remove before the widgets go.
 */
#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "views/components/PopupView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

class IDataBuilder;
class UIButton;
class UIButtonOnOff;

// The sound, music and link switches, the account id and the game's two pages. A switch never
// flips by itself: a press asks for the opposite state and the switch follows the answer.
class ViewSettings : public PopupView {
public:
    static constexpr const char* NAME = "ViewSettings";
    static constexpr const char* LAYOUT = "popupSettings";
    static inline const std::vector<std::string> TEXTURES{"popupSettings"};
    // Each of the three signals carries a bool, the state asked for: true means on, for the two
    // mute signals as well.
    static constexpr const char* CONNECT = "ViewSettings.CONNECT";
    static constexpr const char* MUTE_SOUND = "ViewSettings.MUTE_SOUND";
    static constexpr const char* MUTE_MUSIC = "ViewSettings.MUTE_MUSIC";
    static constexpr const char* AUID_PLACEHOLDER = "%auid";

    ViewSettings();
    ~ViewSettings() override;

    static ViewClass viewClass() { return ViewClass::of<ViewSettings>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void remove() override;

    // True shows the switch as on, meaning the sound is heard; the call sets the switch and leaves
    // the audio alone.
    void muteSound(bool on);
    void muteMusic(bool on);
    void connect(const std::string& auid, bool connected);

    const std::shared_ptr<UIButtonOnOff>& soundSwitch() const { return _sound; }
    const std::shared_ptr<UIButtonOnOff>& musicSwitch() const { return _music; }
    const std::shared_ptr<UIButtonOnOff>& connectSwitch() const { return _connect; }
    const std::shared_ptr<UIButton>& buttonFB() const { return _buttonFB; }
    const std::shared_ptr<UIButton>& buttonTwitter() const { return _buttonTwitter; }

private:
    void setText(const std::string& name, const std::string& text);
    std::shared_ptr<UIButton> wrapButton(const std::string& name);
    std::shared_ptr<UIButtonOnOff> makeSwitch(const std::string& separator, double x);
    void writeAccount(const std::string& aid);

    // Either button stays null after registerView when the layout lacks its part.
    std::shared_ptr<UIButton> _buttonFB;
    std::shared_ptr<UIButton> _buttonTwitter;
    std::shared_ptr<UIButtonOnOff> _sound;
    std::shared_ptr<UIButtonOnOff> _music;
    std::shared_ptr<UIButtonOnOff> _connect;
    std::vector<platform::ListenerHandle> _clicks;
};

} // namespace bramble
