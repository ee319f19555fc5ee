#pragma once

#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Quad;
class Sprite;
} // namespace platform::display

namespace bramble {

class UIWaitingPoints;

// The veil over everything while some asynchronous work runs: it takes every touch aimed at the
// layers below, and shows white waiting dots in the middle.
class ViewWaiting : public BasicView {
public:
    static constexpr const char* NAME = "ViewWaiting";
    static inline const std::vector<std::string> TEXTURES{};
    static constexpr double BACK_ALPHA = 0.25;

    ViewWaiting();
    ~ViewWaiting() override;

    static ViewClass viewClass() { return ViewClass::of<ViewWaiting>(NAME); }

    void registerView() override;
    // Over at once.
    void hide(const std::string& transition = "none") override;

    const std::shared_ptr<platform::display::Quad>& back() const { return _back; }
    const std::shared_ptr<platform::display::Sprite>& points() const { return _pointsHolder; }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    std::shared_ptr<platform::display::Quad> _back;
    std::shared_ptr<platform::display::Sprite> _pointsHolder;
    std::unique_ptr<UIWaitingPoints> _points;
};

} // namespace bramble
