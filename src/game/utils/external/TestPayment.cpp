/*
 * Answers the desktop page's payment requests with a dialog instead of a real payment. install
 * gives the page a handler; for each request the handler finds the pack, builds the message and
 * shows the dialog. The button pressed then leads to one of the three status texts, with the cloud
 * model deciding between completed and failed after Pay.
 */
#include "utils/external/TestPayment.hpp"

#include "consts/TextKeys.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelPacks.hpp"
#include "models/vos/VOPack.hpp"
#include "utils/replaceText.hpp"

#include "platform/mvc/Injector.hpp"
#include "platform/text/Translations.hpp"
#include "platform/web/PageBridge.hpp"

#include <string>
#include <utility>

namespace bramble {

using platform::text::Translations;
using platform::web::DesktopHostPage;

void TestPayment::install(platform::mvc::Injector& injector)
{
    // The cast gives null both when there is no page and when the page is of another kind, so one
    // test covers both.
    if (auto page = std::dynamic_pointer_cast<DesktopHostPage>(platform::web::PageBridge::page()))
        page->setPaymentHandler(
            handler(injector.getInstance<ModelCloud>(), injector.getInstance<ModelPacks>()));
}

DesktopHostPage::PaymentHandler TestPayment::handler(std::weak_ptr<ModelCloud> cloud,
                                                     std::weak_ptr<ModelPacks> packs)
{
    // The handler holds the models weakly, so a page that outlives them does not keep them alive;
    // they are looked up again at each payment.
    return [cloud = std::move(cloud), packs = std::move(packs)](const std::string& productId,
                                                                DesktopHostPage::PaymentAnswer answer) {
        const auto offer = packs.lock();
        const auto pack = offer ? offer->getPackByProductId(productId) : nullptr;
        // Checked before any text is built, so a request that cannot be shown or confirmed is
        // answered at once rather than left waiting.
        if (!pack || cloud.expired() || !Dialog::canShow()) {
            Log::w("Warning : TestPayment :: no pack of that product can be paid for now");
            answer(FAILED);
            return;
        }
        // The price first: a product id is outside text and could hold the other mark.
        std::string message = replaceFirst(Translations::translate(TextKeys::TEST_PAYMENT_MESSAGE), "%price",
                                           pack->priceString());
        message = replaceFirst(std::move(message), "%product", productId);
        // Runs only when Pay is pressed, after the handler has returned, so it captures its own
        // copies of the product id and the answer.
        auto pay = [cloud, productId, answer] {
            // Locked again because the model may have gone while the dialog was open.
            const auto model = cloud.lock();
            if (!model) {
                answer(FAILED);
                return;
            }
            // An error callback of its own: a refusal answers the page, no Retry prompt.
            model->confirmTestPayment(
                productId, [answer] { answer(COMPLETED); },
                [answer] {
                    Log::w("Warning : TestPayment :: the cloud service did not confirm the payment");
                    answer(FAILED);
                });
        };
        Dialog::getInstance().show(Translations::translate(TextKeys::TEST_PAYMENT_TITLE), message,
                                   Translations::translate(TextKeys::TEST_PAYMENT_BUTTON_PAY), std::move(pay),
                                   Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CANCEL),
                                   [answer] { answer(CANCELED); });
    };
}

} // namespace bramble
