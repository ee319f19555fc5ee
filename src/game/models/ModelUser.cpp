/*
 * Holds the single player record and derives its level from experience whenever the record is
 * created, updated, pulled or replaced by cloud data. Changes arrive through update as a whole
 * record, are copied into the live one, and go out as a clone in an event. Tickets refill by
 * elapsed time: creditTicketsDue computes from tsTicket what is owed, and a delayed call runs it
 * again for the next ticket until the cap is reached. Methods that dereference _user directly,
 * such as notifyUpdated, delayToNextTicket and reportProperties, rely on their callers to have
 * made sure it exists.
 */
#include "models/ModelUser.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/LayersList.hpp"
#include "consts/NotificationList.hpp"
#include "consts/TextKeys.hpp"
#include "consts/TransitionsList.hpp"
#include "consts/sounds/SoundsList.hpp"
#include "controllers/events/EventApplication.hpp"
#include "controllers/events/EventUI.hpp"
#include "controllers/events/EventUser.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "models/SQLConsts.hpp"
#include "platform/text/Translations.hpp"
#include "tracking/LocalNotifications.hpp"
#include "tracking/ParseList.hpp"
#include "utils/getTimeStamp.hpp"
#include "utils/sound/playSound.hpp"
#include "utils/system/getApplicationVersion.hpp"
#include "utils/tween/addDelayVantel.hpp"
#include "utils/tween/removeDelayVantel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace bramble {

namespace {

// Saturates instead of wrapping: 3000000000 becomes 2147483647.
int clampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Whole seconds for an INTEGER column, whatever a corrupt record holds.
std::optional<std::int32_t> levelId(const VOUser& user)
{
    // Without a level there is no id to compare, and update then pays no reward.
    if (!user.level())
        return std::nullopt;
    return user.level()->id();
}

} // namespace

ModelUser::ModelUser() : ModelStorage(SQLConsts::TABLE_USERS, SQLConsts::ROWS_USERS) {}

ModelUser::~ModelUser()
{
    // The delayed call captures this, so it has to leave the scheduler before the model is gone.
    if (_delayedCredit)
        removeDelayVantel(_delayedCredit);
}

void ModelUser::inject(platform::mvc::Injector& injector)
{
    // The base class is injected first; when no levels model is mapped, one set earlier through
    // setModelLevels stays.
    ModelStorage::inject(injector);
    if (injector.hasMapping<ModelLevels>())
        _levels = injector.getInstance<ModelLevels>();
}

void ModelUser::create()
{
    // An existing record is kept and just gets its level computed again, so calling this twice
    // loses nothing.
    if (!_user)
        _user = std::make_shared<VOUser>();
    setLevelFromXp(*_user);
}

std::shared_ptr<VOUser> ModelUser::getClonedUser() const
{
    return _user ? _user->cloneUser() : nullptr;
}

void ModelUser::setLevelFromXp(VOUser& user) const
{
    // Without a levels model the player has no level at all, which also rules out level-up
    // rewards.
    user.setLevel(_levels ? _levels->getLevelByXp(user.xp()) : std::nullopt);
}

