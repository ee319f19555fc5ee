/*
 * Builds the layers of the background: sky, ground, and the grass, decor and foreground that stand
 * on the wheel for a given screen. The screen's name selects each scenery layout, and the shared
 * base pivots the piece on the wheel's centre, so that setting its rotation rolls it along the
 * ground. The sky, ground, grass and decor are flattened, and any change inside them has to be
 * framed by unflatten and flatten. The foreground stays unflattened and starts transparent until
 * show(). Records matter only to the decor and the foreground, which read them according to their
 * screen.
 */
#include "views/components/background/UIBackgroundParts.hpp"

#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderCusto.hpp"
#include "controllers/commands/build/datas/DataBuilderRaceResult.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/ScreenUtils.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/convertXHD.hpp"
#include "vantel/ui/uiBuilder/UIBuilder.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "views/components/SplashLayout.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

namespace {

constexpr const char* kRaceResult = "raceResultScreen";
constexpr const char* kCusto = "custoScreen";

// For these screens both the grass and the decor fall back to the layout "none".
bool drawsOwnGround(const std::string& screen)
{
    return screen == "raceScreen" || screen == "mapsScreen";
}

// Without a holder the sprite is still made, just attached to nothing, so the piece always has a
// content to build in.
std::shared_ptr<display::Sprite> spriteIn(const std::shared_ptr<display::DisplayObjectContainer>& holder)
{
    auto sprite = std::make_shared<display::Sprite>();
    if (holder)
        holder->addChild(sprite);
    return sprite;
}

} // namespace

// ---- sky

UISky::UISky(std::shared_ptr<display::Sprite> content) : BasicUI(content)
{
    const double width = SplashLayout::stageWidth();
    const double height = SplashLayout::stageHeight();
    auto gradient = std::make_shared<display::Quad>(width, height * GRADIENT_SHARE, TOP_COLOR);
    // Vertices 2 and 3 are the lower corners. Giving them the band's colour lets the gradient meet
    // it without a visible seam: on a stage 1000 high the gradient covers 0 to 700 and the band
    // 700 to 1000.
    gradient->setVertexColor(2, BOTTOM_COLOR);
    gradient->setVertexColor(3, BOTTOM_COLOR);
    auto band = std::make_shared<display::Quad>(width, height * (1 - GRADIENT_SHARE), BOTTOM_COLOR);
    band->setY(height * GRADIENT_SHARE);
    content->addChild(gradient);
    content->addChild(band);

    _elements = std::make_shared<display::Sprite>();
    content->addChild(_elements);
    // Built apart so that hiding them leaves the gradient.
    UIBuilder::buildLayout(_elements.get(), LAYOUT);
    _elements->setX(GetVantelAssets::offsetX() / 2);
    _elements->setY(GetVantelAssets::offsetY());
    content->flatten();
}

void UISky::setElementsVisible(bool visible)
{
    auto sprite = contentAsSprite();
    if (!sprite || !_elements)
        return;
    // A flattened sprite draws from stored geometry, so the new visibility shows only once it has
    // been flattened again.
    sprite->unflatten();
    _elements->setVisible(visible);
    sprite->flatten();
}

void UISky::showElements()
{
    setElementsVisible(true);
}

void UISky::hideElements()
{
    setElementsVisible(false);
}

bool UISky::elementsVisible() const
{
    // Reports the flag of the elements alone; the sky itself may be hidden while this is true.
    return _elements && _elements->visible();
}

// ---- ground

UIGround::UIGround(std::shared_ptr<display::Sprite> content) : BasicUI(content, LAYOUT)
{
    content->flatten();
}

// ---- pieces on the wheel

display::Point UIScenery::wheelCentre()
{
    // In design units the centre is (960, 3151), since 836 + 2315 = 3151; the result is converted
    // to the units of the display.
    return {convertXHD(WHEEL_X), convertXHD(WHEEL_Y)};
}

