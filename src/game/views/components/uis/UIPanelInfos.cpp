/*
 * Fills an information panel that slides in from the left and draws skill values by narrowing the
 * clip window of full-width gauges. updateAnimal() has to come before updateItem(), because an
 * item is compared with the animal kept from the earlier call, and the panel hides when either is
 * missing. Both write their texts while the back is unflattened, flatten it again and end in
 * show(), which does nothing on a panel already visible. A delayed show waits in a single slot, so
 * a newer delay replaces it and destruction cancels it.
 */
#include "views/components/uis/UIPanelInfos.hpp"

#include "consts/SkillsList.hpp"
#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "utils/tween/removeDelayVantel.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "platform/display/DelayedCall.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/text/Translations.hpp"

#include <algorithm>

namespace bramble {

namespace display = platform::display;

namespace {

// Listed by skill index, so the order has to match SkillsList::LIST, from which skillIndex() and
// preview() take that index.
constexpr const char* kCaptions[] = {TextKeys::SKILL_ATTACK, TextKeys::SKILL_DEFENSE, TextKeys::SKILL_SPEED,
                                     TextKeys::SKILL_AGILITY};

// Keeps a share within the gauge: 1.2 becomes 1 and -0.1 becomes 0.
double limited(double share)
{
    return std::clamp(share, 0.0, 1.0);
}

} // namespace

// Looks up the parts by layout path. An absent part leaves a warning and a null pointer, which the
// later methods test before use. The panel ends up hidden one panel width left of the origin,
// where the first show() starts its slide.
UIPanelInfos::UIPanelInfos(std::shared_ptr<display::DisplayObject> container, const std::string& textureName)
    : BasicUI(std::move(container), textureName)
{
    const auto widget = [this](const std::string& path) -> std::shared_ptr<BasicUI> {
        auto found = resolveUI(path);
        if (!found) {
            Log::w("Warning : UIPanelInfos -> the layout has no " + path, this);
            return nullptr;
        }
        return std::make_shared<BasicUI>(found);
    };
    const auto field = [this](const std::string& path) {
        auto found = std::dynamic_pointer_cast<display::TextField>(resolveUI(path));
        if (!found)
            Log::w("Warning : UIPanelInfos -> the layout has no text " + path, this);
        return found;
    };
    _uiInfos = widget("sInfosPannel");
    _uiSBack = widget("sInfosPannel.sBack");
    _uiTxtTitle = field("sInfosPannel.sBack.txtTitle");
    _uiTxtWorld = field("sInfosPannel.sBack.txtWorld");
    for (int i = 0; i < 4; ++i) {
        _uiTxtCarac[i] = field("sInfosPannel.sBack.sCarac" + std::to_string(i) + ".txtTitle");
        if (_uiTxtCarac[i])
            _uiTxtCarac[i]->setText(platform::text::Translations::translate(kCaptions[i]));
    }
    // The name may run to two lines.
    if (_uiTxtTitle)
        _uiTxtTitle->setAutoSize(display::TextFieldAutoSize::Vertical);
    _uiJauges = widget("sInfosPannel.sJauges");
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        _jauges[i] = widget("sInfosPannel.sJauges.sJauge" + n);
        _jaugesGreen[i] = widget("sInfosPannel.sJauges.sJaugeGreen" + n);
        _jaugesRed[i] = widget("sInfosPannel.sJauges.sJaugeRed" + n);
        // The first gauge with a positive width gives the size used to clip all twelve gauges, so
        // the plain, green and red ones need to be equally large.
        if (_jauges[i] && _jaugeSize.x <= 0)
            _jaugeSize = {_jauges[i]->width(), _jauges[i]->height()};
    }
    for (int i = 0; i < 4; ++i) {
        clip(_jauges[i].get(), 0, _jaugeSize.x);
        for (BasicUI* segment : {_jaugesGreen[i].get(), _jaugesRed[i].get()}) {
            clip(segment, 0, _jaugeSize.x);
            if (segment)
                segment->setVisible(false);
        }
    }
    // Without sInfosPannel the width of the whole display serves as the slide distance.
    _panelWidth = _uiInfos ? _uiInfos->width() : width();
    // Flattening waits until the captions are written, since they lie inside sBack.
    if (auto back = _uiSBack ? _uiSBack->contentAsSprite() : nullptr)
        back->flatten();
    setTouchable(false);
    setX(-_panelWidth);
    setVisible(false);
}

UIPanelInfos::~UIPanelInfos() = default;

// The result is used as a subscript into the four-element gauge arrays, so a longer
// SkillsList::LIST needs larger arrays too.
int UIPanelInfos::skillIndex(std::string_view type)
{
    for (std::size_t i = 0; i < SkillsList::LIST.size(); ++i)
        if (SkillsList::LIST[i] == type)
            return static_cast<int>(i);
    return -1;
}

// Leaves visible a full-height slice that starts at from and is width wide; the gauge is neither
// moved nor scaled. A null gauge is ignored.
void UIPanelInfos::clip(BasicUI* gauge, double from, double width)
{
    if (gauge)
        gauge->setClipRect(display::Rectangle{from, 0, width, _jaugeSize.y});
}

void UIPanelInfos::hidePreviews()
{
    for (int i = 0; i < 4; ++i)
        for (BasicUI* segment : {_jaugesGreen[i].get(), _jaugesRed[i].get()})
            if (segment)
                segment->setVisible(false);
}

