/*
 * Builds the player record from configured starting values and converts it to and from its plain
 * form, for local storage and for the cloud save. Both setters go through fillFrom(), and differ
 * only in whether the access token is read from the given value. The constructor and fillFrom()
 * both end with applyIdentities(), so what the device or the web page supplies replaces what was
 * set or loaded before it.
 */
#include "models/vos/VOUser.hpp"

#include "config/ConfigApplication.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "utils/getTimeStamp.hpp"

#include <cmath>
#include <string_view>

namespace bramble {

namespace {

// A starting value from the "user" block of the main configuration, or the built-in one when
// the configuration is not loaded, lacks the element or holds no number there.
int configuredValue(std::string_view name, int builtIn)
{
    const std::string text = XMLManager::FW_CONFIG.root().child("user").child(name).text();
    // An absent or empty element is an ordinary case and takes the built-in value without a
    // warning.
    if (text.empty())
        return builtIn;
    const platform::Value value(text);
    // Turns down infinities as well as NaN before toInt() has to make an integer of them.
    if (!std::isfinite(value.toNumber())) {
        Log::w("VOUser :: the configuration's user/" + std::string(name) + " is not a number, " +
               std::to_string(builtIn) + " is used");
        return builtIn;
    }
    return value.toInt();
}

} // namespace

VOUser::VOUser()
{
    _ticketsCount.set(configuredValue("ticketsCount", 8));
    _maxTickets.set(configuredValue("maxTickets", 8));
    _softMoney.set(configuredValue("softMoney", 50));
    _hardMoney.set(configuredValue("hardMoney", 80));
    // One clock reading serves both fields, so a new record starts with equal ticket and
    // registration times.
    const double now = static_cast<double>(getTimeStamp());
    _tsTicket = now;
    _tsRegister = now;
    applyIdentities();
}

platform::Value VOUser::getObject() const
{
    return platform::Value::object({{"id", _id},
                                    {"did", _did},
                                    {"aid", _aid},
                                    {"nid", _nid},
                                    {"fbToken", _fbToken},
                                    {"fName", _fName},
                                    {"lName", _lName},
                                    {"email", _email},
                                    {"locale", _locale},
                                    {"ftu", ftu()},
                                    {"xp", xp()},
                                    {"ticketsCount", ticketsCount()},
                                    {"maxTickets", maxTickets()},
                                    {"softMoney", softMoney()},
                                    {"hardMoney", hardMoney()},
                                    {"paiements", paiements()},
                                    {"viralityActions", viralityActions()},
                                    {"tsTicket", timeText(_tsTicket)},
                                    {"tsRegister", timeText(_tsRegister)}});
}

platform::Value VOUser::getCloudObject() const
{
    platform::Value plain = getObject();
    // Blanks the token in the plain form only; _fbToken keeps its value.
    plain.set("fbToken", "");
    return plain;
}

void VOUser::setObject(const platform::Value& value)
{
    fillFrom(value, true);
}

void VOUser::setCloudObject(const platform::Value& value)
{
    fillFrom(value, false);
}

void VOUser::fillFrom(const platform::Value& value, bool withToken)
{
    fill(value, "id", _id);
    // Here and for the amounts below, an empty result skips the set, so the holder keeps the value
    // it had.
    if (auto v = readInt(value, "ftu"))
        _ftu.set(*v);
    if (auto v = readInt(value, "xp"))
        _xp.set(*v);
    // Taken uncapped at this point; the test after the last field lowers it. With a cap of 8, a
    // row holding 12 tickets ends with 8, and one holding 5 keeps 5.
    if (auto v = readInt(value, "ticketsCount"))
        _ticketsCount.set(*v);
    if (auto v = readInt(value, "softMoney"))
        _softMoney.set(*v);
    if (auto v = readInt(value, "hardMoney"))
        _hardMoney.set(*v);
    if (auto v = readInt(value, "paiements"))
        _paiements.set(*v);
    if (auto v = readInt(value, "viralityActions"))
        _viralityActions.set(*v);
    fill(value, "did", _did);
    fill(value, "aid", _aid);
    fill(value, "nid", _nid);
    // Reading this key from a cloud entry would put the blank written by getCloudObject() in place
    // of the local token.
    if (withToken)
        fill(value, "fbToken", _fbToken);
    fill(value, "fName", _fName);
    fill(value, "lName", _lName);
    fill(value, "email", _email);
    fill(value, "locale", _locale);
    fill(value, "tsTicket", _tsTicket);
    fill(value, "tsRegister", _tsRegister);
    // "maxTickets" stays the configured cap whatever the row says.
    if (ticketsCount() > maxTickets())
        setTicketsCount(maxTickets());
    // Has to come last, or the identities read above would win over the current ones. In the web
    // build this also sets the token again, even when withToken is false.
    applyIdentities();
}

void VOUser::applyIdentities()
{
    // Each branch leaves the other's fields alone: the web build keeps a loaded _did, and other
    // builds keep the loaded _nid, _locale and _fbToken.
    if (ConfigApplication::PLATFORM_WEB) {
        _nid = Consts::USER_NID;
        _locale = Consts::LOCALE;
        _fbToken = Consts::ACCESS_TOKEN;
    } else {
        _did = SystemProperties::isMobileDevice() ? SystemProperties::deviceID()
                                                  : SystemProperties::macAddress();
    }
}

} // namespace bramble
