#pragma once

#include "models/vos/VOPack.hpp"
#include "models/vos/VOProductInfo.hpp"
#include "platform/mvc/Actor.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// The in-app store: starts it, asks it for prices and runs one purchase from the store to the
// cloud verification and the consumption. One operation at a time: a new call replaces the
// callbacks of a running one. The web and desktop builds have no store: start completes at once.
class ModelInApp : public platform::mvc::Actor {
public:
    using Callback = std::function<void()>;
    using PurchaseCallback = std::function<void(bool verified)>;
    using ProductInfos = std::vector<std::shared_ptr<VOProductInfo>>;

    virtual ~ModelInApp() = default;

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

protected:
    ProductInfos _productsInfos;
    bool _initialized = false;
};

} // namespace bramble
