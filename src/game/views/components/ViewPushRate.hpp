#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "views/components/PopupView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

class IDataBuilder;
class UIButton;

// Asks the player to rate the game on the platform's store, with a tick box to never be asked
// again. Its closing keeps the tick box in the key-value store, where the marketing rules read it.
class ViewPushRate : public PopupView {
public:
    static constexpr const char* NAME = "ViewPushRate";
    static constexpr const char* LAYOUT = "popupRate";
    static inline const std::vector<std::string> TEXTURES{"popupRate"};
    static constexpr const char* KEY_NO_LONGER_ASK = "rate_no_longer_ask";
    // Followed by the application version: that version was rated.
    static constexpr const char* KEY_RATED_PREFIX = "rate_";

    ViewPushRate();
    ~ViewPushRate() override;

    static ViewClass viewClass() { return ViewClass::of<ViewPushRate>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    // The store page of this platform, "" where it has none.
    static std::string storePage();

    void registerView() override;
    // Keeps the tick box, then slides out.
    void close() override;
    void remove() override;

    bool noLongerAsk() const;
    const std::shared_ptr<UIButton>& tickBox() const { return _tickBox; }
    const std::shared_ptr<UIButton>& rateButton() const { return _btnRate; }

private:
    std::shared_ptr<UIButton> wrapButton(const std::string& name);
    void onTick();
    void onRate();

    std::shared_ptr<UIButton> _tickBox;
    std::shared_ptr<UIButton> _btnRate;
    std::shared_ptr<platform::display::DisplayObject> _checked;
    std::vector<platform::ListenerHandle> _clicks;
    bool _closing = false;
};

} // namespace bramble
