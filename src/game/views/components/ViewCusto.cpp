/*
 * Runs the editing of an animal's colours, sizes and name on a clone of the animal in the record.
 * Panel events go through onColor() and onSize() into the clone and out as a preview signal, while
 * names arrive from the key listener or the native dialog and go out as a name signal. update()
 * has to supply an animal first, as the edits do nothing without the clone. The old name taken
 * there is the fallback whenever the entry ends up empty. Opening a panel, validating or tearing
 * down ends the keyboard entry.
 */
#include "views/components/ViewCusto.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "vantel/events/EventBasic.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/uis/custo/UIPanelColor.hpp"
#include "views/components/uis/custo/UIPanelSize.hpp"
#include "platform/core/Utf8.hpp"
#include "platform/display/KeyboardEvent.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>

namespace bramble {

namespace display = platform::display;

namespace {

// The byte offsets where the text's characters start.
std::vector<std::size_t> charStarts(const std::string& text)
{
    // Steps by whole UTF-8 characters: "aéb" takes four bytes and gives the offsets 0, 1 and 3.
    // Cutting at one of these offsets cannot split a character.
    std::vector<std::size_t> starts;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t i = 0; i < text.size(); i += platform::utf8Step(bytes, text.size(), i).length)
        starts.push_back(i);
    return starts;
}

std::size_t charCount(const std::string& text)
{
    return charStarts(text).size();
}

} // namespace

ViewCusto::ViewCusto()
{
    setName(NAME);
}

ViewCusto::~ViewCusto() = default;

void ViewCusto::registerView()
{
    BasicView::registerView();
    const auto holder = [this] {
        auto sprite = std::make_shared<display::Sprite>();
        addChild(sprite);
        return sprite;
    };
    // The panels are created and wired at once but stay invisible until one of the show methods is
    // called.
    _uiPanelColor = std::make_unique<UIPanelColor>(holder());
    _uiPanelSize = std::make_unique<UIPanelSize>(holder());
    listenPanels();
    _uiPanelColor->setVisible(false);
    _uiPanelSize->setVisible(false);
}

void ViewCusto::listenPanels()
{
    // Ties one event type to one VOAnimal setter, so that a single handler serves the three
    // colours. The handles are kept in _panelEvents, which destroyWidgets() clears before the
    // panels go.
    const auto color = [this](BasicUI& panel, const char* type, void (VOAnimal::*set)(std::uint32_t)) {
        _panelEvents.push_back(
            panel.listen(type, [this, set](platform::Event& event) { onColor(set, event); }));
    };
    color(*_uiPanelColor, UIPanelColor::CHANGE_EYE_COLOR, &VOAnimal::setEyesColor);
    color(*_uiPanelColor, UIPanelColor::CHANGE_SKIN_COLOR, &VOAnimal::setSkinColor);
    color(*_uiPanelColor, UIPanelColor::CHANGE_FUR_COLOR, &VOAnimal::setCoatColor);
    // Sizes also pass their getter, which onSize() needs to tell a real change from a repeated
    // value.
    const auto size = [this](BasicUI& panel, const char* type, double (VOAnimal::*get)() const,
                             void (VOAnimal::*set)(double)) {
        _panelEvents.push_back(
            panel.listen(type, [this, get, set](platform::Event& event) { onSize(get, set, event); }));
    };
    size(*_uiPanelSize, UIPanelSize::CHANGE_BODY_SIZE, &VOAnimal::bodySize, &VOAnimal::setBodySize);
    size(*_uiPanelSize, UIPanelSize::CHANGE_HEAD_SIZE, &VOAnimal::headSize, &VOAnimal::setHeadSize);
    size(*_uiPanelSize, UIPanelSize::CHANGE_NOSE_SIZE, &VOAnimal::noseSize, &VOAnimal::setNoseSize);
}

void ViewCusto::update(std::shared_ptr<IDataBuilder> record)
{
    auto data = std::dynamic_pointer_cast<DataBuilderCusto>(record);
    // A record without an animal leaves the animal, the clone and the old name as they were, but
    // the base class still receives it.
    if (!data || !data->animal) {
        Log::w("Warning : ViewCusto -> no animal to customise", this);
        BasicView::update(std::move(record));
        return;
    }
    if (_uiPanelColor)
        _uiPanelColor->update(*data->animal);
    if (_uiPanelSize)
        _uiPanelSize->update(*data->animal);
    _animal = data->animal;
    // Edits go to this clone, so the stored animal keeps its values while the player tries things
    // out.
    _previewAnimal = _animal->cloneAnimal();
    _oldName = _previewAnimal->name();
    BasicView::update(std::move(record));
}

