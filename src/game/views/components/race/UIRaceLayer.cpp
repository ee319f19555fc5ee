/*
 * Pools decor elements, scatters them over two stage widths of one sprite and scrolls that sprite
 * leftwards without end. An element belongs either to _uis, the free pool, or to _usedUis, the
 * placed ones: getElementByType takes it out, and a failed placement or replaceUis puts it back.
 * drawParts fills both widths once; after that translate moves the sprite and, past one stage
 * width, shifts the elements, resets the sprite and draws a new second part.
 */
#include "views/components/race/UIRaceLayer.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "views/components/race/UIRaceElement.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/QuadBatch.hpp"
#include "platform/display/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bramble {

namespace display = platform::display;

UIRaceLayer::UIRaceLayer(std::shared_ptr<display::DisplayObject> content, int layer, double parallaxSpeed,
                         Records raceElements)
    : UIRaceLayer(std::move(content), layer, parallaxSpeed, std::move(raceElements), Deferred{})
{
    drawParts();
}

// Leaves the drawing to the caller: a virtual call made while a base constructor runs reaches only
// the base versions, so a subclass's own drawFirstPart would be skipped.
UIRaceLayer::UIRaceLayer(std::shared_ptr<display::DisplayObject> content, int layer, double parallaxSpeed,
                         Records raceElements, Deferred)
    : BasicUI(std::move(content)), _layer(layer), _parallaxSpeed(parallaxSpeed),
      _stageWidth(SplashLayout::stageWidth()), _raceElements(std::move(raceElements))
{
    setTouchable(false);
    for (const auto& record : _raceElements) {
        if (!record)
            continue;
        for (int copy = 0; copy < record->max(); ++copy) {
            auto element = std::make_shared<UIRaceElement>(std::make_shared<display::Sprite>(), record);
            if (!element->built()) {
                Log::w("Warning : UIRaceLayer -> no layout \"" + record->uiBuilderName() + "\" for the \"" +
                           record->type() + "\" elements",
                       this);
                element->destroy();
                // The remaining copies use the same record and layout, so one failure ends the
                // record with a single warning.
                break;
            }
            _uis.push_back(std::move(element));
        }
    }
    _elementSprite = std::make_shared<display::Sprite>();
    addChild(_elementSprite);
}

UIRaceLayer::~UIRaceLayer() = default;

void UIRaceLayer::drawParts()
{
    drawFirstPart();
    drawSecondPart();
    _first = false;
    _elementSprite->flatten();
}

void UIRaceLayer::drawFirstPart()
{
    shufflePool();
}

void UIRaceLayer::drawSecondPart()
{
    shufflePool();
}

void UIRaceLayer::shufflePool()
{
    // Swaps each slot, from the last down, with a random one at or below it. The std::min keeps j
    // in range even if the draw came out as 1.
    for (std::size_t i = _uis.size(); i > 1; --i) {
        auto j = static_cast<std::size_t>(std::floor(platform::random().next() * static_cast<double>(i)));
        std::swap(_uis[i - 1], _uis[std::min(j, i - 1)]);
    }
}

int UIRaceLayer::randomWhole(int a, int b)
{
    // Nearest to a value spread over [a - 0.5, b + 0.5), a half rounding up.
    const double spread = (b - a + 1) * platform::random().next() + a - 0.5;
    // For a = 2 and b = 5, a draw of 0 gives 1.5 and so 2, and a draw of 0.5 gives 3.5 and so 4.
    return static_cast<int>(std::floor(spread + 0.5));
}

double UIRaceLayer::wholeStep(double step)
{
    // A step of 0.6 becomes 1, while 6.0000000001 stays 6 instead of becoming 7.
    return std::ceil(step - 1e-9);
}

int UIRaceLayer::firstPartMargin()
{
    return static_cast<int>(std::floor(100 * GetVantelAssets::scaleFactor()));
}

UIRaceLayer::Element UIRaceLayer::getElementByType(const std::string& type)
{
    for (auto it = _uis.rbegin(); it != _uis.rend(); ++it) {
        if ((*it)->vo()->type() != type)
            continue;
        Element element = *it;
        // base() of the next reverse iterator points at the same element as it. The erase
        // invalidates the iterators, so the element is copied first and the loop is left at once.
        _uis.erase(std::next(it).base());
        _usedUis.push_back(element);
        return element;
    }
    return nullptr;
}

