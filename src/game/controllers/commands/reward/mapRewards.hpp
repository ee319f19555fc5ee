#pragma once

namespace bramble {

class Wiring;

// Adds the rows of the rewarded videos: the ad-for-tickets pop-up and the two video commands.
void mapRewards(Wiring& wiring);

} // namespace bramble