void ViewCusto::signalPreview()
{
    dispatchSignal(PREVIEW_ANIMAL, _previewAnimal);
}

void ViewCusto::signalName()
{
    dispatchSignal(UPDATE_ANIMAL_NAME, _previewAnimal);
}

void ViewCusto::onColor(void (VOAnimal::*set)(std::uint32_t), platform::Event& event)
{
    // An event of another class, or one whose payload is not exactly a std::uint32_t, ends as a
    // null pointer and is ignored.
    const auto* change = dynamic_cast<vantel::EventBasic*>(&event);
    const auto* color = change ? std::any_cast<std::uint32_t>(&change->data()) : nullptr;
    if (!color || !_previewAnimal)
        return;
    // Chosen again, the same colour still redraws the figure.
    ((*_previewAnimal).*set)(*color);
    signalPreview();
}

void ViewCusto::onSize(double (VOAnimal::*get)() const, void (VOAnimal::*set)(double), platform::Event& event)
{
    const auto* change = dynamic_cast<vantel::EventBasic*>(&event);
    const auto* size = change ? std::any_cast<double>(&change->data()) : nullptr;
    // A size equal to the current one is dropped before the signal, so a repeated value causes no
    // redraw. The payload must be a double; an int or float would not match the cast.
    if (!size || !_previewAnimal || ((*_previewAnimal).*get)() == *size)
        return;
    ((*_previewAnimal).*set)(*size);
    signalPreview();
}

void ViewCusto::showPersoName()
{
    if (!_previewAnimal || destroyed())
        return;
    // On a mobile device outside the web build the native dialog asks for the name, and the clone
    // keeps its present name until an answer comes. Elsewhere the placeholder is shown at once and
    // stands until the first key.
    if (!ConfigApplication::PLATFORM_WEB && !SystemProperties::isDesktopDevice()) {
        askName();
        return;
    }
    _previewAnimal->setName(PLACEHOLDER);
    signalName();
    startKeyboard();
}

void ViewCusto::startKeyboard()
{
    // Asking for the name again keeps the existing listener, so one key press is handled once.
    if (_keyListening.connected())
        return;
    // The view may not be on a stage yet, in which case the current stage is used.
    display::Stage* target = stage() ? stage() : display::Stage::current();
    if (!target) {
        Log::w("Warning : ViewCusto -> no stage to hear the keyboard on", this);
        return;
    }
    _keyListening = target->listen(display::KeyboardEvent::KEY_DOWN, [this](platform::Event& event) {
        if (auto* key = dynamic_cast<display::KeyboardEvent*>(&event))
            onKeyDown(*key);
    });
}

void ViewCusto::stopKeyboard()
{
    _keyListening.reset();
}

void ViewCusto::onKeyDown(display::KeyboardEvent& event)
{
    if (!_previewAnimal)
        return;
    std::string name = _previewAnimal->name();
    // The key code decides whether the key counts as a letter, but the character code is what gets
    // appended.
    if (event.keyCode() >= KEY_A && event.keyCode() <= KEY_Z) {
        // The first letter replaces the placeholder or the old name instead of extending it:
        // typing "B" over "_" gives "B", not "_B". This comes before the length check, so an old
        // name of ten characters does not block a new one.
        if (name == PLACEHOLDER || name == _oldName)
            name.clear();
        if (charCount(name) >= MAX_NAME_LENGTH)
            return;
        platform::utf8Append(name, event.charCode());
        _previewAnimal->setName(name);
        signalName();
    } else if (event.keyCode() == KEY_ERASE) {
        // Erasing from the start of the last character removes all its bytes: "Zoé" is cut at
        // offset 2 and leaves "Zo". When nothing is left the old name comes back, so the clone is
        // not given an empty name here.
        if (!name.empty())
            name.erase(charStarts(name).back());
        _previewAnimal->setName(name.empty() ? _oldName : name);
        signalName();
    }
}

