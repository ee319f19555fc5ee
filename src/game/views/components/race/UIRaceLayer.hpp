#pragma once

#include "models/vos/VORaceElement.hpp"
#include "vantel/ui/BasicUI.hpp"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Image;
class QuadBatch;
class Sprite;
} // namespace platform::display

namespace bramble {

class UIRaceElement;

// One parallax layer of the race scenery. It keeps a pool of decor elements, scatters them over
// two screen-wide parts without overlap among elements of one depth, and each time it has
// scrolled a screen width it recycles the elements left behind and scatters a new part ahead.
// The placed elements live in one flattened sprite, unflattened only while they change.
// A layer may add a strip (one batch of images) that scrolls by the exact fraction and wraps
// with its period. Touches are ignored.
class UIRaceLayer : public BasicUI {
public:
    using Records = std::vector<std::shared_ptr<VORaceElement>>;
    using Element = std::shared_ptr<UIRaceElement>;
    static constexpr int PLACE_TRIES = 10;

    // `layer` is the replay's number for the layer; it plays no part in drawing.
    UIRaceLayer(std::shared_ptr<platform::display::DisplayObject> content, int layer, double parallaxSpeed,
                Records raceElements);
    ~UIRaceLayer() override;

    // One frame of scrolling at the base speed, in stage pixels.
    virtual void translate(double speed);

    // The last element of that type in the pool, moved to the used list; null when none is left.
    Element getElementByType(const std::string& type);

    int layer() const { return _layer; }
    double parallaxSpeed() const { return _parallaxSpeed; }
    bool first() const { return _first; }
    const std::shared_ptr<platform::display::Sprite>& elementSprite() const { return _elementSprite; }
    const std::vector<Element>& pool() const { return _uis; }
    const std::vector<Element>& usedUis() const { return _usedUis; }
    // Null when the layer has no strip or its texture is missing.
    const std::shared_ptr<platform::display::QuadBatch>& strip() const { return _strip; }
    double stripPeriod() const { return _stripPeriod; }

    // A whole number from a to b, each equally likely, from the game's one source of chance.
    static int randomWhole(int a, int b);
    // The smallest whole number of pixels not below a step, blind to the rounding noise of the
    // product (30 x 0.2 is one step of 6).
    static double wholeStep(double step);

    std::string_view packageName() const override { return "views.components.race"; }

protected:
    // For the subclasses, which draw their parts themselves once they are constructed.
    struct Deferred {};
    UIRaceLayer(std::shared_ptr<platform::display::DisplayObject> content, int layer, double parallaxSpeed,
                Records raceElements, Deferred);

    // The first two parts, then the sprite flattened; the subclass constructors call it.
    void drawParts();
    // The base renews the pool's random order; the subclasses then place their elements.
    virtual void drawFirstPart();
    virtual void drawSecondPart();
    // Up to `count` elements of `type`, each at a whole x from min to max.
    void placeElements(int min, int max, int count, const std::string& type);
    // One placement of a layer's row: a count from `fewest` to `most` of one type.
    struct Placement {
        const char* type;
        int fewest;
        int most;
    };
    // For each placement in order, its count drawn (a fixed count is not drawn), then placed.
    void placeRow(std::initializer_list<Placement> row, int min, int max);
    // Shifts every placed element by dx and pools those left more than a stage width behind.
    void replaceUis(double dx);

    // The stage width the layer was built for.
    double stageWidth() const { return _stageWidth; }
    // The first part ends at W; later parts span W to 2 W, beyond the right edge.
    int firstPartEnd() const { return static_cast<int>(_stageWidth); }
    int laterPartStart() const { return firstPartEnd(); }
    int laterPartEnd() const { return 2 * firstPartEnd(); }
    // 100 design pixels (scaled) kept free at the left of the first part.
    static int firstPartMargin();

    // An image of the texture, or null with a warning.
    std::shared_ptr<platform::display::Image> stripImage(const std::string& texture);
    // Adds the strip above the elements, or below them.
    void setStrip(std::shared_ptr<platform::display::QuadBatch> strip, double period, bool belowElements);
    // The strip moves by the exact fraction and wraps by its period.
    void moveStrip(double speed);

    void onPreDestroy() override;

private:
    void shufflePool();
    bool overlapsSameDepth(const UIRaceElement& element) const;

    int _layer;
    double _parallaxSpeed;
    bool _first = true;
    double _stageWidth;
    Records _raceElements;
    std::shared_ptr<platform::display::Sprite> _elementSprite;
    std::vector<Element> _uis;
    std::vector<Element> _usedUis;
    std::shared_ptr<platform::display::QuadBatch> _strip;
    double _stripPeriod = 0;
};

} // namespace bramble
