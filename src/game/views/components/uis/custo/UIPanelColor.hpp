#pragma once

#include "models/vos/VOAnimal.hpp"
#include "views/components/uis/custo/UISlidingPanel.hpp"
#include "platform/core/ListenerHandle.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

class UIButton;

// The colour panel: four swatches for each of the eyes, the skin and the coat, tinted with the
// first four colours of the animal's palettes. A swatch pressed raises its part's event with its
// colour (an RGB std::uint32_t) as data.
class UIPanelColor : public UISlidingPanel {
public:
    static constexpr const char* LAYOUT = "colorPannel";
    static constexpr const char* CHANGE_EYE_COLOR = "UIPanelColor.CHANGE_EYE_COLOR";
    static constexpr const char* CHANGE_SKIN_COLOR = "UIPanelColor.CHANGE_SKIN_COLOR";
    static constexpr const char* CHANGE_FUR_COLOR = "UIPanelColor.CHANGE_FUR_COLOR";
    static constexpr int SWATCHES = 4;

    explicit UIPanelColor(std::shared_ptr<platform::display::DisplayObject> container);
    ~UIPanelColor() override;

    void update(const VOAnimal& animal);

    // By part ("eye", "skin", "fur") and index; null before update or when the layout lacks it.
    UIButton* swatch(const std::string& part, int index) const;

protected:
    void onPreDestroy() override;

private:
    struct Part {
        const char* part;
        const char* path;
        const char* event;
    };
    static constexpr std::array<Part, 3> PARTS{{
        {"eye", "sColorPannel.sEyePart", CHANGE_EYE_COLOR},
        {"skin", "sColorPannel.sSkinPart", CHANGE_SKIN_COLOR},
        {"fur", "sColorPannel.sFurPart", CHANGE_FUR_COLOR},
    }};

    void makeSwatch(std::size_t part, int index, const std::vector<std::uint32_t>& palette);
    void onSwatch(platform::Event& event);
    void dropSwatches();

    std::array<std::array<std::shared_ptr<UIButton>, SWATCHES>, 3> _swatches;
    std::vector<platform::ListenerHandle> _clicks;
};

} // namespace bramble