void ModelUser::update(const std::shared_ptr<VOUser>& record, bool checkIfLevelUp)
{
    if (!record) {
        Log::w("ModelUser :: update without a player record, nothing changed", this);
        return;
    }
    if (!_user)
        create();
    VOUser& user = *_user;
    // Has to be read before the experience is copied, since setLevelFromXp overwrites the level
    // below.
    const std::optional<std::int32_t> before = levelId(user);

    // The fields are copied into the existing object, so holders of the live record see the
    // change. The record's own level is not taken over; it is computed from the experience.
    user.setId(record->id());
    user.setDid(record->did());
    user.setAid(record->aid());
    user.setNid(record->nid());
    user.setFbToken(record->fbToken());
    user.setFName(record->fName());
    user.setLName(record->lName());
    user.setEmail(record->email());
    user.setLocale(record->locale().empty() ? Consts::LANG : record->locale());
    user.setFtu(record->ftu());
    user.setXp(record->xp());
    user.setTicketsCount(record->ticketsCount());
    user.setMaxTickets(record->maxTickets());
    user.setSoftMoney(record->softMoney());
    user.setHardMoney(record->hardMoney());
    user.setPaiements(record->paiements());
    user.setViralityActions(record->viralityActions());
    user.setTsTicket(record->tsTicket());
    user.setTsRegister(record->tsRegister());
    setLevelFromXp(user);

    // Lowers a count above the cap: 7 tickets with a cap of 5 become 5.
    if (user.ticketsCount() > user.maxTickets())
        user.setTicketsCount(user.maxTickets());

    const std::optional<std::int32_t> after = levelId(user);
    // Both levels must be known, so a player who had none before gets no reward. A known level
    // after the change also proves that _levels is set, which the reward lines rely on. A jump
    // over several levels, say from 3 to 5, is paid in one go through the two ids.
    if (checkIfLevelUp && before && after && *after > *before) {
        // The tickets are filled just below, so neither the pending credit nor the tickets-full
        // notification is wanted any longer.
        stopTicketTimer();
        user.setSoftMoney(clampToInt(user.softMoney() + _levels->getLevelRewardSoft(*before, *after)));
        user.setHardMoney(clampToInt(user.hardMoney() + _levels->getLevelRewardHard(*before, *after)));
        user.setTicketsCount(user.maxTickets());
        EventUI popup(EventUI::CMD_BUILD_LEVEL_UP, this, ViewClass("ViewLevelUp"), nullptr, LayersList::POPUP,
                      TransitionsList::RIGHT_TO_LEFT);
        dispatch(popup);
    }

    reportProperties();
    notifyUpdated();
}

void ModelUser::reportProperties() const
{
    const VOUser& user = *_user;
    // A player without a level is reported as level 0.
    parseSetInteger(ParseList::LEVEL, user.level() ? user.level()->id() : 0);
    if (!user.nid().empty())
        parseSetString(ParseList::FBUID, user.nid());
    parseSetInteger(ParseList::VIRALITY_ACTIONS, user.viralityActions());
    parseSetInteger(ParseList::PAIEMENTS, user.paiements());
    parseSetString(ParseList::LANG, user.locale());
    parseSetDate(ParseList::CREATE_AT, clampToInt(wholeSeconds(user.tsRegister())));
    parseSetString(ParseList::APPLICATION_VERSION, getApplicationVersion());
    parseSetInteger(ParseList::UNLOCKED_WORLDS, 1);
}

void ModelUser::updateFBData(const platform::Value& profile)
{
    if (!_user)
        create();
    // Leaves a field alone when its key is absent or null; a key holding an empty text does
    // overwrite it. Other values are turned into text first, so a numeric "id" is taken too.
    auto take = [&profile](const char* key, auto setter) {
        const platform::Value& value = profile.get(key);
        if (!value.isUndefined() && !value.isNull())
            setter(value.toText());
    };
    VOUser& user = *_user;
    take("id", [&user](std::string text) { user.setNid(std::move(text)); });
    take("first_name", [&user](std::string text) { user.setFName(std::move(text)); });
    take("last_name", [&user](std::string text) { user.setLName(std::move(text)); });
    take("email", [&user](std::string text) { user.setEmail(std::move(text)); });
    take("locale", [&user](std::string text) { user.setLocale(std::move(text)); });
    take("accessToken", [&user](std::string text) { user.setFbToken(std::move(text)); });
}

void ModelUser::resetFBData()
{
    if (!_user)
        return;
    // Clears the social id and the access token; names, email and locale stay.
    _user->setNid("");
    _user->setFbToken("");
}

void ModelUser::notifyUpdated()
{
    // Sends a clone, so a listener that changes the record does not touch the live one.
    EventUser event(EventUser::UPDATED, this, _user->cloneUser());
    dispatch(event);
}

void ModelUser::requestSave()
{
    EventApplication event(EventApplication::CMD_SAVE, this, true);
    dispatch(event);
}