UIScenery::UIScenery(const std::shared_ptr<display::DisplayObjectContainer>& holder, std::string screen,
                     const std::string& layout)
    : BasicUI(spriteIn(holder), layout), _screen(std::move(screen))
{
    // Pivot and position move by the same amount, so the piece stays where its layout put it at
    // rotation 0. In design units, a point at y 836 is drawn at 3151 + (836 - 3151) = 836.
    // Changing only one of the two would shift the whole piece off the stage.
    const display::Point centre = wheelCentre();
    if (auto& object = content()) {
        object->setPivotX(centre.x);
        object->setPivotY(centre.y);
        object->setX(object->x() + centre.x);
        object->setY(object->y() + centre.y);
    }
}

void UIScenery::rollTo(double radians, bool animate)
{
    const auto& object = content();
    if (!object)
        return;
    // The out-back curve runs a little past the angle before settling on it.
    if (animate) {
        display::TweenOptions options;
        options.transition = display::Transitions::EASE_OUT_BACK;
        tweenVantel(object, ROLL_SECONDS, {{"rotation", radians}}, std::move(options));
        return;
    }
    // A roll still under way would overwrite the angle set here on its next step. This drops every
    // tween the juggler holds for the piece, not only rolls.
    if (display::Stage* stage = display::Stage::current())
        stage->juggler().removeTweens(object.get());
    object->setRotation(radians);
}

std::string UIGrass::layoutFor(const std::string& screen)
{
    return drawsOwnGround(screen) ? "none" : LAYOUT;
}

UIGrass::UIGrass(const std::shared_ptr<display::DisplayObjectContainer>& holder, const std::string& screen)
    : UIScenery(holder, screen, layoutFor(screen))
{
    if (auto sprite = contentAsSprite())
        sprite->flatten();
}

std::string UIDecors::layoutFor(const std::string& screen)
{
    // "garageScreen" gives "garageScreenBack".
    return drawsOwnGround(screen) ? "none" : screen + "Back";
}

UIDecors::UIDecors(const std::shared_ptr<display::DisplayObjectContainer>& holder, const std::string& screen)
    : UIScenery(holder, screen, layoutFor(screen))
{
    if (auto sprite = contentAsSprite())
        sprite->flatten();
}

void UIDecors::update(const std::shared_ptr<IDataBuilder>& record)
{
    // Only the race result's decor has a word to write; for the others the record is ignored
    // without a warning.
    if (!record || destroyed() || screen() != kRaceResult)
        return;
    auto data = std::dynamic_pointer_cast<DataBuilderRaceResult>(record);
    if (!data || !data->raceResult) {
        Log::w("Warning : UIDecors -> the race result's record has no result: no word is written", this);
        return;
    }
    auto text = std::dynamic_pointer_cast<display::TextField>(resolveUI(RESULT_TEXT));
    if (!text) {
        Log::w("Warning : UIDecors -> the decor \"" + layoutFor(screen()) + "\" has no \"" + RESULT_TEXT + "\"",
               this);
        return;
    }
    const auto& result = *data->raceResult;
    // The word is seen from player 1: 3 to 2 is a victory, 2 to 3 a defeat, 2 to 2 an equality.
    const char* key = result.totalScorePlayer1() > result.totalScorePlayer2()   ? TextKeys::RACERESULT_VICTORY
                      : result.totalScorePlayer1() < result.totalScorePlayer2() ? TextKeys::RACERESULT_DEFEAT
                                                                                : TextKeys::RACERESULT_EQUALITY;
    // The text lies inside the flattened decor and would keep its old look without this.
    // Unflattening comes after all the early returns, so none of them can leave the decor
    // unflattened.
    auto sprite = contentAsSprite();
    if (sprite)
        sprite->unflatten();
    text->setText(platform::text::Translations::translate(key));
    if (sprite)
        sprite->flatten();
}

