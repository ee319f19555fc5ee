#pragma once

#include "vantel/ui/BasicUI.hpp"
#include "views/components/IFocusButton.hpp"
#include "views/components/uis/FocusMemory.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>

namespace platform::display {
class TextField;
} // namespace platform::display

namespace bramble {

class UIButton;
class VOFriend;

// A friend row with a check mark: a click on its back area flips the mark and raises
// "UISelectFriend.SELECT" or "UISelectFriend.UNSELECT". Screens that hold several rows limit how
// many are checked themselves.
class UISelectFriend : public BasicUI, public IFocusButton {
public:
    static constexpr const char* LAYOUT = "selectFriend";
    static constexpr const char* SELECT = "UISelectFriend.SELECT";
    static constexpr const char* UNSELECT = "UISelectFriend.UNSELECT";
    // Design units.
    static constexpr double FIRSTNAME_Y = 8;
    static constexpr double LASTNAME_Y = 54;

    explicit UISelectFriend(std::shared_ptr<platform::display::DisplayObject> container,
                            std::string layoutName = LAYOUT);

    const std::shared_ptr<VOFriend>& friendRecord() const { return _friend; }
    // Writes the names and clears the mark, without raising anything.
    void setFriend(std::shared_ptr<VOFriend> record);

    bool checked() const;
    void setChecked(bool checked);
    void check(bool value) { setChecked(value); }

    void beforeFocus(FocusCallback callback) override;
    void afterFocus() override;

    const std::shared_ptr<UIButton>& back() const { return _back; }

    std::string_view packageName() const override { return "views.components.uis"; }

protected:
    void onPreDestroy() override;

private:
    void onBackClicked(platform::Event& event);

    std::shared_ptr<platform::display::DisplayObject> _check;
    std::shared_ptr<platform::display::TextField> _firstname;
    std::shared_ptr<platform::display::TextField> _lastname;
    std::shared_ptr<UIButton> _back;
    std::shared_ptr<VOFriend> _friend;
    platform::ListenerHandle _backClicked;
    FocusMemory _focus;
};

} // namespace bramble
