#pragma once

namespace platform::mvc {
class Injector;
}

namespace bramble {

// Whether the player's first run of the tutorial is on: a chapter is pending and the player's
// tutorial flag is still 0. A finished player whose newer script holds a new chapter is not in
// it. False when the tutorial or player model is not mapped.
bool tutorialRuns(platform::mvc::Injector& injector);

} // namespace bramble
