/*
 * Keeps the scenery behind the screens, split into lasting parts (sky, ground and two holders) and
 * a set of grass, decor and foreground replaced on each drawScreen(). With a transition, the old
 * set moves to a list of leaving sets, rolls out and is destroyed by a delayed call, while the new
 * set rolls in. Several sets may be leaving at once when screens change quickly. registerView()
 * must come first, since drawing does nothing without the sky. Both ways of ending the view go
 * through destroyAll().
 */
#include "views/components/ViewBackground.hpp"

#include "consts/TransitionsList.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "views/components/background/UIBackgroundParts.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

namespace bramble {

namespace display = platform::display;

ViewBackground::ViewBackground()
{
    setName(NAME);
}

ViewBackground::~ViewBackground() = default;

void ViewBackground::registerView()
{
    BasicView::registerView();
    // The sky marks the view as built, so registering again doesn't add a second set of layers.
    if (_sky || destroyed())
        return;
    auto sky = std::make_shared<display::Sprite>();
    _decorHolder = std::make_shared<display::Sprite>();
    auto ground = std::make_shared<display::Sprite>();
    _foregroundHolder = std::make_shared<display::Sprite>();
    // The order of adding is the depth: sky at the back, then decor, ground, and the holder for
    // grass and foreground in front.
    addChild(sky);
    addChild(_decorHolder);
    addChild(ground);
    addChild(_foregroundHolder);
    _sky = std::make_unique<UISky>(sky);
    _ground = std::make_unique<UIGround>(ground);
    // Centred on a wider stage and standing on its bottom edge.
    const double dx = GetVantelAssets::offsetX() / 2;
    const double dy = GetVantelAssets::offsetY();
    // The sky is left out of the shift. With offsets of 200 and 100, the three layers move 100
    // right and 100 down.
    for (display::DisplayObject* part :
         {static_cast<display::DisplayObject*>(_decorHolder.get()), static_cast<display::DisplayObject*>(ground.get()),
          static_cast<display::DisplayObject*>(_foregroundHolder.get())}) {
        part->setX(part->x() + dx);
        part->setY(part->y() + dy);
    }
}

void ViewBackground::drawScreen(const std::string& screen, const std::string& transition,
                                const std::shared_ptr<IDataBuilder>& record, bool withGround)
{
    if (!_sky || destroyed())
        return;
    if (withGround)
        showGround();
    else
        hideGround();

    // A roll needs a complete old set, so the first screen appears at once, as does any screen
    // drawn with no transition. Other transition names keep both angles at 0 but still send the
    // old set through the leaving list.
    const bool animated = transition != TransitionsList::NONE && _grass && _decor && _foreground;
    double leavingAngle = 0;
    double enteringAngle = 0;
    // The two sets turn the same way. For right to left, the old one rolls from 0 to -60 degrees
    // while the new one starts at 60 and rolls to 0.
    if (transition == TransitionsList::RIGHT_TO_LEFT) {
        leavingAngle = -ROLL_ANGLE;
        enteringAngle = ROLL_ANGLE;
    } else if (transition == TransitionsList::LEFT_TO_RIGHT) {
        leavingAngle = ROLL_ANGLE;
        enteringAngle = -ROLL_ANGLE;
    }

    if (animated) {
        _grass->rotate(leavingAngle, true);
        _decor->rotate(leavingAngle, true);
        _foreground->hide();
        // The list must stay a std::list: each delayed call keeps an iterator to its own set,
        // which has to survive other sets being added or erased.
        Leaving& set = _leaving.emplace_back();
        // Moving the pieces out leaves the members null, so building the new set below doesn't
        // destroy the old one in mid-roll.
        set.grass = std::move(_grass);
        set.decor = std::move(_decor);
        set.foreground = std::move(_foreground);
        // Each set goes a second after its own roll, whatever comes meanwhile.
        if (display::Stage* stage = display::Stage::current()) {
            auto it = std::prev(_leaving.end());
            set.removal = stage->juggler().delayCall(
                [this, it] {
                    // The pieces are destroyed before the entry is erased, as the set is a
                    // reference into the list.
                    destroyLeaving(*it);
                    _leaving.erase(it);
                },
                LEAVE_SECONDS, lifetime());
        }
    } else {
        destroyCurrent();
    }

    _grass = std::make_unique<UIGrass>(_foregroundHolder, screen);
    _foreground = std::make_unique<UIScreenForeground>(_foregroundHolder, screen);
    _decor = std::make_unique<UIDecors>(_decorHolder, screen);
    _decor->update(record);
    _foreground->update(record);
    _foreground->show();

    if (animated) {
        // The first pair of calls puts the new pieces at their starting angle, the second rolls
        // them upright. Swapped, the roll would have no offset to start from.
        _grass->rotate(enteringAngle);
        _decor->rotate(enteringAngle);
        _grass->rotate(0, true);
        _decor->rotate(0, true);
    }
}

void ViewBackground::hideGround()
{
    if (_ground)
        _ground->setVisible(false);
    if (_sky)
        _sky->hideElements();
}

void ViewBackground::showGround()
{
    if (_ground)
        _ground->setVisible(true);
    if (_sky)
        _sky->showElements();
}

void ViewBackground::updateAnimalName(const std::string& name)
{
    if (_foreground)
        _foreground->updateAnimalName(name);
}

void ViewBackground::destroyLeaving(Leaving& set)
{
    // Takes the pending call off the juggler. When the whole view goes early, this keeps the call
    // from running later with an iterator to an erased set.
    if (set.removal) {
        if (display::Stage* stage = display::Stage::current())
            stage->juggler().remove(set.removal.get());
        set.removal.reset();
    }
    // The foreground may share the fate of a half-empty set, so null pieces are skipped; the
    // resets make a repeated call harmless.
    for (BasicUI* piece : {static_cast<BasicUI*>(set.grass.get()), static_cast<BasicUI*>(set.decor.get()),
                           static_cast<BasicUI*>(set.foreground.get())})
        if (piece)
            piece->destroy();
    set.grass.reset();
    set.decor.reset();
    set.foreground.reset();
}

void ViewBackground::destroyCurrent()
{
    for (BasicUI* piece : {static_cast<BasicUI*>(_grass.get()), static_cast<BasicUI*>(_decor.get()),
                           static_cast<BasicUI*>(_foreground.get())})
        if (piece)
            piece->destroy();
    _grass.reset();
    _decor.reset();
    _foreground.reset();
}

void ViewBackground::destroyAll()
{
    // Leaving sets go first, with their delayed calls, and the holders last, after the pieces
    // built inside them. Everything is reset or cleared on the way, so onPreDestroy() and remove()
    // may both run this.
    for (Leaving& set : _leaving)
        destroyLeaving(set);
    _leaving.clear();
    destroyCurrent();
    if (_sky) {
        _sky->destroy();
        _sky.reset();
    }
    if (_ground) {
        _ground->destroy();
        _ground.reset();
    }
    for (auto* holder : {&_decorHolder, &_foregroundHolder})
        if (*holder)
            UtilsDisplay::destroy(std::exchange(*holder, nullptr));
}

void ViewBackground::onPreDestroy()
{
    destroyAll();
}

void ViewBackground::remove()
{
    // The atlas stays: the background is built again after a soft reboot.
    destroyAll();
    BasicView::remove();
}

} // namespace bramble
