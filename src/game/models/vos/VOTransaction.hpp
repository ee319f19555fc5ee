#pragma once

#include "models/vos/VOBase.hpp"
#include "models/vos/VOPack.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace bramble {

// One store purchase on its way from the store to the player: written to the database when the
// store reports it, marked verified once the cloud service accepted its receipt, and deleted once
// the store has consumed it.
class VOTransaction : public VOBase {
public:
    // "id", "productId", "purchaseToken", "receipt", "signature" and "verified" (a boolean): the
    // cloud-save form, which leaves the store's transaction id out.
    platform::Value getObject() const override;
    // Each key present and not null sets its field; "transactionId" too, and "verified" is true
    // exactly when it reads as the integer 1.
    void setObject(const platform::Value& value) override;
    // Every field but the pack.
    std::shared_ptr<IVOBase> clone() const override { return cloneTransaction(); }
    std::shared_ptr<VOTransaction> cloneTransaction() const;

    // The same purchase: product, token, receipt, signature and store id all equal.
    bool equals(const VOTransaction& other) const;

    std::int32_t id() const { return _id; }
    void setId(std::int32_t id) { _id = id; }
    const std::string& productId() const { return _productId; }
    void setProductId(std::string id) { _productId = std::move(id); }
    const std::string& purchaseToken() const { return _purchaseToken; }
    void setPurchaseToken(std::string token) { _purchaseToken = std::move(token); }
    const std::string& receipt() const { return _receipt; }
    void setReceipt(std::string receipt) { _receipt = std::move(receipt); }
    const std::string& signature() const { return _signature; }
    void setSignature(std::string signature) { _signature = std::move(signature); }
    const std::string& transactionId() const { return _transactionId; }
    void setTransactionId(std::string id) { _transactionId = std::move(id); }
    bool verified() const { return _verified; }
    void setVerified(bool verified) { _verified = verified; }
    // The pack being bought; in memory only.
    const std::shared_ptr<VOPack>& pack() const { return _pack; }
    void setPack(std::shared_ptr<VOPack> pack) { _pack = std::move(pack); }

private:
    std::int32_t _id = 0;
    std::string _productId;
    std::string _purchaseToken;
    std::string _receipt;
    std::string _signature;
    std::string _transactionId;
    bool _verified = false;
    std::shared_ptr<VOPack> _pack;
};

} // namespace bramble
