/*
 * Picks the source of the player's requests by device and passes the result to the base's report.
 * On phone and web the list arrives through callbacks, after execute has returned: login first,
 * then readInbox, then the report. The desktop branch builds its list and reports before execute
 * returns.
 */
#include "controllers/commands/inbox/CmdGetInbox.hpp"

#include "config/ConfigCloud.hpp"
#include "controllers/commands/inbox/InboxMessages.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "models/ModelFacebook.hpp"
#include "models/ModelSave.hpp"
#include "models/SaveTypes.hpp"

namespace bramble {

void CmdGetInbox::execute()
{
    CmdInboxBase::execute();
    auto request = event<EventInbox>();
    // Kept in a member because the phone and web branches report from a later callback. Without an
    // event it is false, so the list is reported silently.
    _showInbox = request && request->showInbox();

    if (SystemProperties::isMobileDevice()) {
        const bool linked = injector().getInstance<ModelSave>()->saveType != SaveTypes::LOCAL &&
                            injector().getInstance<ModelFacebook>()->isLogged();
        if (linked)
            login([this] { readAndReport(); });
        else
            askConnect([this] { readAndReport(); });
        return;
    }
    if (SystemProperties::isWebDevice()) {
        login([this] { readAndReport(); });
        return;
    }
    report(desktopRequests(), _showInbox);
}

void CmdGetInbox::readAndReport()
{
    readInbox([this](RequestList read) { report(std::move(read), _showInbox); });
}

CmdGetInbox::RequestList CmdGetInbox::desktopRequests()
{
    RequestList requests;
    const std::string appid = ConfigCloud::APPID();
    for (int i = 0; i < DESKTOP_TEST_REQUESTS; ++i) {
        auto request = std::make_shared<VOInboxRequest>();
        // The kind and the application id are filled in as readInboxAnswer does for real entries;
        // no index is set here.
        request->setType(InboxKinds::ASK_FOR_TICKET);
        request->setAppid(appid);
        request->setFrom(std::make_shared<VOFriend>());
        requests.push_back(std::move(request));
    }
    return requests;
}

} // namespace bramble
