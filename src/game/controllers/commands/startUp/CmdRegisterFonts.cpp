/*
 * Turns a picture supplied through a callback into a named texture, shows the splash view and
 * passes control on. setSplashSource() must run before execute(), since the two share one static
 * slot. An empty slot costs only the picture: a warning is logged, and the view and the next step
 * follow all the same.
 */
#include "controllers/commands/startUp/CmdRegisterFonts.hpp"

#include "consts/LayersList.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "controllers/events/EventUI.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"

#include <utility>

namespace bramble {

namespace {

CmdRegisterFonts::SplashSource& splashSource()
{
    static CmdRegisterFonts::SplashSource source;
    return source;
}

} // namespace

void CmdRegisterFonts::setSplashSource(SplashSource source)
{
    splashSource() = std::move(source);
}

void CmdRegisterFonts::execute()
{
    const SplashSource& source = splashSource();
    SplashBitmap bitmap = source.getSplash ? source.getSplash() : nullptr;
    if (!bitmap) {
        Log::w("CmdRegisterFonts :: no native splash picture, the splash screen shows none", this);
    } else {
        // The pixels are moved out of the bitmap, so it must not be read as a picture after this.
        auto texture =
            platform::display::Texture::fromPixels(bitmap->width, bitmap->height, std::move(bitmap->rgba), 1);
        if (texture)
            GetVantelAssets::addTexture(SPLASH_TEXTURE, texture.value());
        else
            Log::w("CmdRegisterFonts :: the splash picture makes no texture: " + texture.error(), this);
    }

    // Straight to the screen stack: the splash loads nothing, so no build command is involved.
    EventUI show(EventUI::SHOW, this, ViewClass("ViewSplash"), nullptr, LayersList::HIGH);
    dispatch(show);

    handOnStartUp(*this, "CMD_REGISTER_FONTS", "CMD_INIT_ANE", EventStartUp::CMD_INIT_ANE);

    // Either callback may be unset, so each is tested before its call.
    if (source.removeSplash)
        source.removeSplash();
}

} // namespace bramble
