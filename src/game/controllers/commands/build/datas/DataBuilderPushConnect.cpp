/*
 * Fills a connect pop-up record with the translated texts and the caller's two callbacks.
 */
#include "controllers/commands/build/datas/DataBuilderPushConnect.hpp"

#include "consts/TextKeys.hpp"
#include "platform/text/Translations.hpp"

namespace bramble {

std::shared_ptr<DataBuilderPushConnect> DataBuilderPushConnect::socialConnect(std::function<void()> onConnect,
                                                                              std::function<void()> onRefuse)
{
    using platform::text::Translations;
    auto record = std::make_shared<DataBuilderPushConnect>();
    // Texts are translated now, so the record keeps the language in use at this moment.
    record->title = Translations::translate(TextKeys::FBPOPUP_TITLE);
    record->message = Translations::translate(TextKeys::FBPOPUP_DESCRIPTION);
    record->button1 = Translations::translate(TextKeys::FBPOPUP_BUTTON);
    record->button2 = Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_NO);
    record->callback1 = std::move(onConnect);
    // Stays empty when the caller passed none, so test it before calling.
    record->callback2 = std::move(onRefuse);
    return record;
}

} // namespace bramble
