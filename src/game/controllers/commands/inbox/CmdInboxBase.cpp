/*
 * Runs the asynchronous steps the inbox commands build on. A read walks the application ids one by
 * one: readInbox sets up the state, readNext asks for one id, and its callbacks advance the index
 * and call readNext again until the list is used up. That state sits in members, so one read at a
 * time can run per command. The login helpers take the next step as a function, and the report
 * ends in an event.
 */
#include "controllers/commands/inbox/CmdInboxBase.hpp"

#include "config/ConfigCloud.hpp"
#include "consts/LayersList.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/DataBuilderInbox.hpp"
#include "controllers/commands/inbox/InboxMessages.hpp"
#include "controllers/commands/social/askSocialConnect.hpp"
#include "controllers/events/EventUI.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelFriends.hpp"
#include "vantel/view/ViewClass.hpp"

namespace bramble {

CmdInboxBase::RequestList CmdInboxBase::givenRequests() const
{
    RequestList given;
    if (auto request = event<EventInbox>(); request && request->requests())
        for (const auto& one : *request->requests())
            if (one)
                given.push_back(one);
    return given;
}

void CmdInboxBase::readInbox(std::function<void(RequestList)> onRead)
{
    _onRead = std::move(onRead);
    _appids = ConfigCloud::APPIDs();
    _appidIndex = 0;
    _read.clear();
    readNext();
}

void CmdInboxBase::readNext()
{
    if (_appidIndex >= _appids.size()) {
        // Moved out and cleared before the call, so a callback that starts another readInbox does
        // not have its new function wiped here.
        auto done = std::move(_onRead);
        _onRead = nullptr;
        done(std::move(_read));
        return;
    }
    // Copied into the callback, so the requests are tagged with the id this call was made for.
    const std::string appid = _appids[_appidIndex];
    auto next = [this] {
        ++_appidIndex;
        readNext();
    };
    // Both outcomes go through next(): with three ids and a failure on the second, the first and
    // third still fill the list.
    injector().getInstance<ModelCloud>()->getInbox(
        [this, alive = keepAlive(), appid, next](const platform::Value& answer) {
            auto friends = injector().getInstance<ModelFriends>();
            for (auto& request : readInboxAnswer(answer, appid, *friends))
                _read.push_back(std::move(request));
            next();
        },
        [alive = keepAlive(), next] { next(); }, appid);
}

void CmdInboxBase::login(Continue next)
{
    injector().getInstance<ModelFacebook>()->login([alive = keepAlive(), next](bool ownAccount) {
        // Another account's login reboots the screens itself; nothing of this command is left.
        if (ownAccount)
            next();
    });
}

void CmdInboxBase::askConnect(Continue next)
{
    askSocialConnect(*this, [this, alive = keepAlive(), next] { login(next); });
}

void CmdInboxBase::report(RequestList requests, bool showInbox)
{
    if (showInbox) {
        auto record = std::make_shared<DataBuilderInbox>();
        record->requests = std::move(requests);
        EventUI show(EventUI::CMD_BUILD_INBOX, this, ViewClass("ViewInbox"), record, LayersList::POPUP,
                     TransitionsList::RIGHT_TO_LEFT);
        dispatch(show);
        return;
    }
    EventInbox updated(EventInbox::UPDATED, this, std::move(requests));
    dispatch(updated);
}

void CmdInboxBase::refresh()
{
    // Carries no requests and a false show flag, so CmdGetInbox ends in the UPDATED event and
    // opens no pop-up.
    EventInbox request(EventInbox::CMD_GET_INBOX, this, std::nullopt, false);
    dispatch(request);
}

} // namespace bramble
