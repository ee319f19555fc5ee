/*
 * Decides what confirming a look leads to. For an animal not yet adopted, the look is adopted at
 * once, with no price taken here, and the player goes home. For an adopted one, an unchanged look
 * only leads home, while a changed one opens a pop-up that carries the look and a picture of it;
 * in that case nothing is stored here.
 */
#include "controllers/commands/animal/CmdConfirmCustoAnimal.hpp"

#include "consts/OpenGraphList.hpp"
#include "consts/LayersList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderConfirmCusto.hpp"
#include "controllers/events/EventAnimal.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/CustoLook.hpp"
#include "models/ModelAnimals.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "utils/replaceText.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/display/SpriteVantel.hpp"
#include "views/components/uis/animals/UIAnimal.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/Translations.hpp"

#include <string>

namespace bramble {

void CmdConfirmCustoAnimal::execute()
{
    CmdCustoBase::execute();
    auto [stored, look] = takeLook("CmdConfirmCustoAnimal");
    if (!look)
        return;

    if (!stored->adopted()) {
        using platform::text::Translations;
        requestShare(OpenGraphList::ACTION_UNLOCK, OpenGraphList::UNLOCK_NEW_SHEEP,
                     replaceAll(Translations::translate(TextKeys::OG_IMPLICIT_BRAMBLE_TITLE), "Sheep_Name",
                                look->name()),
                     Translations::translate(TextKeys::OG_IMPLICIT_BRAMBLE_DESCRIPTION),
                     OpenGraphList::picture(OpenGraphList::PICTURE_UNLOCK_NEW_SHEEP, look->id()));
        injector().getInstance<ModelAnimals>()->adopt(look);
        requestSave();
        // The event carries its own clone, so a listener that alters it does not alter the object
        // given to the model.
        EventAnimal updated(EventAnimal::UPDATED, this, look->cloneAnimal());
        dispatch(updated);
        requestHome(TransitionsList::RIGHT_TO_LEFT);
        return;
    }

    if (CustoLook::unchanged(*stored, *look)) {
        requestHome(TransitionsList::LEFT_TO_RIGHT);
        return;
    }

    auto data = std::make_shared<DataBuilderConfirmCusto>();
    data->animal = look;
    data->copy = drawLook(*look);
    EventUI popup(EventUI::CMD_BUILD_CONFIRM_CUSTO, this, ViewClass("ViewConfirmCusto"), data,
                  LayersList::POPUP, TransitionsList::RIGHT_TO_LEFT);
    dispatch(popup);
}

// The result may be null and the pop-up is still opened, so whatever reads data->copy has to allow
// for that.
std::shared_ptr<platform::display::Image> CmdConfirmCustoAnimal::drawLook(const VOAnimal& look)
{
    // The start-up loads every animal's atlas; without it the figure would draw nothing now.
    if (!GetVantelAssets::getTextureAtlas(look.textureName())) {
        Log::w("Warning : CmdConfirmCustoAnimal -> no atlas \"" + look.textureName() +
               "\" to draw the new look; the pop-up shows no picture");
        return nullptr;
    }
    UIAnimal figure(std::make_shared<SpriteVantel>(), look);
    auto copy = figure.copyAsImage();
    // The figure is only a means to make the picture: it is destroyed here, after copyAsImage()
    // has run, and the picture alone is returned.
    figure.destroy();
    return copy;
}

} // namespace bramble
