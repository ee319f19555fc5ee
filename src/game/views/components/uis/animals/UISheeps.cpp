/*
 * Keeps a ring of animal figures, of which the current one, its neighbours and briefly a leaving
 * one stand on an arc around the ground's centre. update() creates or refreshes the figures, and
 * updateActiveAnimal() places the new set, turns the container back to where it was and tweens it
 * to zero. The set is frozen into still images for that turn, and endTurn() wakes the current
 * figure and removes the leaving one. Pedestals move between _platforms, while in use, and _pool,
 * from which they are taken again by family.
 */
#include "views/components/uis/animals/UISheeps.hpp"

#include "consts/TransformList.hpp"
#include "consts/ViewSheepModesList.hpp"
#include "controllers/commands/build/datas/DataBuilderSheep.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/ScreenUtils.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "views/components/uis/animals/UIPlatform.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Transitions.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

// The widget is destroyed before its memory is freed; an empty pointer is accepted.
void drop(std::unique_ptr<UIPlatform>& platform)
{
    if (platform) {
        platform->destroy();
        platform.reset();
    }
}

} // namespace

UISheeps::UISheeps(std::shared_ptr<display::Sprite> display) : BasicUI(std::move(display))
{
    // It turns about the ground's centre, which stays put on a larger stage as the ground does.
    const display::Point c = centre();
    // Pivot and position name the same point, so a rotation of the content swings the figures
    // round the centre without shifting it.
    content()->setPivotX(c.x);
    content()->setPivotY(c.y);
    setX(c.x + GetVantelAssets::offsetX() / 2);
    setY(c.y + GetVantelAssets::offsetY() / 2);
}

UISheeps::~UISheeps() = default;

display::Point UISheeps::centre()
{
    return {convertXHD(960),
            convertXHD(TransformList::GROUND_POSITION_Y + TransformList::GROUND_SPHERE_HEIGHT)};
}

double UISheeps::radius()
{
    // The distance from the sphere's centre up to the line where the sheep stand. With a ground at
    // 100, a sphere height of 1000 and sheep at 150, the centre is at 1100 and the radius is 950.
    return convertXHD(TransformList::GROUND_SPHERE_HEIGHT -
                      (TransformList::GROUND_SHEEP_Y - TransformList::GROUND_POSITION_Y));
}

display::Point UISheeps::placeAt(double degrees)
{
    const display::Point c = centre();
    // Zero degrees means the top of the circle: -90 gives a cosine of 0 and a sine of -1, which is
    // straight up as y grows downwards. Positive degrees go to the right.
    const double a = radians(degrees - 90);
    return {c.x + radius() * std::cos(a), c.y + radius() * std::sin(a) + GetVantelAssets::offsetY() / 2};
}

std::shared_ptr<display::Sprite> UISheeps::sprite() const
{
    return contentAsSprite();
}

UIAnimal* UISheeps::figureAt(int index) const
{
    // -1 stands for "no such figure" in the index fields, so callers can pass them unchecked and
    // test for null.
    if (index < 0 || index >= static_cast<int>(_figures.size()))
        return nullptr;
    return _figures[static_cast<std::size_t>(index)].get();
}

int UISheeps::indexOf(std::int32_t id) const
{
    for (std::size_t i = 0; i < _figures.size(); ++i)
        if (_figures[i]->vo().id() == id)
            return static_cast<int>(i);
    return -1;
}

int UISheeps::getNextIndex(int index) const
{
    const int count = static_cast<int>(_figures.size());
    if (count == 0)
        return -1;
    // Wraps round: with three figures, 2 is followed by 0. A lone figure is its own neighbour, so
    // callers check the count first.
    return index + 1 >= count ? 0 : index + 1;
}

int UISheeps::getPrevIndex(int index) const
{
    const int count = static_cast<int>(_figures.size());
    if (count == 0)
        return -1;
    return index - 1 < 0 ? count - 1 : index - 1;
}

UIPlatform* UISheeps::platformOf(const UIAnimal* figure) const
{
    // _platforms and _platformFigures run in parallel: entry i of one belongs to entry i of the
    // other, so they must grow and shrink together.
    for (std::size_t i = 0; i < _platforms.size(); ++i)
        if (_platformFigures[i] == figure)
            return _platforms[i].get();
    return nullptr;
}

void UISheeps::update(const DataBuilderSheep& record)
{
    if (destroyed())
        return;
    // The first record with animals builds the figures, hidden and flattened; later ones only
    // refresh those whose id matches. Null entries are skipped, so a figure's index can differ
    // from its place in the record.
    if (_figures.empty()) {
        for (const auto& animal : record.animals) {
            if (!animal)
                continue;
            auto holder = std::make_shared<display::Sprite>();
            auto figure = std::make_unique<UIAnimal>(holder, *animal);
            figure->setVisible(false);
            figure->flatten();
            _figures.push_back(std::move(figure));
        }
    } else {
        for (const auto& animal : record.animals) {
            if (!animal)
                continue;
            for (auto& figure : _figures)
                if (figure->vo().id() == animal->id())
                    figure->updateVo(*animal);
        }
    }
    if (record.animal)
        updateActiveAnimal(*record.animal, NONE);
    else
        Log::w("Warning : UISheeps -> the record names no current animal; nothing is placed", this);
}

