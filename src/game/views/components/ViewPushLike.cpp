/*
 * Builds a pop-up whose title is translated at construction, and on removal releases its atlases
 * after the base view, once only.
 */
#include "views/components/ViewPushLike.hpp"

#include "consts/TextKeys.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

ViewPushLike::ViewPushLike() : PopupView(platform::text::Translations::translate(TextKeys::LIKE_POPUP_TITLE), LAYOUT)
{
}

void ViewPushLike::remove()
{
    if (destroyed())
        return;
    PopupView::remove();
    for (const auto& name : TEXTURES)
        GetVantelAssets::removeTextureAtlas(name);
}

} // namespace bramble
