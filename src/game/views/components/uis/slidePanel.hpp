#pragma once

#include <functional>

namespace bramble {

class BasicUI;

// The side panels' moves along x. In: visible and touchable, then a 0.5 s out-back slide to the
// x. Out: a 0.1 s slide to the x, then the callback unless the panel has gone meanwhile.
void slidePanelIn(BasicUI& panel, double x, std::function<void()> onArrived = {});
void slidePanelOut(BasicUI& panel, double x, std::function<void()> onGone);

} // namespace bramble
