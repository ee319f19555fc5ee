/*
 * Sells packs through the device's in-app store: it starts the store, reads prices, carries a
 * purchase from payment through receipt check and credit to consumption, and works off purchases
 * left pending. Calls to the store are answered by notices, which one listener passes on to the
 * waiting step. Start, prices and purchase share one set of callbacks, so a new one of these
 * replaces the callbacks of the one before. The pending run has its own queue and callbacks but
 * shares the slot for the consumption answer. Credit comes before consumption, and a purchase is
 * recorded before its receipt is checked. On phones init has to run first, as it sets the
 * listener.
 */
#include "models/ModelInApp.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventPack.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelPacks.hpp"
#include "models/ModelTransactions.hpp"
#include "models/ModelUser.hpp"
#include "models/PackCredit.hpp"
#include "models/WaitingOverlay.hpp"
#include "utils/system/hasInternet.hpp"
#include "platform/core/Json.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/text/Translations.hpp"

#include <utility>

namespace bramble {

using Notice = platform::device::InAppStoreExtension::Notice;
using platform::text::Translations;

// The injector is kept so that the cloud, player, pack and transaction models are fetched at the
// moment they are needed.
void ModelInApp::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    _injector = &injector;
}

std::shared_ptr<ModelInApp::Store> ModelInApp::store() const
{
    return platform::device::NativeExtensions::find<Store>();
}

// Tells what kind of build this is, not whether a store was found: a phone can pass here and still
// get nothing from store().
bool ModelInApp::hasStore()
{
    return !ConfigApplication::PLATFORM_WEB && !SystemProperties::isDesktopDevice();
}

// Ends the current operation. The callbacks are cleared before the call because the callback may
// start the next operation, whose own callbacks would otherwise be wiped. The parameter is a copy,
// so passing _onComplete itself still works after the field is cleared.
void ModelInApp::_removeAndCall(Callback call)
{
    WaitingOverlay::hide(*this);
    _onComplete = nullptr;
    _onError = nullptr;
    _onCancel = nullptr;
    _onPurchased = nullptr;
    if (call)
        call();
}

void ModelInApp::endPurchase(bool verified)
{
    // Copied first, since _removeAndCall empties the field before it runs the lambda.
    PurchaseCallback onPurchased = _onPurchased;
    _removeAndCall([onPurchased, verified] {
        if (onPurchased)
            onPurchased(verified);
    });
}

// --- the store's start ------------------------------------------------------------------------

void ModelInApp::init(Callback onComplete, Callback onError, Callback onCancel)
{
    WaitingOverlay::show(*this);
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);
    _onCancel = std::move(onCancel);
    _onPurchased = nullptr;
    // Web and desktop builds have nothing to start, so they count as initialized and _initialize
    // answers at once.
    if (!hasStore())
        _initialized = true;
    _initialize();
}

// Kept apart from init so that Retry can run it again with the callbacks already stored.
void ModelInApp::_initialize()
{
    if (_initialized) {
        _removeAndCall(_onComplete);
        return;
    }
    auto service = store();
    if (!service || !service->isSupported()) {
        // Start-up waits for this answer: it goes on, and purchases fail with their dialog.
        Log::w("Warning : ModelInApp :: this device has no in-app store; purchases are unavailable", this);
        // From here on prices and purchases fail without calling the store, until a Started notice
        // clears the flag.
        _unavailable = true;
        _removeAndCall(_onComplete);
        return;
    }
    // The listener outlives a single start, so a Retry starts the store again without setting it
    // twice.
    if (!_subscribed) {
        _subscribed = true;
        service->setListener(guarded([this](Notice notice, const std::optional<std::string>& data) {
            onNotice(notice, data);
        }));
    }
    service->start(Consts::DEBUG);
}

