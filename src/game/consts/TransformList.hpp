#pragma once

namespace bramble {

// Layout numbers in design units of the 1920 by 1280 reference screen.
class TransformList {
public:
    // The ground is a sphere centred at x 960, y GROUND_POSITION_Y + GROUND_SPHERE_HEIGHT.
    static constexpr int GROUND_POSITION_Y = 836;
    // Feet line: the animals stand on a circle 34 units inside the ground sphere.
    static constexpr int GROUND_SHEEP_Y = 870;
    static constexpr int HEADER_HEIGHT = 182;
    static constexpr int GROUND_SPHERE_HEIGHT = 2315;
    static constexpr int FOOTER_BUTTON_WIDTH = 360;
};

} // namespace bramble
