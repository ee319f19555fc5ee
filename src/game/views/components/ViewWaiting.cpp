/*
 * Covers the stage with a translucent black quad and centres the waiting dots above it, building
 * both once on registration. The dots draw into a sprite held by the view, and the object driving
 * them is destroyed ahead of the view.
 */
#include "views/components/ViewWaiting.hpp"

#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/uis/UIWaitingPoints.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"

namespace bramble {

namespace display = platform::display;

ViewWaiting::ViewWaiting()
{
    setName(NAME);
}

ViewWaiting::~ViewWaiting() = default;

void ViewWaiting::registerView()
{
    BasicView::registerView();
    // Registering again would stack a second veil, and the base call may have left the view
    // destroyed.
    if (_back || destroyed())
        return;
    const double width = SplashLayout::stageWidth();
    const double height = SplashLayout::stageHeight();
    _back = UtilsDisplay::getQuad(width, height, 0x000000);
    _back->setAlpha(BACK_ALPHA);
    addChild(_back);

    _pointsHolder = std::make_shared<display::Sprite>();
    _points = std::make_unique<UIWaitingPoints>(_pointsHolder);
    addChild(_pointsHolder);
    // The dots stand on their baseline: half their height below the middle centres them.
    _pointsHolder->setX(width / 2);
    _pointsHolder->setY(height / 2 + _pointsHolder->height() / 2);
}

void ViewWaiting::hide(const std::string& transition)
{
    BasicView::hide(transition);
    // Sent straight after the base hide, whatever transition was passed.
    dispatchSignal(HIDDEN);
}

void ViewWaiting::onPreDestroy()
{
    if (_points) {
        _points->destroy();
        _points.reset();
    }
}

} // namespace bramble