void UISheeps::updateActiveAnimal(const VOAnimal& animal, const std::string& direction)
{
    auto carousel = sprite();
    if (destroyed() || !carousel)
        return;
    const int index = indexOf(animal.id());
    // Checked before anything is taken off the stage, so an unknown animal leaves the current view
    // intact.
    if (index < 0) {
        Log::w("Warning : UISheeps -> no figure of the animal " + std::to_string(animal.id()) +
                   "; the carousel stays as it is",
               this);
        return;
    }

    // The pedestals return to the pool first, so place() below can reuse them instead of building
    // new ones.
    releasePlatforms();
    carousel->removeChildren();

    const int count = static_cast<int>(_figures.size());
    const bool next = direction == NEXT;
    const bool prev = direction == PREV;
    _current = index;
    _leaving = -1;
    // Two animals share one neighbour: it stands on the side it comes from, or on the right.
    _prev = count >= 3 || (count == 2 && next) ? getPrevIndex(index) : -1;
    // With two figures, a NEXT turn to index 1 gives _prev 0 and _next -1; a PREV turn to index 1
    // gives _prev -1 and _next 0. A lone figure gets neither.
    _next = count >= 3 || (count == 2 && !next) ? getNextIndex(index) : -1;

    // Current, previous and next are placed before any leaving figure, because endTurn() keeps the
    // first three pedestals and releases what comes after.
    place(_current, 0);
    if (_prev >= 0)
        place(_prev, -NEIGHBOUR_ANGLE);
    if (_next >= 0)
        place(_next, NEIGHBOUR_ANGLE);

    if (!next && !prev) {
        endTurn();
        return;
    }
    // Only from four animals on is the one leaving not also a neighbour.
    if (count >= 4) {
        // With five figures and a NEXT turn from 1 to 2, the neighbours are 1 and 3 and the
        // leaving one is 0, which was the previous neighbour until now. It stands further out on
        // the side it leaves by.
        _leaving = next ? getPrevIndex(getPrevIndex(index)) : getNextIndex(getNextIndex(index));
        place(_leaving, next ? -LEAVING_ANGLE : LEAVING_ANGLE);
    }
    // The figures first stand where they were before the change.
    setRotation(radians(next ? NEIGHBOUR_ANGLE : -NEIGHBOUR_ANGLE));
    // Comes after all placing, so the baked container holds the complete set and the tween only
    // has to rotate it.
    freeze();
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    // The tween may complete after this widget is gone, so the token is tested before this is
    // touched.
    options.onComplete = [this, alive = platform::Lifetime::Ref(lifetime())] {
        if (alive.alive() && !destroyed())
            endTurn();
    };
    tweenVantel(content(), TURN_SECONDS, {{"rotation", 0}}, std::move(options));
}

void UISheeps::place(int index, double degrees)
{
    UIAnimal* figure = figureAt(index);
    auto carousel = sprite();
    if (!figure || !carousel || !figure->content())
        return;
    const display::Point at = placeAt(degrees);
    // The neighbours and the current figure are laid out even in other modes, only invisible.
    const bool shown = mode.empty() || mode == ViewSheepModesList::ALL;
    figure->setX(at.x);
    figure->setY(at.y);
    figure->setRotation(radians(degrees));
    // A pop cut short by taking the figure off would leave it small and clear.
    figure->setScale(1);
    figure->setAlpha(1);
    figure->setVisible(shown);
    carousel->addChild(figure->content());

    std::unique_ptr<UIPlatform> platform = takePlatform(figure->vo().family());
    // A pedestal without content is dropped here and gets no entry in the lists; the figure stands
    // without one.
    if (!platform->content())
        return;
    platform->setType(figure->vo().type());
    // Index 0 puts the pedestal behind the figures already added.
    carousel->addChildAt(platform->content(), 0);
    platform->setX(at.x);
    platform->setY(at.y);
    // The same angle as the figure's, so both stay upright on the arc. Scale, alpha and visibility
    // are reset too, as a pooled pedestal may still carry the state of a pop or a hide.
    platform->setRotation(radians(degrees));
    platform->setScale(1);
    platform->setAlpha(1);
    platform->setVisible(shown);
    _platforms.push_back(std::move(platform));
    _platformFigures.push_back(figure);
}

std::unique_ptr<UIPlatform> UISheeps::takePlatform(const std::string& family)
{
    // Matched by family alone, since the layout is chosen by family at construction; the type's
    // icon is replaced by setType().
    for (auto it = _pool.begin(); it != _pool.end(); ++it) {
        if ((*it)->family == family) {
            std::unique_ptr<UIPlatform> platform = std::move(*it);
            _pool.erase(it);
            return platform;
        }
    }
    return std::make_unique<UIPlatform>(std::make_shared<display::Sprite>(), family);
}

