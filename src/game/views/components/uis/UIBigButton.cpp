/*
 * Builds a labelled button with two prepared pictures, one for the active state and a grey one for
 * the inactive state. The constructor labels and flattens the layout, then renders the grey layout
 * into a texture. From then on setActive() only switches which picture is visible. The coming-soon
 * layout leaves this scheme and keeps a single look.
 */
#include "views/components/uis/UIBigButton.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "utils/tween/tweenVantel.hpp"
#include "vantel/ui/uiBuilder/UIBuilder.hpp"
#include "vantel/utils/UtilsDisplay.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/RenderTexture.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Transitions.hpp"

#include <utility>

namespace bramble {

namespace display = platform::display;

UIBigButton::UIBigButton(const std::string& layoutName, const std::string& label, std::any data,
                         std::string sound)
    : UIButton(std::make_shared<display::Sprite>(), layoutName, std::move(data), true, std::move(sound)),
      _layoutName(layoutName), _label(label)
{
    // The label has to be in place before flatAndCenter(), because the flattened result is what
    // serves as the active look.
    writeLabel(content().get());
    flatAndCenter();
    // A lone image child is taken as the active look. With any other content the pointer stays
    // null and setActive() skips it.
    if (auto sprite = contentAsSprite(); sprite && sprite->numChildren() == 1)
        _activeImage = std::dynamic_pointer_cast<display::Image>(sprite->getChildAt(0));

    if (_layoutName == BTN_COMINGSOON) {
        // Keeps its own look: it has no grey image.
        UIButton::setActive(false);
        return;
    }
    drawInactiveImage();
    // Comes last, once both pictures exist, so that the grey one just added on top is hidden from
    // the start.
    setActive(true);
}

// Takes the root as a parameter because the same label goes into the button's own content and into
// the temporary grey layout.
void UIBigButton::writeLabel(const display::DisplayObject* root)
{
    auto field =
        std::dynamic_pointer_cast<display::TextField>(UtilsDisplay::resolveUI(root, "sButton.text", false));
    if (!field) {
        Log::w("Warning : UIBigButton -> the layout \"" + _layoutName + "\" has no sButton.text", this);
        return;
    }
    field->setText(_label);
}

void UIBigButton::drawInactiveImage()
{
    // A temporary sprite that serves only to be drawn into the texture; the failure path and the
    // normal path both destroy it.
    auto scratch = std::make_shared<display::Sprite>();
    UIBuilder::buildLayout(scratch.get(), BTN_GREY);
    writeLabel(scratch.get());
    auto made = display::RenderTexture::create(scratch->width(), scratch->height());
    if (!made) {
        Log::w("Warning : UIBigButton -> no grey look for \"" + _label + "\": " + made.error(), this);
        UtilsDisplay::destroy(scratch);
        return;
    }
    for (const auto& child : scratch->children())
        made.value()->draw(*child);
    UtilsDisplay::destroy(scratch);

    _inactiveImage = std::make_shared<display::Image>(made.value());
    // Centres the picture on the button's origin: one of 200 by 80 is placed at -100, -40.
    _inactiveImage->setX(-_inactiveImage->width() / 2);
    _inactiveImage->setY(-_inactiveImage->height() / 2);
    addChild(_inactiveImage);
}

void UIBigButton::setActive(bool active)
{
    // The base state changes for every layout; only the switch of pictures is skipped for the
    // coming-soon one.
    UIButton::setActive(active);
    if (_layoutName == BTN_COMINGSOON)
        return;
    if (_activeImage)
        _activeImage->setVisible(active);
    if (_inactiveImage)
        _inactiveImage->setVisible(!active);
}

void UIBigButton::show()
{
    showListening(true);
}

void UIBigButton::hide()
{
    showListening(false);
}

void UIBigButton::showWithAnim()
{
    enable();
    setVisible(true);
    setAlpha(1);
    // Starts from nothing whatever the scale was before. EASE_OUT_BACK carries the scale a little
    // past 1 before it settles there.
    setScale(0);
    display::TweenOptions options;
    options.transition = display::Transitions::EASE_OUT_BACK;
    tweenVantel(content(), SHOW_SECONDS, {{"scaleX", 1}, {"scaleY", 1}}, std::move(options));
}

// Shrinks the button to scale 0 without clearing its visible flag, so showWithAnim(), which sets
// the scale again, is the matching way back.
void UIBigButton::hideWithAnim()
{
    disable();
    tweenVantel(content(), HIDE_SECONDS, {{"scaleX", 0}, {"scaleY", 0}});
}

void UIBigButton::onPreDestroy()
{
    _activeImage.reset();
    _inactiveImage.reset();
}

} // namespace bramble
