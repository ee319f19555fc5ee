/*
 * Fills a sliding panel from a sponsor record in two steps, so that its contents change while it
 * is away. update() slides the panel out, stores the sponsor and arms a delay; the delay runs
 * fill(), which rewrites the texts and stars and ends in show(). The constructor builds the star
 * row once and leaves the panel hidden at hiddenX(). The back sprite stays flattened except while
 * fill() is changing its children.
 */
#include "views/components/sponsors/UIPanelSponsorInfos.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "views/components/uis/slidePanel.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

namespace display = platform::display;

namespace {

constexpr const char* kPanel = "sInfosPannel";
constexpr const char* kBack = "sInfosPannel.sBack";

} // namespace

UIPanelSponsorInfos::UIPanelSponsorInfos(std::shared_ptr<display::DisplayObject> container)
    : BasicUI(std::move(container), LAYOUT)
{
    // A text the layout lacks is logged and stays null, which is why fill() tests each field
    // before writing to it.
    const auto field = [this](const std::string& path) {
        auto found = std::dynamic_pointer_cast<display::TextField>(resolveUI(path));
        if (!found)
            Log::w("Warning : UIPanelSponsorInfos -> the layout has no text " + path, this);
        return found;
    };
    _back = resolveUI(kBack);
    _txtTitle = field("sInfosPannel.sBack.txtTitle");
    _txtWorld = field("sInfosPannel.sBack.txtWorld");
    _txtInfos = field("sInfosPannel.sBack.txtInfos");
    auto panel = resolveUI(kPanel);
    // Measured before anything is placed, since both the centring of the stars and hiddenX()
    // depend on it.
    _panelWidth = panel ? panel->width() : width();
    const double panelHeight = panel ? panel->height() : height();

    auto sprite = back();
    if (auto texture = GetVantelAssets::getTexture(STAR_TEXTURE); texture && sprite) {
        // One step is a star plus a gap of 3 scaled units, and the row width leaves out the gap
        // after the last star. With a texture 20 wide at scale 1 the step is 23 and the row 4 * 23
        // - 3 = 89, so the first star starts 44.5 left of the panel's middle.
        const double step = texture->width() + 3 * GetVantelAssets::scaleFactor();
        const double rowWidth = STARS * step - 3 * GetVantelAssets::scaleFactor();
        const double left = _panelWidth / 2 - rowWidth / 2;
        for (int i = 0; i < STARS; ++i) {
            _stars[i] = std::make_shared<display::Image>(texture);
            _stars[i]->setX(left + i * step);
            _stars[i]->setY(STARS_Y * panelHeight - texture->height() / 2);
            sprite->addChild(_stars[i]);
        }
    } else {
        Log::w(std::string("Warning : UIPanelSponsorInfos -> no picture \"") + STAR_TEXTURE + "\" for the stars",
               this);
    }
    if (sprite)
        sprite->flatten();
    setTouchable(false);
    setX(hiddenX());
    setVisible(false);
}

UIPanelSponsorInfos::~UIPanelSponsorInfos() = default;

std::shared_ptr<display::Sprite> UIPanelSponsorInfos::back() const
{
    return std::dynamic_pointer_cast<display::Sprite>(_back);
}

bool UIPanelSponsorInfos::flattened() const
{
    auto sprite = back();
    return sprite && sprite->isFlattened();
}

const char* UIPanelSponsorInfos::powerKey(int stars)
{
    // Counts outside 2 to 4 share the one-star text, so 0 or 5 still give a valid key.
    switch (stars) {
    case 4:
        return TextKeys::SPONSOR_POWERINFOS_4;
    case 3:
        return TextKeys::SPONSOR_POWERINFOS_3;
    case 2:
        return TextKeys::SPONSOR_POWERINFOS_2;
    default:
        return TextKeys::SPONSOR_POWERINFOS_1;
    }
}

double UIPanelSponsorInfos::shownX() const
{
    return 10 * GetVantelAssets::scaleFactor();
}

double UIPanelSponsorInfos::hiddenX() const
{
    // A panel 300 wide rests at -300, which puts it wholly to the left of x 0.
    return -_panelWidth;
}

void UIPanelSponsorInfos::update(std::shared_ptr<VOSponsor> sponsor)
{
    if (destroyed())
        return;
    // Does nothing while the panel is invisible, as on the first update, so that call only has the
    // delay to wait for.
    hide();
    _sponsor = std::move(sponsor);
    _delayed.cancel();
    // With a null sponsor the pending fill is cancelled and none replaces it: the panel stays out.
    if (_sponsor)
        _delayed.replace([this] { fill(); }, FILL_DELAY, lifetime());
}

void UIPanelSponsorInfos::fill()
{
    if (!_sponsor || destroyed())
        return;
    auto sprite = back();
    // A flattened sprite keeps drawing its cached picture, so changes to the children would not
    // appear until it is flattened anew.
    if (sprite)
        sprite->unflatten();
    const int stars = _sponsor->stars();
    for (int i = 0; i < STARS; ++i) {
        if (!_stars[i])
            continue;
        // With 3 stars, images 0 to 2 get the white tint, which keeps the texture's colours, and
        // image 3 turns black at alpha 0.7.
        const bool lit = i < stars;
        _stars[i]->setColor(lit ? 0xFFFFFF : 0x000000);
        _stars[i]->setAlpha(lit ? STAR_ON_ALPHA : STAR_OFF_ALPHA);
    }
    if (_txtTitle)
        _txtTitle->setText(_sponsor->sponsorName());
    if (_txtWorld)
        _txtWorld->setText(std::to_string(_sponsor->world() + 1));
    if (_txtInfos)
        _txtInfos->setText(platform::text::Translations::translate(powerKey(stars)));
    if (sprite)
        sprite->flatten();
    show();
}

void UIPanelSponsorInfos::show()
{
    if (destroyed())
        return;
    // On the way from fill() the delay has already run; a direct call drops a fill that is still
    // waiting.
    _delayed.cancel();
    slidePanelIn(*this, shownX());
    BasicUI::show();
}

void UIPanelSponsorInfos::hide()
{
    if (destroyed() || !visible())
        return;
    // Visibility goes off only when the slide ends, otherwise the movement would not be seen.
    slidePanelOut(*this, hiddenX(), [this] { setVisible(false); });
    BasicUI::hide();
}

void UIPanelSponsorInfos::onPreDestroy()
{
    // The waiting fill and the slide-out callback both use this object, so the delay and the
    // content's tweens are stopped before the members are released.
    _delayed.cancel();
    if (auto* stage = display::Stage::current())
        stage->juggler().removeTweens(content().get());
    for (auto& star : _stars)
        star.reset();
    _txtTitle.reset();
    _txtWorld.reset();
    _txtInfos.reset();
    _back.reset();
}

} // namespace bramble