void UISheeps::releasePlatforms(std::size_t keep)
{
    // Takes from the back, so the pedestals placed first are the ones kept. Both lists are popped
    // together to stay in step.
    while (_platforms.size() > keep) {
        std::unique_ptr<UIPlatform> platform = std::move(_platforms.back());
        _platforms.pop_back();
        _platformFigures.pop_back();
        if (platform->content())
            platform->content()->removeFromParent();
        _pool.push_back(std::move(platform));
    }
}

void UISheeps::freeze()
{
    // Unused slots hold -1 and yield null. Each figure is stopped and turned into a still before
    // the whole carousel is baked.
    for (auto* index : {&_current, &_prev, &_next, &_leaving}) {
        if (UIAnimal* figure = figureAt(*index)) {
            figure->stop();
            figure->flatten();
        }
    }
    if (auto carousel = sprite())
        carousel->flatten();
}

void UISheeps::endTurn()
{
    // The carousel is opened first, so the current figure's animation can be seen. The neighbours
    // stay flattened.
    if (auto carousel = sprite())
        carousel->unflatten();
    if (UIAnimal* figure = current()) {
        figure->unflatten();
        figure->waitAlea();
    }
    // The leaving figure's pedestal was placed last.
    releasePlatforms(3);
    if (UIAnimal* leaving = leavingAnimal()) {
        if (leaving->content())
            leaving->content()->removeFromParent();
        // Cleared so that a later endTurn(), which rotate() also triggers, finds no figure to take
        // off.
        _leaving = -1;
    }
}

void UISheeps::rotate(double degrees, bool animated)
{
    if (destroyed())
        return;
    // The direct path sets the angle and stops there; only the animated one finishes with
    // endTurn().
    if (!animated) {
        setRotation(radians(degrees));
        return;
    }
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    options.onComplete = [this, alive = platform::Lifetime::Ref(lifetime())] {
        if (alive.alive() && !destroyed())
            endTurn();
    };
    tweenVantel(content(), TURN_SECONDS, {{"rotation", radians(degrees)}}, std::move(options));
}

double UISheeps::rotationDegrees() const
{
    return content() ? content()->rotation() * 180 / std::numbers::pi : 0;
}

void UISheeps::onAnimalSelected(const VOAnimal& animal)
{
    // The model's copy: a delivery that ran out while browsing made it purchased.
    updateFigures(animal);
    // Read before updateActiveAnimal() reassigns the neighbours. Picking one of them turns the
    // carousel that way; any other animal, the current one included, is placed without a turn.
    UIAnimal* before = prevAnimal();
    UIAnimal* after = nextAnimal();
    if (before && before->vo().id() == animal.id())
        updateActiveAnimal(animal, PREV);
    else if (after && after->vo().id() == animal.id())
        updateActiveAnimal(animal, NEXT);
    else
        updateActiveAnimal(animal, NONE);
}

void UISheeps::updateFigures(const VOAnimal& animal)
{
    for (auto& figure : _figures)
        if (figure->vo().id() == animal.id())
            figure->updateVo(animal);
}

void UISheeps::onAnimalUpdated(const VOAnimal& animal)
{
    UIAnimal* figure = current();
    // Another animal's update is ignored while a current figure exists; with none, the update goes
    // through to whichever figure has the id.
    if (figure && figure->vo().id() != animal.id())
        return;
    updateFigures(animal);
}

void UISheeps::onAnimalDelivered(const VOAnimal& animal)
{
    // Any animal's delivery can end, not only the current one's: its silhouette goes.
    updateFigures(animal);
}

void UISheeps::showSheeps()
{
    for (UIAnimal* figure : {nextAnimal(), prevAnimal()})
        if (figure)
            ScreenUtils::popGroundObject(figure->content(), SHOW_DELAY);
    // This list includes the current figure's pedestal, so it pops up along with the neighbours
    // although its figure is left to showCurrentSheep().
    for (auto& platform : _platforms)
        platform->show();
}

void UISheeps::hideSheeps()
{
    for (UIAnimal* figure : {nextAnimal(), prevAnimal()})
        if (figure)
            ScreenUtils::unpopGroundObject(figure->content());
    for (auto& platform : _platforms)
        platform->hide();
}

void UISheeps::showCurrentSheep()
{
    if (UIAnimal* figure = current())
        ScreenUtils::popGroundObject(figure->content(), SHOW_DELAY);
}

void UISheeps::hideCurrentSheep()
{
    if (UIAnimal* figure = current())
        ScreenUtils::unpopGroundObject(figure->content());
}

void UISheeps::onPreDestroy()
{
    // Reset first, so figureAt() on these indices gives null while the figures are being taken
    // down.
    _current = _prev = _next = _leaving = -1;
    for (auto& figure : _figures)
        figure->destroy();
    _figures.clear();
    for (auto& platform : _platforms)
        drop(platform);
    _platforms.clear();
    // These are plain pointers to figures already freed above, so they must not outlive this call.
    _platformFigures.clear();
    for (auto& platform : _pool)
        drop(platform);
    _pool.clear();
}

} // namespace bramble
