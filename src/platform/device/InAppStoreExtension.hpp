#pragma once

#include "platform/core/AppIdentity.hpp"
#include "platform/device/NativeExtension.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::device {

// The phone's in-app store: prices, purchases and their consumption. None on the desktop and in
// the web build; a test installs a scripted one.
//
// Every operation answers later, on the loop, with one notice to the listener.
class InAppStoreExtension : public NativeExtension {
public:
    // Found under the application's name: <name>.inapp.
    static std::string name() { return AppIdentity::extensionName("inapp"); }

    enum class Notice {
        Started,
        StartFailed,
        // JSON text of a collection of product entries, or none.
        ProductsInfoReceived,
        ProductsInfoFailed,
        // JSON text of one purchase: "transactionId", "productId", "purchaseToken", "receipt",
        // "signature".
        PurchaseSucceeded,
        PurchaseFailed,
        ConsumeSucceeded,
        ConsumeFailed,
    };
    using Listener = std::function<void(Notice notice, const std::optional<std::string>& data)>;

    virtual bool isSupported() = 0;
    // The one listener of every notice; a new one replaces it, null stops them.
    virtual void setListener(Listener listener) = 0;

    virtual void start(bool debug) = 0;
    virtual void getProductsInfo(const std::vector<std::string>& productIds,
                                 const std::vector<std::string>& subscriptionIds) = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void consume(const std::string& productId, const std::string& purchaseToken) = 0;
};

} // namespace platform::device
