#pragma once

#include "vantel/ui/BasicUI.hpp"

#include <memory>

namespace platform::display {
class QuadBatch;
} // namespace platform::display

namespace bramble {

// The footer's strip, drawn still by the screens that hide the real footer: a mirrored and a
// plain copy of "backFooter" side by side in one batch, at the footer's height and widened to
// the stage. It takes no touch.
class UIFakeFooter : public BasicUI {
public:
    static constexpr const char* TEXTURE = "backFooter";
    // Design units.
    static constexpr double FOOTER_Y = 1024;

    explicit UIFakeFooter(std::shared_ptr<platform::display::DisplayObject> container);

    // Null when the texture is missing.
    const std::shared_ptr<platform::display::QuadBatch>& batch() const { return _batch; }

    std::string_view packageName() const override { return "views.components.uis"; }

protected:
    void onPreDestroy() override { _batch.reset(); }

private:
    std::shared_ptr<platform::display::QuadBatch> _batch;
};

} // namespace bramble
