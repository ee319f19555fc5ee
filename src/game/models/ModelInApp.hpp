#pragma once

#include "models/vos/VOPack.hpp"
#include "models/vos/VOProductInfo.hpp"
#include "models/vos/VOTransaction.hpp"
#include "platform/device/InAppStoreExtension.hpp"
#include "platform/mvc/Actor.hpp"

#include <optional>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// The in-app store: starts it, asks it for prices and runs one purchase from the store to the
// cloud verification and the consumption. One operation at a time: a new call replaces the
// callbacks of a running one. The web and desktop builds have no store: start completes at once.
//
// A verified purchase is credited before the store consumes it, and its row is marked verified by
// the same save that writes the credited wallet: a row marked verified has been credited, one not
// marked has not, whenever the game stops. A purchase is consumed without credit only once the
// cloud service refused its receipt; one whose check got no answer stays pending.
class ModelInApp : public platform::mvc::Actor {
public:
    using Callback = std::function<void()>;
    using PurchaseCallback = std::function<void(bool verified)>;
    using ProductInfos = std::vector<std::shared_ptr<VOProductInfo>>;

    ModelInApp() = default;
    ~ModelInApp() override = default;
    ModelInApp(const ModelInApp&) = delete;
    ModelInApp& operator=(const ModelInApp&) = delete;

    // Keeps the injector: the other models are taken when first used.
    void inject(platform::mvc::Injector& injector) override;

    // Shows the waiting overlay, starts the store, hides the overlay and calls onComplete once.
    virtual void init(Callback onComplete, Callback onError = nullptr, Callback onCancel = nullptr);
    // Asks the store for these products; onComplete once productsInfos holds the answer.
    virtual void getProductsInfo(const std::vector<std::string>& productsIds, Callback onComplete,
                                 Callback onError = nullptr, Callback onCancel = nullptr);
    // Buys the pack's product; onComplete(verified) once the purchase is consumed.
    virtual void makePurchase(const std::shared_ptr<VOPack>& pack, PurchaseCallback onComplete,
                              Callback onError = nullptr, Callback onCancel = nullptr);

    // Verifies again, credits once and consumes every purchase still pending in the table (a
    // verification that never got an answer, a purchase interrupted before its consumption);
    // onDone when none is left to try. Mobile only: elsewhere onDone at once.
    virtual void verifyPendingTransactions(Callback onDone);

    const ProductInfos& productsInfos() const { return _productsInfos; }
    void setProductsInfos(ProductInfos infos) { _productsInfos = std::move(infos); }

    bool isInitialized() const { return _initialized; }
    // A phone whose store is missing, reports no support or did not start: purchases fail.
    bool isUnavailable() const { return _unavailable; }

protected:
    ProductInfos _productsInfos;
    bool _initialized = false;

private:
    using Store = platform::device::InAppStoreExtension;
    using Step = void (ModelInApp::*)();

    std::shared_ptr<Store> store() const;
    // A phone build: the web and desktop builds sell through the page.
    static bool hasStore();

    void _initialize();
    void _getProductsInfo();
    void _makePurchase();
    void _verifyInApp();
    void _consumePurchase();

    void onNotice(Store::Notice notice, const std::optional<std::string>& data);
    void onProductsInfo(const std::optional<std::string>& data);
    void onPurchased(const std::optional<std::string>& data);
    void onConsumed(bool consumed);

    // Ends with onError when there is one, else offers Retry (the step again) and Cancel.
    void fail(const char* messageKey, Step retry);
    void dialog(const char* messageKey, Callback retry, Callback cancel);
    // Takes the overlay down, empties the callback slots, then makes the call.
    void _removeAndCall(Callback call);
    void endPurchase(bool verified);

    // Credits the pack of a purchase the service accepted and saves it with its mark; false
    // when no pack on offer has its product.
    bool credit(VOTransaction& transaction);

    void nextPending();
    void consumePending(const std::shared_ptr<VOTransaction>& transaction);
    void finishPending();

    // A callback that does nothing once the model has gone.
    template <class F> auto guarded(F f)
    {
        return [alive = std::weak_ptr<bool>(_alive), f = std::move(f)](auto&&... args) {
            if (!alive.expired())
                f(std::forward<decltype(args)>(args)...);
        };
    }

    Callback _onComplete;
    Callback _onError;
    Callback _onCancel;
    PurchaseCallback _onPurchased;
    std::vector<std::string> _productsIds;
    std::shared_ptr<VOPack> _pack;
    std::shared_ptr<VOTransaction> _transaction;
    bool _subscribed = false;
    bool _unavailable = false;
    // Who waits for the store's consumption notice: the running purchase or the pending pass.
    std::function<void(bool consumed)> _consumed;

    std::vector<std::shared_ptr<VOTransaction>> _pending;
    std::vector<Callback> _pendingDone;
    bool _pendingRunning = false;

    // The injector owns this model, so it outlives it; null for a model made by hand.
    platform::mvc::Injector* _injector = nullptr;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace bramble