// A notice does not name the request it answers; it acts on whatever callbacks are stored when it
// comes.
void ModelInApp::onNotice(Notice notice, const std::optional<std::string>& data)
{
    switch (notice) {
    case Notice::Started:
        _unavailable = false;
        _removeAndCall(_onComplete);
        return;
    case Notice::StartFailed:
        // A caller with its own onError gets the failure directly and no dialog is shown.
        if (_onError) {
            _unavailable = true;
            _removeAndCall(_onError);
            return;
        }
        // Start-up passes no cancel callback and goes on only with onComplete.
        dialog(TextKeys::NATIVE_POPUP_CREDITS_FAIL, [this] { _initialize(); },
               [this] {
                   _unavailable = true;
                   _removeAndCall(_onCancel ? _onCancel : _onComplete);
               });
        return;
    case Notice::ProductsInfoReceived:
        onProductsInfo(data);
        return;
    case Notice::ProductsInfoFailed:
        fail(TextKeys::NATIVE_POPUP_CREDITS_FAIL, &ModelInApp::_getProductsInfo);
        return;
    case Notice::PurchaseSucceeded:
        onPurchased(data);
        return;
    case Notice::PurchaseFailed:
        fail(TextKeys::NATIVE_POPUP_PAYMENTS_FAIL, &ModelInApp::_makePurchase);
        return;
    case Notice::ConsumeSucceeded:
    case Notice::ConsumeFailed:
        onConsumed(notice == Notice::ConsumeSucceeded);
        return;
    }
}

// --- dialogs ----------------------------------------------------------------------------------

void ModelInApp::fail(const char* messageKey, Step retry)
{
    // The caller's onError goes before the dialog.
    if (_onError) {
        _removeAndCall(_onError);
        return;
    }
    // Retry repeats the failed step alone: after a failed consumption it consumes again and does
    // not pay or check the receipt again. The callbacks stay stored while the dialog is open,
    // because either button still needs them.
    dialog(messageKey, [this, retry] { (this->*retry)(); }, [this] { _removeAndCall(_onCancel); });
}

void ModelInApp::dialog(const char* messageKey, Callback retry, Callback cancel)
{
    if (!Dialog::canShow()) {
        // Nothing could ever answer: the operation ends as a Cancel would end it.
        Log::w("Warning : ModelInApp :: no dialog can offer a retry; the operation is cancelled", this);
        cancel();
        return;
    }
    Dialog::getInstance().show(Translations::translate(TextKeys::NATIVE_POPUP_TITLE_WARNING),
                               Translations::translate(messageKey),
                               Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_RETRY), guarded(retry),
                               Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CANCEL), guarded(cancel));
}

// --- prices -----------------------------------------------------------------------------------

void ModelInApp::getProductsInfo(const std::vector<std::string>& productsIds, Callback onComplete,
                                 Callback onError, Callback onCancel)
{
    WaitingOverlay::show(*this);
    // The ids are stored because a Retry calls _getProductsInfo, which takes no arguments.
    _productsIds = productsIds;
    _onComplete = std::move(onComplete);
    _onError = std::move(onError);
    _onCancel = std::move(onCancel);
    _onPurchased = nullptr;
    if (!hasStore()) {
        // The page sells the packs: no store prices here.
        _productsInfos.clear();
        _removeAndCall(_onComplete);
        return;
    }
    _getProductsInfo();
}

void ModelInApp::_getProductsInfo()
{
    auto service = store();
    if (!service || _unavailable) {
        fail(TextKeys::NATIVE_POPUP_CREDITS_FAIL, &ModelInApp::_getProductsInfo);
        return;
    }
    service->getProductsInfo(_productsIds, {});
}

void ModelInApp::onProductsInfo(const std::optional<std::string>& data)
{
    // Old prices go before the answer is read, so an empty or unreadable answer leaves no prices
    // at all; the operation still ends with onComplete.
    _productsInfos.clear();
    if (data) {
        auto parsed = platform::parseJson(*data);
        if (!parsed) {
            Log::w("Warning : ModelInApp :: the store's product answer is not JSON; no prices", this);
        } else {
            const platform::Value& collection = parsed.value();
            // The answer may be an array of products or an object with a product under each key;
            // both pass through here and the keys are dropped. An object with one product and one
            // null gives a single price entry.
            auto take = [this](const platform::Value& entry) {
                if (entry.isNullish())
                    return;
                auto info = std::make_shared<VOProductInfo>();
                info->setObject(entry);
                _productsInfos.push_back(std::move(info));
            };
            if (collection.isArray())
                for (const auto& entry : collection.items())
                    take(entry);
            else if (collection.isObject())
                for (const auto& [key, entry] : collection.fields())
                    take(entry);
        }
    }
    _removeAndCall(_onComplete);
}

// --- one purchase -----------------------------------------------------------------------------

