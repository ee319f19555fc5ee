/*
 * Builds the pop-up shared by the cloud-save notices: it fills a warning record with translated
 * texts and dispatches it in a UI event, so a derived command only picks two keys.
 */
#include "controllers/commands/cloudSave/CmdCloudSaveNotice.hpp"

#include "consts/LayersList.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/commands/build/datas/DataBuilderWarning.hpp"
#include "controllers/events/EventUI.hpp"
#include "views/components/ViewWarning.hpp"
#include "platform/text/Translations.hpp"

#include <memory>

namespace bramble {

using platform::text::Translations;

void CmdCloudSaveNotice::notify(const char* titleKey, const char* messageKey)
{
    auto warning = std::make_shared<DataBuilderWarning>();
    // Translation happens here, so callers must pass keys; finished text would be looked up as if
    // it were a key.
    warning->title = Translations::translate(titleKey);
    warning->message = Translations::translate(messageKey);
    warning->button1 = Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CONTINUE);
    EventUI request(EventUI::CMD_BUILD_WARNING, this, ViewWarning::viewClass(), warning, LayersList::POPUP_HIGH);
    dispatch(request);
}

} // namespace bramble
