#pragma once

#include "fw/tools/security/SecureVariable.hpp"
#include "models/vos/VOBase.hpp"
#include "models/vos/VOLevel.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace bramble {

// The player: identities, social profile, wallet, experience, tickets. Amounts sit in guarded
// holders. A new record takes its tickets and balances from the main configuration, its times
// from the clock and its identities from the device or the web page.
//
// The social network's access token is part of the plain form (the database row keeps it) but
// never of the cloud save: getCloudObject() carries "fbToken" as "", and setCloudObject() fills
// everything but the token, so a cloud apply keeps the local one.
class VOUser : public VOBase {
public:
    VOUser();

    // Every stored field; "tsTicket" and "tsRegister" as decimal texts of the seconds.
    platform::Value getObject() const override;
    // Fills from a plain form or a database row. "maxTickets" is never read back (the cap is the
    // configured one), tickets are capped at it, and the identities are taken again afterwards.
    void setObject(const platform::Value& value) override;
    // Every field copied, the level included.
    std::shared_ptr<IVOBase> clone() const override { return cloneUser(); }
    std::shared_ptr<VOUser> cloneUser() const { return std::make_shared<VOUser>(*this); }

    // The plain form for the cloud save: the same, with "fbToken" "".
    platform::Value getCloudObject() const;
    // Fills from a cloud-save entry as setObject does, leaving the access token as it is.
    void setCloudObject(const platform::Value& value);

    std::int32_t id() const { return _id; }
    void setId(std::int32_t id) { _id = id; }
    const std::string& did() const { return _did; }
    void setDid(std::string did) { _did = std::move(did); }
    const std::string& aid() const { return _aid; }
    void setAid(std::string aid) { _aid = std::move(aid); }
    const std::string& nid() const { return _nid; }
    void setNid(std::string nid) { _nid = std::move(nid); }
    // Never log it.
    const std::string& fbToken() const { return _fbToken; }
    void setFbToken(std::string token) { _fbToken = std::move(token); }
    const std::string& fName() const { return _fName; }
    void setFName(std::string name) { _fName = std::move(name); }
    const std::string& lName() const { return _lName; }
    void setLName(std::string name) { _lName = std::move(name); }
    const std::string& email() const { return _email; }
    void setEmail(std::string email) { _email = std::move(email); }
    const std::string& locale() const { return _locale; }
    void setLocale(std::string locale) { _locale = std::move(locale); }

    int ftu() const { return _ftu.get(); }
    void setFtu(int ftu) { _ftu.set(ftu); }
    int xp() const { return _xp.get(); }
    void setXp(int xp) { _xp.set(xp); }
    int ticketsCount() const { return _ticketsCount.get(); }
    void setTicketsCount(int count) { _ticketsCount.set(count); }
    int maxTickets() const { return _maxTickets.get(); }
    void setMaxTickets(int count) { _maxTickets.set(count); }
    int softMoney() const { return _softMoney.get(); }
    void setSoftMoney(int amount) { _softMoney.set(amount); }
    int hardMoney() const { return _hardMoney.get(); }
    void setHardMoney(int amount) { _hardMoney.set(amount); }
    int paiements() const { return _paiements.get(); }
    void setPaiements(int count) { _paiements.set(count); }
    int viralityActions() const { return _viralityActions.get(); }
    void setViralityActions(int count) { _viralityActions.set(count); }

    double tsTicket() const { return _tsTicket; }
    void setTsTicket(double seconds) { _tsTicket = seconds; }
    double tsRegister() const { return _tsRegister; }
    void setTsRegister(double seconds) { _tsRegister = seconds; }

    // The current level, set by the player model from the experience; not stored.
    const std::optional<VOLevel>& level() const { return _level; }
    std::optional<VOLevel>& level() { return _level; }
    void setLevel(std::optional<VOLevel> level) { _level = std::move(level); }

private:
    void fillFrom(const platform::Value& value, bool withToken);
    // The device id, or in the web build the page's user id, language and token.
    void applyIdentities();

    std::int32_t _id = 0;
    std::string _did;
    std::string _aid;
    std::string _nid;
    std::string _fbToken;
    std::string _fName;
    std::string _lName;
    std::string _email;
    std::string _locale;
    SecureVariable _ftu;
    SecureVariable _xp;
    SecureVariable _ticketsCount;
    SecureVariable _maxTickets;
    SecureVariable _softMoney;
    SecureVariable _hardMoney;
    SecureVariable _paiements;
    SecureVariable _viralityActions;
    double _tsTicket = 0;
    double _tsRegister = 0;
    std::optional<VOLevel> _level;
};

} // namespace bramble