void ModelInApp::makePurchase(const std::shared_ptr<VOPack>& pack, PurchaseCallback onComplete,
                              Callback onError, Callback onCancel)
{
    WaitingOverlay::show(*this);
    // Kept for a Retry, and joined to the transaction when the store reports success.
    _pack = pack;
    // Forgetting the last transaction also makes late receipt answers for it count for nothing,
    // since _verifyInApp compares against this field.
    _transaction = nullptr;
    // A purchase reports a verified flag, so it has a callback field of its own and the plain
    // _onComplete is emptied.
    _onPurchased = std::move(onComplete);
    _onComplete = nullptr;
    _onError = std::move(onError);
    _onCancel = std::move(onCancel);
    _makePurchase();
}

void ModelInApp::_makePurchase()
{
    auto service = store();
    // Tested before the network, so a device that cannot buy gets the payment failure text and not
    // the offline one.
    if (!hasStore() || !service || _unavailable || !_pack) {
        fail(TextKeys::NATIVE_POPUP_PAYMENTS_FAIL, &ModelInApp::_makePurchase);
        return;
    }
    if (!hasInternet()) {
        fail(TextKeys::NATIVE_POPUP_INFO_PAYMENTS, &ModelInApp::_makePurchase);
        return;
    }
    service->purchase(_pack->productId());
}

void ModelInApp::onPurchased(const std::optional<std::string>& data)
{
    auto parsed = platform::parseJson(data.value_or(""));
    if (!parsed || !parsed.value().isObject()) {
        Log::w("Warning : ModelInApp :: the store reported a purchase that cannot be read", this);
        fail(TextKeys::NATIVE_POPUP_PAYMENTS_FAIL, &ModelInApp::_makePurchase);
        return;
    }
    auto transaction = std::make_shared<VOTransaction>();
    transaction->setPack(_pack);
    transaction->setVerified(false);
    transaction->setObject(parsed.value());
    // From here the purchase is in ModelTransactions too, the list verifyPendingTransactions works
    // from, so a receipt check without an answer does not lose it.
    _transaction = transaction;
    if (_injector)
        _injector->getInstance<ModelTransactions>()->add(*transaction);
    _verifyInApp();
}

void ModelInApp::_verifyInApp()
{
    if (!_transaction)
        return;
    if (!hasInternet()) {
        fail(TextKeys::NATIVE_POPUP_INFO_PAYMENTS, &ModelInApp::_verifyInApp);
        return;
    }
    // The lambdas hold this transaction and compare it with the current one: if another purchase
    // has begun meanwhile, the late answer neither credits nor consumes.
    auto transaction = _transaction;
    auto accepted = guarded([this, transaction] {
        if (transaction != _transaction)
            return;
        credit(*transaction);
        _consumePurchase();
    });
    auto refused = guarded([this, transaction] {
        if (transaction != _transaction)
            return;
        // Consumed without credit: the service will never take this receipt.
        _consumePurchase();
    });
    auto failed = guarded([this, transaction] {
        if (transaction != _transaction)
            return;
        // No answer is no refusal: the purchase stays pending and is checked again later.
        Log::w("Warning : ModelInApp :: the receipt check got no answer; the purchase stays pending", this);
        // The caller hears a cancel, not an error. The record is left in ModelTransactions for a
        // pending run.
        _removeAndCall(_onCancel);
    });
    _injector->getInstance<ModelCloud>()->verifyInApp(transaction, accepted, failed, refused);
}

// Credits a purchase whose receipt was accepted. False means no pack was found and nothing was
// changed, so a pending run leaves the purchase for later.
bool ModelInApp::credit(VOTransaction& transaction)
{
    // The pack travels with a fresh purchase; when a transaction has none, it is looked up by
    // product id.
    auto pack = transaction.pack();
    if (!pack)
        pack = _injector->getInstance<ModelPacks>()->getPackByProductId(transaction.productId(), true);
    if (!pack) {
        Log::w("Warning : ModelInApp :: no pack on offer sells this purchase's product; it stays pending",
               this);
        return false;
    }
    creditPack(*_injector->getInstance<ModelUser>(), *pack);
    // The mark is what keeps a purchase from being credited twice: a pending run only consumes a
    // verified one. It is set before the save is asked for, so credit and mark are both in place
    // by then.
    _injector->getInstance<ModelTransactions>()->markVerified(transaction);
    EventApplication save(EventApplication::CMD_SAVE, this, true);
    dispatch(save);
    EventPack euroPrice(EventPack::CMD_GET_EURO_PRICE, this, pack->clonePack());
    dispatch(euroPrice);
    return true;
}

