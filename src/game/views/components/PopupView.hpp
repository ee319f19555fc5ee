#pragma once

#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "platform/core/ListenerHandle.hpp"
#include "platform/display/Point.hpp"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
class TextField;
} // namespace platform::display

namespace bramble {

class BasicUI;
class UIButton;

// The base of every pop-up: the shared frame "popupBase" (background, title, close button) with
// the pop-up's own layout in its content holder, centred below the header band. A new pop-up
// slides in from the left, a covered one leaves to the right and comes back from there, and a
// closed one drops out of the stage, then signals "PopupView.CLICK_CLOSE" with its own class.
//
// Each pop-up names its class (the one its screen requests use) through popupClass().
class PopupView : public BasicView {
public:
    static constexpr const char* CLICK_CLOSE = "PopupView.CLICK_CLOSE";
    static constexpr const char* FRAME_LAYOUT = "popupBase";
    static constexpr double SLIDE_SECONDS = 0.3;
    // Design units the title field grows by.
    static constexpr double TITLE_GROWTH = 20;

    explicit PopupView(std::string title = "", std::string uiBuilderName = "none", std::any data = {},
                       bool visibleClose = true);

    // The class the pop-up's show and hide requests name.
    virtual ViewClass popupClass() const = 0;

    void registerView() override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;
    // Starts the closing slide; a pop-up that does more calls this base too.
    virtual void close();

    // Looks only inside the pop-up's own layout, never in the frame.
    std::shared_ptr<platform::display::DisplayObject> resolveUI(const std::string& label,
                                                                bool tryToResolve = false) const;

    const std::string& title() const { return _title; }
    void setTitle(std::string title);
    double backgroundW() const;
    double backgroundH() const;
    bool visibleClose() const { return _visibleClose; }

    // Null before registration or when the frame lacks them.
    const std::shared_ptr<UIButton>& btnClose() const { return _btnClose; }
    const std::shared_ptr<BasicUI>& contentHolder() const { return _content; }

    std::string_view packageName() const override { return "views.components"; }

protected:
    // For a pop-up whose content needs more room than the shared frame (design units): stretches
    // the background, keeps the close button as far from the right edge and the title's margins,
    // and takes the resting position again. Call it right after registerView().
    void resizeFrame(double width, double height);
    // Puts the text into the own layout's field of that name; a missing field is logged and
    // null comes back.
    std::shared_ptr<platform::display::TextField> setFieldText(const std::string& name,
                                                               const std::string& text);

    std::shared_ptr<BasicUI> _background;

private:
    // The resting position from the stage and background sizes, parked one stage width left.
    void placeAtRest();
    void slideTo(const platform::display::Point& end, std::function<void()> onComplete = {});
    // The stage's size, or the design frame's when there is no stage.
    platform::display::Point stageSize() const;

    std::string _title;
    std::string _ownLayout;
    bool _visibleClose;
    std::shared_ptr<UIButton> _btnClose;
    std::shared_ptr<BasicUI> _txtTitle;
    std::shared_ptr<BasicUI> _content;
    platform::ListenerHandle _closeClicked;
};

} // namespace bramble
