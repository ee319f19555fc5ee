/*
 * Fills the delivered pop-up's texts and wires its single button, whose press ends in the
 * subclass's onButton(). Names are looked up inside the pop-up's own layout, so fill() has to
 * follow registerView(). It may run again to refresh the texts, while the button is wrapped only
 * once.
 */
#include "views/components/EndDeliveryPopup.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "models/vos/VOAnimal.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/uis/UIButton.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"
#include "utils/replaceText.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;
using platform::text::Translations;

namespace {

// Only ASCII letters change: the bytes of other UTF-8 letters stay as they are.
std::string lowerCase(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

EndDeliveryPopup::EndDeliveryPopup(std::string title, std::string layout)
    : PopupView(std::move(title), std::move(layout))
{
}

EndDeliveryPopup::~EndDeliveryPopup() = default;

// With the names "Lion" and "Cats", "A %type of the %family" becomes "A lion of the cats". A null
// animal replaces both marks with nothing, and a second "%type" would stay as written.
std::string EndDeliveryPopup::describe(std::string text, const VOAnimal* animal)
{
    const std::string type = animal ? lowerCase(Translations::translate(animal->typeStringKey())) : "";
    const std::string family = animal ? lowerCase(Translations::translate(animal->familyStringKey())) : "";
    return replaceFirst(replaceFirst(std::move(text), TYPE_MARK, type), FAMILY_MARK, family);
}

// A missing field has already been logged by setFieldText(), so it is just skipped here.
void EndDeliveryPopup::setText(const std::string& name, const std::string& text, bool grows)
{
    auto field = setFieldText(name, text);
    if (field && grows)
        field->setAutoSize(display::TextFieldAutoSize::Vertical);
}

void EndDeliveryPopup::fill(const VOAnimal* animal, const char* descriptionKey, const char* hintKey,
                            const char* buttonKey)
{
    setText("txtDelivery", describe(Translations::translate(descriptionKey), animal), true);
    setText("txtGarage", Translations::translate(hintKey), true);
    // A repeated call stops here: the two texts above are new, but the button keeps its first
    // caption and its one listener.
    if (_button)
        return;
    auto part = resolveUI("sBtnGarage");
    if (!part) {
        Log::w("Warning : " + popupClass().name() + " -> the layout has no \"sBtnGarage\"", this);
        return;
    }
    setText("sBtnGarage.txtPrice", Translations::translate(buttonKey), false);
    _button = std::make_shared<UIButton>(part);
    _button->flatAndCenter();
    _buttonClicked = _button->listen(UIButton::CLICKED, [this](platform::Event&) { onButton(); });
}

void EndDeliveryPopup::remove()
{
    if (destroyed())
        return;
    // The listener captures this pop-up, so it is dropped before the button and the frame are torn
    // down.
    _buttonClicked.reset();
    UtilsDisplay::destroy(_button);
    PopupView::remove();
}

} // namespace bramble