bool UIRaceLayer::overlapsSameDepth(const UIRaceElement& element) const
{
    const double left = element.x();
    const double right = left + element.width();
    for (const auto& other : _usedUis) {
        // The element being tested is already in _usedUis, put there by getElementByType, and
        // would otherwise collide with itself.
        if (other.get() == &element || other->vo()->depth() != element.vo()->depth())
            continue;
        // Spans that only touch leave each other free.
        if (left < other->x() + other->width() && other->x() < right)
            return true;
    }
    return false;
}

void UIRaceLayer::placeElements(int min, int max, int count, const std::string& type)
{
    for (int turn = 0; turn < count; ++turn) {
        Element element = getElementByType(type);
        if (!element)
            continue;
        _elementSprite->unflatten();
        bool placed = false;
        // Draws a new x up to PLACE_TRIES times. The used list holds the elements of both parts,
        // so one that reaches over the border between them also blocks its neighbours.
        for (int attempt = 0; attempt < PLACE_TRIES && !placed; ++attempt) {
            element->setX(randomWhole(min, max));
            placed = !overlapsSameDepth(*element);
        }
        if (placed) {
            _elementSprite->addChild(element->content());
        } else {
            _usedUis.erase(std::find(_usedUis.begin(), _usedUis.end(), element));
            // Back at the end of the pool, this element is the first that the next turn for the
            // same type finds, and it gets a fresh set of tries.
            _uis.push_back(element);
        }
        _elementSprite->flatten();
    }
}

void UIRaceLayer::placeRow(std::initializer_list<Placement> row, int min, int max)
{
    for (const Placement& placement : row) {
        const int count =
            placement.fewest == placement.most ? placement.fewest : randomWhole(placement.fewest, placement.most);
        placeElements(min, max, count, placement.type);
    }
}

void UIRaceLayer::replaceUis(double dx)
{
    _elementSprite->unflatten();
    // Runs backwards so that an erase moves only entries that were already visited.
    for (std::size_t i = _usedUis.size(); i-- > 0;) {
        Element element = _usedUis[i];
        element->setX(element->x() + dx);
        if (element->x() + element->width() < -_stageWidth) {
            _elementSprite->removeChild(element->content().get());
            _usedUis.erase(_usedUis.begin() + static_cast<std::ptrdiff_t>(i));
            _uis.push_back(element);
        }
    }
    _elementSprite->flatten();
}

void UIRaceLayer::translate(double speed)
{
    // Whole pixels keep the baked copy sharp; the strips move by the exact fraction instead.
    _elementSprite->setX(_elementSprite->x() - wholeStep(speed * _parallaxSpeed));
    if (_elementSprite->x() < -_stageWidth) {
        // The two shifts cancel on screen: with a stage of 1000 and the sprite at -1004, an
        // element at 1300 shows at 296, and afterwards it is at 300 in a sprite at -4. The new
        // part must come last, since it is placed from 1000 to 2000 in the shifted coordinates and
        // can reuse the elements just pooled.
        replaceUis(-_stageWidth);
        _elementSprite->setX(_elementSprite->x() + _stageWidth);
        drawSecondPart();
    }
}

std::shared_ptr<display::Image> UIRaceLayer::stripImage(const std::string& texture)
{
    auto found = GetVantelAssets::getTexture(texture);
    if (!found) {
        Log::w("Warning : UIRaceLayer -> no texture \"" + texture + "\"", this);
        return nullptr;
    }
    return std::make_shared<display::Image>(found);
}

void UIRaceLayer::setStrip(std::shared_ptr<display::QuadBatch> strip, double period, bool belowElements)
{
    _strip = std::move(strip);
    _stripPeriod = period;
    _strip->setTouchable(false);
    if (belowElements) {
        auto container = contentAsContainer();
        // Taking the index of the element sprite puts the strip directly beneath it.
        addChildAt(_strip, container ? container->getChildIndex(_elementSprite.get()) : 0);
    } else {
        addChild(_strip);
    }
}

void UIRaceLayer::moveStrip(double speed)
{
    if (!_strip)
        return;
    _strip->setX(_strip->x() - speed * _parallaxSpeed);
    // The strip's pattern repeats after one period, so a jump of exactly that length does not
    // show.
    if (_strip->x() < -_stripPeriod)
        _strip->setX(_strip->x() + _stripPeriod);
}

void UIRaceLayer::onPreDestroy()
{
    // Pooled elements are not children of the sprite, so both lists are destroyed by hand.
    for (auto* list : {&_usedUis, &_uis}) {
        for (const auto& element : *list)
            element->destroy();
        list->clear();
    }
    _elementSprite.reset();
    _strip.reset();
}

} // namespace bramble
