/*
 * Builds the splash layout on the view when it registers, at most once, and releases it before the
 * view is destroyed.
 */
#include "views/components/ViewSplash.hpp"

#include "views/components/SplashLayout.hpp"

namespace bramble {

ViewSplash::ViewSplash()
{
    setName(NAME);
}

ViewSplash::~ViewSplash() = default;

void ViewSplash::registerView()
{
    BasicView::registerView();
    if (!_layout && !destroyed())
        _layout = std::make_unique<SplashLayout>(*this);
}

void ViewSplash::onPreDestroy()
{
    _layout.reset();
}

} // namespace bramble