// Brings the ticket count up to date from the clock, whether or not a timer runs. With a cap of 5,
// a period of 600, 2 tickets, tsTicket 1000 and now 2300, floor(1300 / 600) gives 2 due: the count
// becomes 4 and tsTicket 2200, so the 100 seconds left over count towards the next ticket.
// Starting from 3 tickets, the same time reaches the cap and tsTicket becomes 2300.
void ModelUser::creditTicketsDue()
{
    if (!_user)
        return;
    VOUser& user = *_user;
    const std::int64_t now = getTimeStamp();
    const int max = user.maxTickets();
    if (user.ticketsCount() == max) {
        stopTicketTimer();
        return;
    }
    // A count above the cap is cut back and saved, and the refill time starts afresh from now.
    if (user.ticketsCount() > max) {
        stopTicketTimer();
        user.setTicketsCount(max);
        user.setTsTicket(static_cast<double>(now));
        notifyUpdated();
        requestSave();
        return;
    }
    const int period = ConfigApplication::TICKET_TIME();
    const double due = std::floor((static_cast<double>(now) - user.tsTicket()) / period);
    // Nothing is due yet, or tsTicket lies in the future (the device clock went back).
    if (!(due > 0))
        return;
    // Summed as a double: after a very long absence the due number may not fit an int, and it is
    // cast back only once known to be below the cap.
    const double count = user.ticketsCount() + due;
    if (count >= max) {
        stopTicketTimer();
        user.setTicketsCount(max);
        user.setTsTicket(static_cast<double>(now));
    } else {
        user.setTicketsCount(static_cast<int>(count));
        // Moves on by whole periods, not to now; otherwise each credit would throw away the part
        // of a period already waited.
        user.setTsTicket(user.tsTicket() + due * period);
    }
    playSound(SoundsList::WIN_TICKET);
    notifyUpdated();
    requestSave();
}