void ModelInApp::_consumePurchase()
{
    if (!_transaction)
        return;
    auto service = store();
    if (!hasInternet() || !service) {
        fail(TextKeys::NATIVE_POPUP_INFO_PAYMENTS, &ModelInApp::_consumePurchase);
        return;
    }
    // Set before the store is called, so the answer finds its continuation even if it comes during
    // the call.
    _consumed = [this](bool consumed) {
        if (!consumed) {
            fail(TextKeys::NATIVE_POPUP_PAYMENTS_FAIL, &ModelInApp::_consumePurchase);
            return;
        }
        // The transaction is taken out of the field before the caller is told, so a purchase
        // started from the callback is not disturbed. The flag passed on is true after credit
        // marked the purchase; the refused path sets no mark.
        auto transaction = std::exchange(_transaction, nullptr);
        const bool verified = transaction->verified();
        _injector->getInstance<ModelTransactions>()->remove(*transaction);
        endPurchase(verified);
    };
    service->consume(_transaction->productId(), _transaction->purchaseToken());
}

void ModelInApp::onConsumed(bool consumed)
{
    // Emptied before the call, because the continuation may go on to the next pending purchase and
    // store a new one here; clearing afterwards would lose it.
    auto next = std::exchange(_consumed, nullptr);
    if (!next) {
        Log::w("Warning : ModelInApp :: the store reported a consumption nobody asked for", this);
        return;
    }
    next(consumed);
}

// --- purchases left pending -------------------------------------------------------------------

void ModelInApp::verifyPendingTransactions(Callback onDone)
{
    // A call made during a run just joins it: its callback is answered when that run finishes, and
    // no second run starts.
    if (onDone)
        _pendingDone.push_back(std::move(onDone));
    if (_pendingRunning)
        return;
    // Where nothing can be checked the waiting callbacks are answered at once, so a caller is not
    // left hanging.
    if (!hasStore() || !store() || _unavailable || !_injector) {
        finishPending();
        return;
    }
    _pendingRunning = true;
    // The run walks its own list, so taking finished purchases out of ModelTransactions does not
    // upset it.
    _pending = _injector->getInstance<ModelTransactions>()->getClonedTransaction();
    nextPending();
}

// Handles one purchase and is called again by its answer, so two are not in work at once. With
// three pending, the first verified, the second refused and the third unanswered, the first two
// are sent for consumption and the third stays recorded.
void ModelInApp::nextPending()
{
    if (_pending.empty() || !hasInternet()) {
        // Offline the rest waits for the next try.
        finishPending();
        return;
    }
    auto transaction = _pending.front();
    // Taken off the queue before its answer is known, so a purchase gets one try per run and a
    // failing one cannot hold up the others.
    _pending.erase(_pending.begin());
    if (transaction->verified()) {
        // Credited when it was marked: only its consumption is left.
        consumePending(transaction);
        return;
    }
    auto accepted = guarded([this, transaction] {
        if (credit(*transaction))
            consumePending(transaction);
        else
            nextPending();
    });
    // A refused receipt is consumed without credit, as in a fresh purchase, so it does not come
    // back in later runs.
    auto refused = guarded([this, transaction] { consumePending(transaction); });
    auto failed = guarded([this] {
        Log::w("Warning : ModelInApp :: a pending purchase's receipt check got no answer; it stays pending",
               this);
        nextPending();
    });
    // The first check may have reached the service and only its answer been lost: this
    // account's own receipt taken before is still this purchase's, not yet credited.
    _injector->getInstance<ModelCloud>()->verifyInApp(transaction, accepted, failed, refused, true);
}

// Unlike _consumePurchase it shows no dialog on failure: the record stays and the run moves on. It
// is removed only after the store confirms the consumption.
void ModelInApp::consumePending(const std::shared_ptr<VOTransaction>& transaction)
{
    auto service = store();
    if (!service) {
        nextPending();
        return;
    }
    _consumed = [this, transaction](bool consumed) {
        if (consumed)
            _injector->getInstance<ModelTransactions>()->remove(*transaction);
        else
            Log::w("Warning : ModelInApp :: the store did not consume a pending purchase; it stays pending",
                   this);
        nextPending();
    };
    service->consume(transaction->productId(), transaction->purchaseToken());
}

void ModelInApp::finishPending()
{
    // Flag, queue and callback list are all reset before the calls, since a callback may ask for
    // another run: that one must be able to start, and must not add to the list being walked here.
    _pendingRunning = false;
    _pending.clear();
    auto done = std::exchange(_pendingDone, {});
    for (const auto& call : done)
        call();
}

} // namespace bramble
