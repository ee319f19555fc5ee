#pragma once

namespace bramble {

// Design units of the 1920 x 1280 frame to GPU stage pixels: value / texture factor / scale
// factor, the two factors the root object stored in GetVantelAssets at start. Calling it
// before they are stored is a programming error and throws.
double convertXHD(double value);

} // namespace bramble