void ViewCusto::askName()
{
    using platform::text::Translations;
    // The dialog's callback holds only a weak reference, so a pending dialog does not keep the
    // screen alive and an answer after its end is dropped.
    std::weak_ptr<ViewCusto> self = std::static_pointer_cast<ViewCusto>(shared_from_this());
    const std::string title = Translations::translate(TextKeys::NATIVE_POPUP_PSEUDO_INPUT);
    Dialog::getInstance().showInput(
        title, Translations::translate(TextKeys::NATIVE_POPUP_PSEUDO_TITLE),
        Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CONTINUE),
        [self](const std::string& text) {
            if (auto view = self.lock())
                view->onNameEntered(text);
        },
        Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CANCEL));
}

std::string ViewCusto::nameFromInput(const std::string& text, const std::string& inputTitle,
                                     const std::string& oldName)
{
    // The title is compared before the spaces go, as it may contain some itself. Spaces are
    // removed before the cut so they do not use up the limit: "Mister Pickles" becomes
    // "MisterPickles" and then "MisterPick".
    std::string name = text == inputTitle ? std::string() : text;
    std::erase(name, ' ');
    const std::vector<std::size_t> starts = charStarts(name);
    // With more than ten characters, starts[10] is the byte where the eleventh begins, so the
    // resize keeps exactly ten whole characters.
    if (starts.size() > MAX_NAME_LENGTH)
        name.resize(starts[MAX_NAME_LENGTH]);
    return name.empty() ? oldName : name;
}

void ViewCusto::onNameEntered(const std::string& text)
{
    // The view can still be held elsewhere after remove(), so a successful lock in the callback
    // does not prove that the screen is in use.
    if (_removed || !_previewAnimal)
        return;
    _previewAnimal->setName(nameFromInput(
        text, platform::text::Translations::translate(TextKeys::NATIVE_POPUP_PSEUDO_INPUT), _oldName));
    signalName();
}

void ViewCusto::showColorPannel()
{
    // Ends the name entry first, so letters pressed while a panel is open no longer change the
    // name.
    stopKeyboard();
    if (_uiPanelColor)
        _uiPanelColor->show();
    if (_uiPanelSize)
        _uiPanelSize->hide();
}

void ViewCusto::showSizePannel()
{
    stopKeyboard();
    if (_uiPanelColor)
        _uiPanelColor->hide();
    if (_uiPanelSize)
        _uiPanelSize->show();
}

void ViewCusto::onValid()
{
    stopKeyboard();
    if (!_previewAnimal)
        return;
    // Confirming without having typed would leave "_" as the name. The old name is put back and
    // signalled, so that listeners drop the placeholder too.
    if (_previewAnimal->name().empty() || _previewAnimal->name() == PLACEHOLDER) {
        _previewAnimal->setName(_oldName);
        signalName();
    }
}

void ViewCusto::hide(const std::string& transition)
{
    BasicView::hide(transition);
    if (_uiPanelColor)
        _uiPanelColor->hide();
    if (_uiPanelSize)
        _uiPanelSize->hide();
    // The hidden signal waits for HIDDEN_DELAY; destroyWidgets() cancels it if the screen is torn
    // down earlier.
    _hiddenSignal.start(*this, HIDDEN_DELAY);
}

void ViewCusto::destroyWidgets()
{
    // Called from both remove() and onPreDestroy(), so it has to bear a second run: by then the
    // handles are empty and the panel pointers null. The listeners are dropped before the panels
    // that raise their events are destroyed.
    stopKeyboard();
    _panelEvents.clear();
    _hiddenSignal.cancel();
    // The casts give both pointers the common base type that the braced list needs.
    for (BasicUI* panel :
         {static_cast<BasicUI*>(_uiPanelColor.get()), static_cast<BasicUI*>(_uiPanelSize.get())})
        if (panel)
            panel->destroy();
    _uiPanelColor.reset();
    _uiPanelSize.reset();
}

void ViewCusto::onPreDestroy()
{
    destroyWidgets();
}

void ViewCusto::remove()
{
    if (_removed)
        return;
    // Set before the teardown, so a call to remove() from within it returns at once.
    _removed = true;
    destroyWidgets();
    BasicView::remove();
    GetVantelAssets::removeTextureAtlas(TEXTURES);
}

} // namespace bramble