int ModelUser::delayToNextTicket() const
{
    const double elapsed = static_cast<double>(getTimeStamp()) - _user->tsTicket();
    // The extra second keeps the call from coming before the period is over. With a period of 600
    // and 100 seconds elapsed the delay is 501; an overdue ticket gives 1 through the clamp.
    const double delay = std::trunc(ConfigApplication::TICKET_TIME() - elapsed + 1);
    return static_cast<int>(std::clamp(delay, 1.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void ModelUser::startTicketTimer()
{
    stopTicketTimer();
    if (!_user)
        return;
    // Tickets already due are credited first, since both the delay and the time until full depend
    // on the new count and tsTicket.
    creditTicketsDue();
    const VOUser& user = *_user;
    if (user.ticketsCount() >= user.maxTickets())
        return;
    const int delay = delayToNextTicket();
    // The next ticket comes after delay, each further one a full period later. With 2 of 5
    // tickets, a delay of 501 and a period of 600 that is 501 + 600 * 2 = 1701 seconds. The
    // product is taken in 64 bits and clamped when handed over.
    const std::int64_t untilFull =
        delay + static_cast<std::int64_t>(ConfigApplication::TICKET_TIME()) *
                    (static_cast<std::int64_t>(user.maxTickets()) - user.ticketsCount() - 1);
    armDelayedCredit();
    addLocalNotification(NotificationList::CODE_NOTIF_TICKETS, NotificationList::UTM_NOTIF_TICKET,
                         platform::text::Translations::translate(TextKeys::NOTIF_TICKETS),
                         clampToInt(untilFull));
}

// May be called with no timer running; the notification is removed regardless.
void ModelUser::stopTicketTimer()
{
    removeLocalNotification(NotificationList::CODE_NOTIF_TICKETS);
    if (_delayedCredit) {
        removeDelayVantel(_delayedCredit);
        _delayedCredit.reset();
    }
}

void ModelUser::checkTicketToAdded()
{
    // Restarting also plans the notification anew; without a pending credit no timer is started.
    if (_delayedCredit)
        startTicketTimer();
    else
        creditTicketsDue();
}

void ModelUser::armDelayedCredit()
{
    // Drops a call still pending, so at most one credit is scheduled at a time.
    if (_delayedCredit)
        removeDelayVantel(_delayedCredit);
    _delayedCredit = std::make_shared<platform::display::DelayedCall>([this] { onDelayedCredit(); },
                                                                      delayToNextTicket(), this);
    addDelayVantel(_delayedCredit);
}

// Runs when the delay is over and arms the next call while tickets are below the cap, even if
// nothing was due, as after the clock went back. The notification stays as startTicketTimer
// planned it, unless the cap is reached and stopTicketTimer removes it.
void ModelUser::onDelayedCredit()
{
    // The call has taken itself off the scheduler.
    _delayedCredit.reset();
    creditTicketsDue();
    // A listener of the update may have restarted the timer already.
    if (_user && !_delayedCredit && _user->ticketsCount() < _user->maxTickets())
        armDelayedCredit();
}

ModelStorage::Records ModelUser::_records() const
{
    if (!_user)
        return {};
    return {_user};
}

void ModelUser::_restoreDefaults()
{
    // A new object, not a cleared one: a pointer copied from user() earlier keeps the old player.
    _user = std::make_shared<VOUser>();
}

ModelStorage::Record ModelUser::_emptyRecord() const
{
    return std::make_shared<VOUser>();
}

platform::Value ModelUser::_getHashSQL(const IVOBase& record) const
{
    const auto& user = static_cast<const VOUser&>(record);
    platform::Value map = user.getObject();
    // INTEGER columns: the seconds as numbers, not as the plain form's texts.
    map.set("tsTicket", wholeSeconds(user.tsTicket()));
    map.set("tsRegister", wholeSeconds(user.tsRegister()));
    return map;
}

std::optional<platform::Value> ModelUser::_pullKey() const
{
    // The key is the id of the player in memory; pullDB makes a record beforehand if there is
    // none.
    return platform::Value(_user ? _user->id() : 0);
}

void ModelUser::_afterPull(IVOBase& record)
{
    // The level follows from the experience, so a pulled record needs it computed before use.
    setLevelFromXp(static_cast<VOUser&>(record));
}

void ModelUser::pullDB()
{
    Log::i("ModelUser :: _pullDB -> Start", this);
    if (!_user)
        create();
    ModelStorage::pullDB();
    Log::i("ModelUser :: _pullDB -> Finish", this);
}

platform::Value ModelUser::getCloudData() const
{
    platform::Value list = platform::Value::array();
    // Built from the rows in _returnFromDB, last first, not from _user; entries that are not
    // players are skipped.
    for (std::size_t i = _returnFromDB.size(); i-- > 0;)
        if (auto user = std::dynamic_pointer_cast<VOUser>(_returnFromDB[i]))
            list.push(user->getCloudObject());
    return list;
}

// Takes the first entry as the new player and fills its empty identity fields from the previous
// one, so a cloud record without a "did" keeps the local one. An empty list gives a blank player
// that inherits nothing. It does not go through update, so no rewards are paid and no event is
// sent.
void ModelUser::setCloudData(const platform::Value& list)
{
    _emptyTableAtNextSave();

    std::shared_ptr<VOUser> previous = _user;
    _user = std::make_shared<VOUser>();
    const platform::Value::Array& items = list.items();
    if (!items.empty()) {
        if (items.front().isObject())
            _user->setCloudObject(items.front());
        else
            Log::w("ModelUser :: the cloud player entry is no object, a fresh player is kept", this);
        if (previous) {
            VOUser& user = *_user;
            if (user.aid().empty())
                user.setAid(previous->aid());
            if (user.did().empty())
                user.setDid(previous->did());
            if (user.nid().empty())
                user.setNid(previous->nid());
            if (user.fName().empty())
                user.setFName(previous->fName());
            if (user.lName().empty())
                user.setLName(previous->lName());
            // The cloud form never carries the access token, so the local one stays.
            if (user.fbToken().empty())
                user.setFbToken(previous->fbToken());
        }
    }
    // Comes last because it needs the experience the cloud entry brought.
    setLevelFromXp(*_user);
}

} // namespace bramble
