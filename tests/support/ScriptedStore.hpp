/*
 * Plays the phone's in-app store for tests. Calls from the game are only noted in public lists and
 * counters; nothing is reported back until the test calls one of the answer methods, which all go
 * through notify() to the listener last set. purchased() also builds what a successful purchase
 * delivers: receiptOf() makes the receipt text, signatureOf() signs it and purchaseRecord() joins
 * the two. The signing key is read from the settings at that moment, so it must be set before
 * purchased() is called.
 */
#pragma once

#include "platform/core/Json.hpp"
#include "platform/core/Value.hpp"
#include "platform/device/InAppStoreExtension.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/storage/Settings.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bramble::test {

// A phone's in-app store that keeps every request and answers only when the test says so, with
// any of its eight notices. Its receipts are signed with the setting "inapp.testStoreKey", the
// key the local cloud service checks them with.
class ScriptedStore : public platform::device::InAppStoreExtension {
public:
    struct Consumption {
        std::string productId;
        std::string purchaseToken;
    };

    // Installs a store as the build's and answers it.
    static std::shared_ptr<ScriptedStore> install()
    {
        auto store = std::make_shared<ScriptedStore>();
        platform::device::NativeExtensions::install(InAppStoreExtension::name(), store);
        return store;
    }
    static void uninstall() { platform::device::NativeExtensions::install(InAppStoreExtension::name(), nullptr); }

    bool isSupported() override { return supported; }
    void setListener(Listener listener) override
    {
        ++listenersSet;
        _listener = std::move(listener);
    }
    void start(bool debug) override
    {
        ++starts;
        startedWithDebug = debug;
    }
    void getProductsInfo(const std::vector<std::string>& productIds,
                         const std::vector<std::string>& subscriptionIds) override
    {
        // Both lists grow by one on each call, even for empty arguments, so the same index in the
        // two belongs to the same query.
        productQueries.push_back(productIds);
        subscriptionQueries.push_back(subscriptionIds);
    }
    void purchase(const std::string& productId) override { purchases.push_back(productId); }
    void consume(const std::string& productId, const std::string& purchaseToken) override
    {
        consumptions.push_back({productId, purchaseToken});
    }

    // --- answers -----------------------------------------------------------------------------
    void notify(Notice notice, std::optional<std::string> data = std::nullopt)
    {
        // Before a listener is set the notice is dropped, not kept for later. The listener runs
        // inside this call, so its effects can be checked as soon as an answer method returns.
        if (_listener)
            _listener(notice, data);
    }
    void started() { notify(Notice::Started); }
    void startFailed() { notify(Notice::StartFailed); }
    // With no value the listener gets the notice without any data, for testing an answer that
    // lacks its product list.
    void products(std::optional<std::string> json) { notify(Notice::ProductsInfoReceived, std::move(json)); }
    void productsFailed() { notify(Notice::ProductsInfoFailed); }
    void purchaseFailed() { notify(Notice::PurchaseFailed); }
    void consumed() { notify(Notice::ConsumeSucceeded); }
    void consumeFailed() { notify(Notice::ConsumeFailed); }

    // The store's answer to a purchase of that product: a fresh order with its signed receipt.
    // Answers its JSON text.
    std::string purchased(const std::string& productId, std::int64_t purchaseTimeMs = 1'700'000'000'000)
    {
        // The counter keeps orders apart when a product is bought again: on a new store, two
        // purchases of "gems" give "GPA.0000-1" with "token-gems-1", then "GPA.0000-2" with
        // "token-gems-2". The purchases list is not consulted, so an order can arrive that the
        // game did not ask for.
        ++_orders;
        const std::string orderId = "GPA.0000-" + std::to_string(_orders);
        const std::string token = "token-" + productId + "-" + std::to_string(_orders);
        const std::string json = platform::toJson(purchaseRecord(orderId, productId, token, purchaseTimeMs));
        notify(Notice::PurchaseSucceeded, json);
        return json;
    }

    // The receipt text the service checks: keys in this order, no spaces.
    static std::string receiptOf(const std::string& orderId, const std::string& productId,
                                 const std::string& purchaseToken, std::int64_t purchaseTimeMs)
    {
        // The signature covers these exact bytes, so a change to the keys, their order or the
        // spacing changes it as well.
        return platform::toJson(platform::Value::object({{"orderId", orderId},
                                                         {"productId", productId},
                                                         {"purchaseToken", purchaseToken},
                                                         {"purchaseTime", purchaseTimeMs}}));
    }
    // Lower-case hexadecimal HMAC-SHA256 of the receipt's bytes under the setting's key.
    static std::string signatureOf(const std::string& receipt)
    {
        // Read afresh for each signature, so changing the setting between two purchases signs them
        // with different keys.
        const std::string key = platform::storage::Settings::getString("inapp.testStoreKey");
        // Room for the largest digest OpenSSL makes; HMAC() puts the length really used in size,
        // which is 32 for SHA-256 and gives 64 characters.
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(receipt.data()), receipt.size(), digest, &size);
        static const char digits[] = "0123456789abcdef";
        std::string out;
        for (unsigned int i = 0; i < size; ++i) {
            // High half first: the byte 0xA7 gives digits[10] and then digits[7], "a7".
            out += digits[digest[i] >> 4];
            out += digits[digest[i] & 0x0F];
        }
        return out;
    }
    static platform::Value purchaseRecord(const std::string& orderId, const std::string& productId,
                                          const std::string& purchaseToken, std::int64_t purchaseTimeMs)
    {
        const std::string receipt = receiptOf(orderId, productId, purchaseToken, purchaseTimeMs);
        // The receipt goes in as a text value, not as a nested object, so whoever parses the
        // record gets back the very string that was signed. transactionId repeats the receipt's
        // orderId.
        return platform::Value::object({{"transactionId", orderId},
                                        {"productId", productId},
                                        {"purchaseToken", purchaseToken},
                                        {"receipt", receipt},
                                        {"signature", signatureOf(receipt)}});
    }

    bool supported = true;
    int starts = 0;
    int listenersSet = 0;
    bool startedWithDebug = false;
    std::vector<std::vector<std::string>> productQueries;
    std::vector<std::vector<std::string>> subscriptionQueries;
    std::vector<std::string> purchases;
    std::vector<Consumption> consumptions;

private:
    Listener _listener;
    // Counted per store, so the order numbers start again at 1 after a new install().
    int _orders = 0;
};

} // namespace bramble::test
