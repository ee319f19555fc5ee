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

// The player's choice between the save on this device and the one in the cloud: a summary of
// each over its own button, the local one on the left. There is no other way out; a choice
// closes the pop-up and signals at once, and the mediator acts once the slide is over.
class ViewConflict : public PopupView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewConflict";
    static constexpr const char* LOCAL = "ViewConflict.LOCAL";
    static constexpr const char* REMOTE = "ViewConflict.REMOTE";
    static constexpr const char* LAYOUT = "popupConflict";
    static inline const std::vector<std::string> TEXTURES{"popupConflict"};
    // Design units between the buttons' bottom edge and the frame's.
    static constexpr double BUTTON_BOTTOM = 24;

    ViewConflict();
    ~ViewConflict() override;

    static ViewClass viewClass() { return ViewClass::of<ViewConflict>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void remove() override;
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    const std::shared_ptr<UIBigButton>& localButton() const { return _btnLocal; }
    const std::shared_ptr<UIBigButton>& remoteButton() const { return _btnRemote; }

private:
    std::shared_ptr<UIBigButton> makeButton(double column, const char* signal);
    void choose(const char* signal);

    std::shared_ptr<UIBigButton> _btnLocal;
    std::shared_ptr<UIBigButton> _btnRemote;
    std::vector<platform::ListenerHandle> _buttonClicked;
    bool _chosen = false;
};

} // namespace bramble
