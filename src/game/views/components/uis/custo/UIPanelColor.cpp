/*
 * Turns an animal's three palettes into rows of clickable swatches and their clicks into colour
 * events. Each update drops the former buttons and builds new ones, tinting the layout's picture
 * before the button flattens it. A button carries its DataColor as event data; onSwatch reads it
 * back and uses its part name to find the event to raise. PARTS ties these steps together, since
 * its index also selects the palette and the row in _swatches.
 */
#include "views/components/uis/custo/UIPanelColor.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/events/EventBasic.hpp"
#include "views/components/uis/UIButton.hpp"
#include "views/components/uis/custo/DataColor.hpp"
#include "platform/display/Image.hpp"

namespace bramble {

namespace display = platform::display;

UIPanelColor::UIPanelColor(std::shared_ptr<display::DisplayObject> container)
    : UISlidingPanel(std::move(container), LAYOUT)
{
    caption("sColorPannel.sEyePart.txtTitle", TextKeys::CUSTO_COLOR_EYE);
    caption("sColorPannel.sSkinPart.txtTitle", TextKeys::CUSTO_COLOR_SKIN);
    caption("sColorPannel.sFurPart.txtTitle", TextKeys::CUSTO_COLOR_FUR);
    caption("sColorPannel.txtTitle", TextKeys::CUSTO_COLORS_TITLE);
}

UIPanelColor::~UIPanelColor() = default;

void UIPanelColor::update(const VOAnimal& animal)
{
    if (destroyed())
        return;
    dropSwatches();
    // Must keep the order of PARTS (eye, skin, fur), because both are read with the same index;
    // the coat's colours serve as "fur".
    const std::array<const std::vector<std::uint32_t>*, 3> palettes{
        &animal.eyesColors(), &animal.skinColors(), &animal.coatColors()};
    for (int i = 0; i < SWATCHES; ++i)
        for (std::size_t p = 0; p < PARTS.size(); ++p)
            makeSwatch(p, i, *palettes[p]);
}

void UIPanelColor::makeSwatch(std::size_t p, int index, const std::vector<std::uint32_t>& palette)
{
    const std::string path = std::string(PARTS[p].path) + ".sBtn" + std::to_string(index);
    auto content = resolveUI(path);
    if (!content) {
        Log::w("Warning : UIPanelColor -> the layout has no swatch " + path, this);
        return;
    }
    // A palette of three colours hides the swatch at index 3 and leaves its entry null. The check
    // also guards the palette reads below.
    if (static_cast<std::size_t>(index) >= palette.size()) {
        Log::w("Warning : UIPanelColor -> the animal offers no colour " + std::to_string(index) +
                   " for the " + PARTS[p].part,
               this);
        content->setVisible(false);
        return;
    }
    // A swatch already flattened by an earlier update has lost its picture.
    auto picture = std::dynamic_pointer_cast<display::Quad>(resolveUI(path + ".iColor"));
    if (picture)
        picture->setColor(palette[index] & 0xFFFFFF);
    else
        Log::w("Warning : UIPanelColor -> the swatch " + path + " has no picture iColor", this);
    // Undoes the hiding by an earlier update whose palette was too short.
    content->setVisible(true);
    // The mask keeps the low 24 bits, the RGB part: 0xFF3366CC becomes 0x3366CC.
    DataColor data{static_cast<std::int32_t>(palette[index] & 0xFFFFFF), PARTS[p].part};
    auto button = std::make_shared<UIButton>(content, "none", data);
    button->flatAndCenter();
    _clicks.push_back(button->listen(UIButton::CLICKED, [this](platform::Event& event) { onSwatch(event); }));
    _swatches[p][index] = std::move(button);
}

void UIPanelColor::onSwatch(platform::Event& event)
{
    const auto* click = dynamic_cast<vantel::EventBasic*>(&event);
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // such an event is ignored.
    const auto* data = click ? std::any_cast<DataColor>(&click->data()) : nullptr;
    if (!data)
        return;
    for (const Part& part : PARTS) {
        if (data->part != part.part)
            continue;
        // The cast back to std::uint32_t matters: any_cast matches exact types, so listeners must
        // ask for that one.
        vantel::EventBasic change(part.event, this, static_cast<std::uint32_t>(data->color));
        dispatch(change);
        return;
    }
}

UIButton* UIPanelColor::swatch(const std::string& part, int index) const
{
    if (index < 0 || index >= SWATCHES)
        return nullptr;
    for (std::size_t p = 0; p < PARTS.size(); ++p)
        if (part == PARTS[p].part)
            return _swatches[p][index].get();
    return nullptr;
}

void UIPanelColor::dropSwatches()
{
    // The click handles go before the buttons they listen to.
    _clicks.clear();
    for (auto& part : _swatches)
        for (auto& button : part) {
            // Entries are null before the first update and for swatches that were skipped.
            if (button)
                button->destroy();
            button.reset();
        }
}

void UIPanelColor::onPreDestroy()
{
    dropSwatches();
}

} // namespace bramble
