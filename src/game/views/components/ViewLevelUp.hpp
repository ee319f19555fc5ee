#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/PopupView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

class IDataBuilder;
class UIBigButton;
class VOUser;

// The new level with its currency reward and the full tickets, and a button to share it.
// It shows the player as the pop-up was built. Its share button is handed out for presses.
class ViewLevelUp : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewLevelUp";
    static constexpr const char* LAYOUT = "popupLevelUp";
    static inline const std::vector<std::string> TEXTURES{"popupLevelUp"};
    // With the user copy: the player asked to share the new level.
    static constexpr const char* SHARE = "ViewLevelUp.SHARE";
    static constexpr const char* LEVEL_PLACEHOLDER = "%level";
    // Design units between the share button's bottom edge and the frame's.
    static constexpr double BUTTON_BOTTOM = 40;

    ViewLevelUp();
    ~ViewLevelUp() override;

    static ViewClass viewClass() { return ViewClass::of<ViewLevelUp>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void remove() override;
    // "level_up_share" gives the share button until it was pressed.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::shared_ptr<UIBigButton>& shareButton() const { return _btnShare; }
    const std::shared_ptr<VOUser>& user() const { return _user; }

private:
    void writeLevel(int level);
    void showIcon(const char* name, bool shown);
    void onShare();

    std::shared_ptr<UIBigButton> _btnShare;
    std::shared_ptr<VOUser> _user;
    platform::ListenerHandle _shareClicked;
    bool _sharing = false;
};

} // namespace bramble