// Pairs with flattenBack(): texts under sBack change between the two calls. The gauges lie under
// sJauges, outside that sprite.
void UIPanelInfos::unflattenBack()
{
    if (auto back = _uiSBack ? _uiSBack->contentAsSprite() : nullptr)
        back->unflatten();
}

void UIPanelInfos::flattenBack()
{
    if (auto back = _uiSBack ? _uiSBack->contentAsSprite() : nullptr)
        back->flatten();
}

void UIPanelInfos::updateAnimal(std::shared_ptr<VOAnimal> animal)
{
    _animal = std::move(animal);
    if (!_animal) {
        hide();
        return;
    }
    unflattenBack();
    if (_uiTxtTitle)
        _uiTxtTitle->setText(_animal->name());
    // Worlds are counted from 0 in the model and from 1 on screen, so world 0 reads "1".
    if (_uiTxtWorld)
        _uiTxtWorld->setText(std::to_string(_animal->world() + 1));
    const double w = _jaugeSize.x;
    for (const VOSkill& skill : _animal->skills()) {
        const int index = skillIndex(skill.type());
        // A skill type outside the list gives -1 and has no gauge to draw.
        if (index >= 0)
            clip(_jauges[index].get(), 0, w * _animal->getPercentSkillTotalByType(skill.type()));
    }
    flattenBack();
    show();
}

// Replaces the title with the item's name and leaves the plain gauges as updateAnimal() clipped
// them, as the base for the comparison.
void UIPanelInfos::updateItem(std::shared_ptr<VOAnimalItem> item)
{
    _item = std::move(item);
    if (!_animal || !_item) {
        hide();
        hidePreviews();
        return;
    }
    unflattenBack();
    if (_uiTxtTitle)
        _uiTxtTitle->setText(platform::text::Translations::translate(_item->nameKey()));
    // Segments of the previous item go first, because preview() shows segments but hides none. An
    // item already worn changes nothing and gets no preview.
    hidePreviews();
    if (!_item->equipped())
        preview(*_item);
    flattenBack();
    show();
}

// Computes each skill as if the worn item of the same group were taken off and this one put on.
// With a 200-wide gauge, a current share of 0.5, a worn effect of 0.2 and a new one of 0.3, the
// result is 0.6, so green starts at 100 and is 20 wide.
void UIPanelInfos::preview(const VOAnimalItem& item)
{
    const std::shared_ptr<VOAnimalItem> worn = _animal->getItemEquippedByGroupItem(item.groupItem());
    const double w = _jaugeSize.x;
    for (std::size_t s = 0; s < SkillsList::LIST.size(); ++s) {
        const std::string_view type = SkillsList::LIST[s];
        const VOSkillEffect* gain = item.getSkillEffectByType(type);
        const VOSkillEffect* loss = worn ? worn->getSkillEffectByType(type) : nullptr;
        const double i = gain ? gain->percentage() : 0;
        const double e = loss ? loss->percentage() : 0;
        const double current = _animal->getPercentSkillTotalByType(type);
        // Limiting after each step keeps the segment inside the gauge: from 0.9 with nothing worn,
        // a gain of 0.3 stops at 1 and the green part covers 0.1.
        const double without = limited(current - e);
        const double next = limited(without + i);
        const double delta = next - current;
        if (delta > 0 && _jaugesGreen[s]) {
            clip(_jaugesGreen[s].get(), w * current, w * delta);
            _jaugesGreen[s]->setVisible(true);
        } else if (delta < 0 && _jaugesRed[s]) {
            // Red covers the end of the current fill that would be lost: going from 0.5 to 0.3 on
            // a 200-wide gauge, it starts at 60 and is 40 wide.
            clip(_jaugesRed[s].get(), w * next, w * current - w * next);
            _jaugesRed[s]->setVisible(true);
        }
    }
}

void UIPanelInfos::cancelDelayed()
{
    if (_delayed) {
        removeDelayVantel(_delayed);
        _delayed.reset();
    }
}

void UIPanelInfos::show()
{
    if (visible() || destroyed())
        return;
    // The panel is opening now, so a pending delayed show has nothing left to do.
    cancelDelayed();
    setVisible(true);
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    tweenVantel(content(), SLIDE_SECONDS, {{"x", convertXHD(MARGIN)}}, std::move(options));
    BasicUI::show();
}

void UIPanelInfos::hide()
{
    if (!visible() || destroyed())
        return;
    cancelDelayed();
    // A slide still running would go on moving x after the panel is put back at its start
    // position.
    if (auto* stage = display::Stage::current())
        stage->juggler().removeTweens(content().get());
    setX(-_panelWidth);
    BasicUI::hide();
}

// Restarts the wait on each call, so the last delay given decides when the panel opens.
void UIPanelInfos::showWithDelay(double delay)
{
    cancelDelayed();
    _delayed = std::make_shared<display::DelayedCall>([this] { show(); }, delay, lifetime());
    addDelayVantel(_delayed);
}

void UIPanelInfos::onPreDestroy()
{
    // The pending call captures this, so it is cancelled before the parts are released.
    cancelDelayed();
    for (auto* list : {&_jauges, &_jaugesGreen, &_jaugesRed})
        for (auto& gauge : *list)
            gauge.reset();
    _uiJauges.reset();
    _uiSBack.reset();
    _uiInfos.reset();
}

} // namespace bramble
