#pragma once

#include "models/vos/VOSponsor.hpp"
#include "utils/tween/DelaySlot.hpp"
#include "vantel/ui/BasicUI.hpp"

#include <memory>
#include <string>

namespace platform::display {
class Image;
class Sprite;
} // namespace platform::display

namespace bramble {

// The selected sponsor standing large on its box in the middle of the screen: in its colours
// once unlocked, a black silhouette before. A new sponsor replaces the shown one by shrinking it
// away and growing the new one half a second later.
class UISponsorBox : public BasicUI {
public:
    static constexpr const char* LAYOUT = "sponsorBox";
    static constexpr double POP_DELAY = 0.5;
    static constexpr double GROW_SECONDS = 0.5;
    static constexpr double SWAP_DELAY = 0.5;
    // Box-image widths.
    static constexpr double CLIP_WIDTHS = 3;

    explicit UISponsorBox(std::shared_ptr<platform::display::DisplayObject> container);
    ~UISponsorBox() override;

    void show() override;
    void hide() override;
    void update(std::shared_ptr<VOSponsor> sponsor);

    // "sponsorPreview" + world + "_" + skin.
    static std::string previewName(const VOSponsor& sponsor);

    // The picture shown or growing; null while none is.
    const std::shared_ptr<platform::display::Image>& picture() const { return _picture; }
    const std::shared_ptr<VOSponsor>& sponsor() const { return _sponsor; }
    const std::shared_ptr<platform::display::Sprite>& holder() const { return _holder; }
    const std::shared_ptr<platform::display::Sprite>& window() const { return _window; }
    bool swapPending() const { return _delayed.pending(); }

    std::string_view packageName() const override { return "views.components.sponsors"; }

protected:
    void onPreDestroy() override;

private:
    void showPicture();

    std::shared_ptr<platform::display::Sprite> _holder;
    std::shared_ptr<platform::display::Sprite> _window;
    std::shared_ptr<platform::display::Image> _picture;
    DelaySlot _delayed;
    std::shared_ptr<VOSponsor> _sponsor;
    bool _first = true;
};

} // namespace bramble
