#pragma once

#include "models/vos/VOAnimal.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/DelayedHidden.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <memory>
#include <string>

namespace platform::display {
class KeyboardEvent;
} // namespace platform::display

namespace bramble {

class UIPanelColor;
class UIPanelSize;

// The customisation screen: a colour panel and a size panel that slide in from the left, and
// the name typed on the keyboard (desktop and web) or in the native text-input dialog (mobile).
// It edits a copy of the current animal, never the animal itself, and signals every change with
// that copy so the figure and the name sign follow.
class ViewCusto : public BasicView {
public:
    static constexpr const char* NAME = "ViewCusto";
    static constexpr const char* TEXTURES = "custoScreen";
    static constexpr const char* PREVIEW_ANIMAL = "ViewCusto.previewAnimal";
    static constexpr const char* UPDATE_ANIMAL_NAME = "ViewCusto.updateAnimalName";
    // Never raised by the screen itself.
    static constexpr const char* UPDATE_ANIMAL = "ViewCusto.updateAnimal";
    static constexpr const char* PLACEHOLDER = "_";
    static constexpr std::size_t MAX_NAME_LENGTH = 10;
    static constexpr std::uint32_t KEY_A = 65;
    static constexpr std::uint32_t KEY_Z = 90;
    static constexpr std::uint32_t KEY_ERASE = 8;
    static constexpr double HIDDEN_DELAY = 1.01;

    ViewCusto();
    ~ViewCusto() override;

    static ViewClass viewClass() { return ViewClass::of<ViewCusto>(NAME); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    void showPersoName();
    void showColorPannel();
    void showSizePannel();
    void onValid();

    // The stored animal, read only.
    const std::shared_ptr<VOAnimal>& animal() const { return _animal; }
    // The copy being edited.
    const std::shared_ptr<VOAnimal>& previewAnimal() const { return _previewAnimal; }
    const std::string& oldName() const { return _oldName; }
    bool listensToKeyboard() const { return _keyListening.connected(); }
    UIPanelColor* colorPanel() const { return _uiPanelColor.get(); }
    UIPanelSize* sizePanel() const { return _uiPanelSize.get(); }

    // The name the mobile dialog's text gives: without spaces, at most ten characters, the old
    // name when nothing is left (the dialog's own title counts as nothing).
    static std::string nameFromInput(const std::string& text, const std::string& inputTitle,
                                     const std::string& oldName);

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    void listenPanels();
    void onColor(void (VOAnimal::*set)(std::uint32_t), platform::Event& event);
    void onSize(double (VOAnimal::*get)() const, void (VOAnimal::*set)(double), platform::Event& event);
    void startKeyboard();
    void stopKeyboard();
    void onKeyDown(platform::display::KeyboardEvent& event);
    void askName();
    void onNameEntered(const std::string& text);
    void signalPreview();
    void signalName();
    void destroyWidgets();

    std::shared_ptr<VOAnimal> _animal;
    std::shared_ptr<VOAnimal> _previewAnimal;
    std::string _oldName;
    std::unique_ptr<UIPanelColor> _uiPanelColor;
    std::unique_ptr<UIPanelSize> _uiPanelSize;
    std::vector<platform::ListenerHandle> _panelEvents;
    platform::ListenerHandle _keyListening;
    DelayedHidden _hiddenSignal;
    bool _removed = false;
};

} // namespace bramble