std::string UIScreenForeground::layoutFor(const std::string& screen)
{
    // "homeScreen" gives "homeScreenFront"; a name not listed here gives "none".
    for (const char* withFront : {"homeScreen", "custoScreen", "garageScreen", "raceResultScreen"})
        if (screen == withFront)
            return screen + "Front";
    return "none";
}

UIScreenForeground::UIScreenForeground(const std::shared_ptr<display::DisplayObjectContainer>& holder,
                                       const std::string& screen)
    : UIScenery(holder, screen, layoutFor(screen))
{
    // Built invisible, so that nothing shows before show() sets the alpha to 1.
    setAlpha(0);
}

void UIScreenForeground::update(const std::shared_ptr<IDataBuilder>& record)
{
    if (!record || destroyed())
        return;
    if (screen() == kCusto) {
        // A record of another type, or one without an animal, leaves the name on the sign as it
        // is.
        if (auto custo = std::dynamic_pointer_cast<DataBuilderCusto>(record); custo && custo->animal)
            updateAnimalName(custo->animal->name());
        return;
    }
    if (screen() != kRaceResult)
        return;
    auto data = std::dynamic_pointer_cast<DataBuilderRaceResult>(record);
    if (!data || !data->raceResult) {
        Log::w("Warning : UIScreenForeground -> the race result's record has no result: the podium stays whole",
               this);
        return;
    }
    // An equal score counts as not won: at 2 to 2 the part PODIUM_FIRST is hidden, just as in a
    // defeat.
    const bool won = data->raceResult->totalScorePlayer1() > data->raceResult->totalScorePlayer2();
    if (auto hidden = resolveUI(won ? PODIUM_SECOND : PODIUM_FIRST))
        hidden->setVisible(false);
    else
        Log::w("Warning : UIScreenForeground -> the podium lacks \"" +
                   std::string(won ? PODIUM_SECOND : PODIUM_FIRST) + "\"",
               this);
}

void UIScreenForeground::show()
{
    const auto& object = content();
    if (!object)
        return;
    // A fade left over from hide() would go on pulling the alpha down to 0 after it is set to 1
    // here.
    if (display::Stage* stage = display::Stage::current())
        stage->juggler().removeTweens(object.get());
    object->setVisible(true);
    object->setAlpha(1);
    struct PopIn {
        const char* screen;
        const char* part;
        double delay;
    };
    // One row for each part that pops in; a screen may have several. "custoScreen" brings its
    // hairs after 0.5 and its name sign after 0.6, while "homeScreen" has no row and simply
    // appears.
    static constexpr PopIn kPopIns[] = {
        {"garageScreen", "sCarpet", 0.5},
        {"custoScreen", "sHairs", 0.5},
        {"custoScreen", NAME_SIGN, 0.6},
        {"raceResultScreen", PODIUM, 0.5},
    };
    for (const PopIn& pop : kPopIns) {
        if (screen() != pop.screen)
            continue;
        if (auto part = resolveUI(pop.part))
            ScreenUtils::popGroundObject(part, pop.delay);
        else
            Log::w("Warning : UIScreenForeground -> the foreground \"" + layoutFor(screen()) + "\" has no \"" +
                       pop.part + "\"",
                   this);
    }
}

void UIScreenForeground::hide()
{
    // Only the alpha changes; the visible flag stays as it was.
    if (const auto& object = content())
        tweenVantel(object, HIDE_SECONDS, {{"alpha", 0}});
}

void UIScreenForeground::updateAnimalName(const std::string& name)
{
    // The name sign is looked up only on this screen, so a call for another one passes without a
    // warning.
    if (destroyed() || screen() != kCusto)
        return;
    if (auto text = std::dynamic_pointer_cast<display::TextField>(resolveUI(NAME_TEXT)))
        text->setText(name);
    else
        Log::w("Warning : UIScreenForeground -> the name sign lacks \"" + std::string(NAME_TEXT) + "\"", this);
}

} // namespace bramble
