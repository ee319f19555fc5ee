/*
 * Links the game to a Facebook account and runs logout, publish permissions and invitations
 * through the same machinery. A mobile login is a chain of steps: network login, profile,
 * permissions, friends, the decision whose progress counts, then cloud authentication, cloud
 * friends and cloud save; web and desktop builds enter at cloud authentication. The success answer
 * of one step starts the next, while failures go through stepFailed, which reports an error,
 * offers a retry or cancels. Operations finish in end, which restores the replaced progress when a
 * switch to another account did not get through. Callbacks hold a weak reference to _alive, so an
 * answer that arrives after the model is gone is dropped.
 */
#include "models/ModelFacebook.hpp"

#include "config/ConfigApplication.hpp"
#include "consts/TextKeys.hpp"
#include "controllers/events/EventApplication.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/insights/InsightsSocialConnectionDatasBuilder.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/system/SystemProperties.hpp"
#include "managers/dialogs/Dialog.hpp"
#include "managers/social/FacebookManager.hpp"
#include "models/ModelCloud.hpp"
#include "models/ModelCloudSave.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelUser.hpp"
#include "models/SaveTypes.hpp"
#include "models/WaitingOverlay.hpp"
#include "models/vos/VOFacebookInvite.hpp"
#include "models/vos/VOUser.hpp"
#include "tracking/InsightEvents.hpp"
#include "tracking/TrackerManager.hpp"
#include "utils/external/PageFunctions.hpp"
#include "utils/logger/log.hpp"
#include "utils/system/hasInternet.hpp"
#include "platform/text/Translations.hpp"

#include <cstdint>
#include <utility>

namespace bramble {

using platform::Value;
using platform::text::Translations;

namespace {

// The progress an account switch replaced: the whole game and its save row.
struct PreviousSave {
    // What getCloudData gave before the switch; restorePreviousSave hands it back to setCloudData.
    Value envelope;
    // The cloud form leaves the token out.
    std::string fbToken;
    std::string saveType;
    // These are kept beside the envelope and written back one by one after it has been read.
    std::int64_t ui = 0;
    std::int64_t v = 0;
    std::int64_t uiServer = 0;
    std::int64_t vServer = 0;
    std::int64_t ts = 0;
};

enum class Build { Mobile, Web, Desktop };

// The web flag is tested before the device, so a web build opened on a phone counts as Web, not
// Mobile.
Build build()
{
    if (ConfigApplication::PLATFORM_WEB)
        return Build::Web;
    return SystemProperties::isMobileDevice() ? Build::Mobile : Build::Desktop;
}

// Writes the same line to both logs, the plain one and the one that names its caller.
void trace(const std::string& line, const ModelFacebook* caller)
{
    log(line);
    Log::i(line, caller);
}

// A profile id as the network may write it: a text or a number.
std::string idOf(const Value& profile)
{
    // A missing id, or one of another kind, gives an empty text, which profileStep takes as a
    // failed read. A number becomes text so that it can be compared with the stored nid.
    const Value& id = profile.get("id");
    return id.isString() || id.isNumber() ? id.toText() : std::string();
}

} // namespace

// One operation's own callbacks: only its own steps can end it, and it ends once.
struct ModelFacebook::Operation {
    // end moves the three callbacks out before it calls one, so they are empty once the operation
    // has ended.
    OnComplete onComplete;
    Callback onCancel;
    Callback onError;
    // Checked by runStep, stepFailed, cancelPath and end; a late answer or button press on a
    // finished operation does nothing.
    bool ended = false;
    // Set once another account's login has replaced the local progress.
    std::optional<PreviousSave> previous;
};

// One step of an operation; a Retry starts it again as it stands.
struct ModelFacebook::Step {
    // The text key of the prompt shown when there is no connection as the step is about to start.
    const char* offlineKey;
    // The key for a failure of the step itself. Null means that no prompt can be shown, and
    // stepFailed then goes straight to the cancel.
    const char* failKey;
    // What Cancel does: CancelPath tells the caller or informs the player, Silent just ends the
    // operation.
    OnCancelOfStep cancel;
    // The work itself. It must lead to the next step, to end or to the failed callback, or else
    // the operation stays open with the waiting screen up.
    std::function<void(const OperationRef&, const Callback& failed)> start;
};

ModelFacebook::ModelFacebook() = default;
ModelFacebook::~ModelFacebook() = default;

void ModelFacebook::inject(platform::mvc::Injector& injector)
{
    Actor::inject(injector);
    // The models are looked up when needed instead of being stored; until this is set the getters
    // below answer null.
    _injector = &injector;
}

std::shared_ptr<ModelUser> ModelFacebook::modelUser() const
{
    return _injector ? _injector->getInstance<ModelUser>() : nullptr;
}
std::shared_ptr<ModelFriends> ModelFacebook::modelFriends() const
{
    return _injector ? _injector->getInstance<ModelFriends>() : nullptr;
}
std::shared_ptr<ModelCloud> ModelFacebook::modelCloud() const
{
    return _injector ? _injector->getInstance<ModelCloud>() : nullptr;
}
std::shared_ptr<ModelCloudSave> ModelFacebook::modelCloudSave() const
{
    return _injector ? _injector->getInstance<ModelCloudSave>() : nullptr;
}
std::shared_ptr<ModelSave> ModelFacebook::modelSave() const
{
    return _injector ? _injector->getInstance<ModelSave>() : nullptr;
}

void ModelFacebook::init(const std::string& appId)
{
    _appid = appId;
    // Permissions read by an earlier login are forgotten at each init, also when the network
    // manager is already running.
    _permissions.clear();
    // Only a mobile build starts the native manager; the others count as initialized at once.
    if (build() != Build::Mobile) {
        _initialized = true;
        return;
    }
    // The manager is started once. A later init changes the stored app id and clears the
    // permissions without starting it again.
    if (!_initialized) {
        FacebookManager::getInstance().initialize(_appid, true);
        _initialized = true;
    }
}

bool ModelFacebook::hasPermission(const std::string& permission) const
{
    // The map is filled by permissionsStep, so before a login has read it the answer is false. A
    // status other than the exact text "granted" is false too.
    auto found = _permissions.find(permission);
    return found != _permissions.end() && found->second == "granted";
}

// --- the login chain ------------------------------------------------------------------------

void ModelFacebook::login(OnComplete onComplete, Callback onCancel, Callback onError)
{
    WaitingOverlay::show(*this);
    auto user = modelUser();
    // Taken before the chain starts, because decideAccount compares it with the new profile and
    // then hands that profile to the user model. Without a user it is empty, which later reads as
    // a first link.
    _fbuidBeforeLogin = user && user->user() ? user->user()->nid() : "";
    auto operation = begin(std::move(onComplete), std::move(onCancel), std::move(onError));

    switch (build()) {
    case Build::Web:
    case Build::Desktop: {
        const bool web = build() == Build::Web;
        trace(std::string("ModelFacebook :: login on the ") + (web ? "web" : "desktop") + " build", this);
        // These builds read no profile here, so the connection is tracked under the known user id,
        // or under the device id when there is none.
        trackConnection(Consts::USER_NID.empty() ? SystemProperties::deviceID() : Consts::USER_NID);
        // A web login counts as logged in and as the player's own account, so cloudSaveStep asks
        // for a reboot there only if the cloud save needs one.
        _logged = web;
        if (web)
            _isMyAccount = true;
        requestSave(false);
        // The network steps and decideAccount are skipped: no account is compared and no progress
        // is set aside.
        runStep(operation, cloudAuthenticationStep());
        return;
    }
    case Build::Mobile:
        trace("ModelFacebook :: login", this);
        runStep(operation, socialLoginStep());
        return;
    }
}

ModelFacebook::StepRef ModelFacebook::socialLoginStep()
{
    // The manager gets the same failed callback for cancel and for error, so both lead to the
    // retry prompt or to the caller's onError.
    return makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_FBUSER, TextKeys::NATIVE_POPUP_FBCONNECT_FAIL,
                    OnCancelOfStep::CancelPath, [this](const OperationRef& operation, const Callback& failed) {
                        std::weak_ptr<bool> alive = _alive;
                        // A cancel by the player goes the way of a failure.
                        FacebookManager::getInstance().login(
                            READ_PERMISSIONS,
                            [this, alive, operation] {
                                // The manager may answer after this model is destroyed; the check
                                // has to come before a member is touched.
                                if (alive.expired())
                                    return;
                                _logged = true;
                                runStep(operation, profileStep());
                            },
                            failed, failed);
                    });
}

ModelFacebook::StepRef ModelFacebook::profileStep()
{
    // A failed read answers the network's error object, which has no id: that is a failure, not
    // a profile to compare.
    return makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_FBUSER, TextKeys::NATIVE_POPUP_FBCONNECT_FAIL,
                    OnCancelOfStep::CancelPath, [this](const OperationRef& operation, const Callback& failed) {
                        std::weak_ptr<bool> alive = _alive;
                        FacebookManager::getInstance().getUser([this, alive, operation, failed](const Value& answer) {
                            if (alive.expired())
                                return;
                            // Nothing is stored from an answer without an id, so decideAccount can
                            // rely on a non-empty one. With an empty id, a save that was never
                            // linked would look like a first link.
                            if (idOf(answer).empty()) {
                                Log::w("Warning : ModelFacebook :: the profile answer has no id", this);
                                failed();
                                return;
                            }
                            _oUser = answer;
                            // The profile may come without its token; the manager's current one is
                            // then added, so that updateFBData receives both in one record.
                            if (!_oUser.get("accessToken").isString())
                                _oUser.set("accessToken", FacebookManager::getInstance().accessToken());
                            runStep(operation, permissionsStep());
                        });
                    });
}

ModelFacebook::StepRef ModelFacebook::permissionsStep()
{
    // There is no failure key because the start ignores its failed callback: an answer without a
    // "data" list adds nothing and the chain goes on. Being offline still stops the step.
    return makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_FBSHARE_PERM, nullptr, OnCancelOfStep::CancelPath,
                    [this](const OperationRef& operation, const Callback&) {
                        std::weak_ptr<bool> alive = _alive;
                        FacebookManager::getInstance().getPermissions([this, alive, operation](const Value& answer) {
                            if (alive.expired())
                                return;
                            const Value& data = answer.get("data");
                            if (data.isArray())
                                for (const Value& entry : data.items()) {
                                    const Value& name = entry.get("permission");
                                    const Value& status = entry.get("status");
                                    // Entries lacking a name or a status are skipped; the others
                                    // overwrite what the map held under that name.
                                    if (!name.isNullish() && !status.isNullish())
                                        _permissions[name.toText()] = status.toText();
                                }
                            runStep(operation, friendsStep());
                        });
                    });
}

ModelFacebook::StepRef ModelFacebook::friendsStep()
{
    // As with the permissions, the answer is not checked here; it is stored as it came and passed
    // on to the friends model.
    return makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_FBFRIENDS, nullptr, OnCancelOfStep::CancelPath,
                    [this](const OperationRef& operation, const Callback&) {
                        std::weak_ptr<bool> alive = _alive;
                        FacebookManager::getInstance().getFriends([this, alive, operation](const Value& answer) {
                            if (alive.expired())
                                return;
                            _oFriends = answer;
                            // Runs once per login, between two steps. A Retry of a later step
                            // restarts just that step, so keepPreviousSave cannot run a second
                            // time and replace the kept game with the emptied one.
                            decideAccount(operation);
                            runStep(operation, cloudAuthenticationStep());
                        });
                    });
}

// Compares the account known before the login with the one just read. With "" before and "42" now
// it is a first link and the progress stays; "42" and "42" is the same account; "7" and "42" is a
// switch, which sets the local progress aside and starts empty. The first link and the switch are
// tracked as connections, a return to the same account is not.
void ModelFacebook::decideAccount(const OperationRef& operation)
{
    auto save = modelSave();
    if (save)
        save->saveType = SaveTypes::REMOTE;
    const std::string id = idOf(_oUser);
    if (_fbuidBeforeLogin.empty()) {
        trace("ModelFacebook :: a first link of the save", this);
        trackConnection(id);
        _isMyAccount = true;
    } else if (id == _fbuidBeforeLogin) {
        trace("ModelFacebook :: the save's own account", this);
        _isMyAccount = true;
    } else {
        trace("ModelFacebook :: another account than the save's: its progress starts anew", this);
        trackConnection(id);
        // Makes cloudSaveStep end the login in a reboot, even when the cloud save asks for none.
        _isMyAccount = false;
        if (save) {
            // The copy has to be taken before the next line empties the game.
            keepPreviousSave(*operation);
            save->setCloudData(Value(nullptr));
        }
    }
    // Done after the switch above, so the new account's data goes into the emptied progress, and
    // the token kept for a restore was read before the profile was handed over.
    if (auto user = modelUser())
        user->updateFBData(_oUser);
    if (auto friends = modelFriends())
        friends->setFBData(_oFriends);
    requestSave(false);
}

// Kept before the switch, so a login that does not get through gives the player back the game
// that was on this device.
void ModelFacebook::keepPreviousSave(Operation& operation)
{
    // The save model must exist: decideAccount calls this under its own check.
    auto save = modelSave();
    auto user = modelUser();
    const std::string token = user && user->user() ? user->user()->fbToken() : "";
    operation.previous = PreviousSave{save->getCloudData(), token,           save->saveType, save->ui,
                                      save->v,              save->uiServer, save->vServer,  save->ts};
}

void ModelFacebook::restorePreviousSave(Operation& operation)
{
    // Without an account switch there is nothing to give back, so a failed first link or a logout
    // passes through here unchanged.
    if (!operation.previous)
        return;
    auto save = modelSave();
    if (!save)
        return;
    // Taken out of the operation first, so the same progress cannot be restored twice.
    PreviousSave previous = std::move(*operation.previous);
    operation.previous.reset();
    // If the envelope is refused, the fields below are left alone too, since they describe the
    // envelope and not the progress now in place.
    if (!save->setCloudData(previous.envelope)) {
        Log::e("ModelFacebook :: the previous progress could not be read back", this);
        return;
    }
    Log::w("Warning : ModelFacebook :: the other account's login did not get through; the previous "
           "progress is back",
           this);
    // The token must follow setCloudData, because the envelope does not carry it.
    if (auto user = modelUser(); user && user->user())
        user->user()->setFbToken(previous.fbToken);
    save->saveType = previous.saveType;
    // Written after setCloudData, so the kept values stand whatever reading the envelope did to
    // them.
    save->ui = previous.ui;
    save->v = previous.v;
    save->uiServer = previous.uiServer;
    save->vServer = previous.vServer;
    save->ts = previous.ts;
    // The session may already be the other account's: the next cloud call opens the right one.
    if (auto cloud = modelCloud())
        cloud->deauthentication();
    // Not counted, so the save is requested with the values just put back.
    requestSave(false);
}

ModelFacebook::StepRef ModelFacebook::cloudAuthenticationStep()
{
    // The first step on web and desktop. On mobile it follows decideAccount, so the user model has
    // already been given the new profile when the cloud is asked.
    return makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_SAVE, TextKeys::NATIVE_POPUP_CLOUD_AUTH_FAIL,
                    OnCancelOfStep::CancelPath, [this](const OperationRef& operation, const Callback& failed) {
                        std::weak_ptr<bool> alive = _alive;
                        modelCloud()->authenticate(
                            [this, alive, operation] {
                                if (!alive.expired())
                                    runStep(operation, cloudFriendsStep());
                            },
                            failed);
                    });
}

ModelFacebook::StepRef ModelFacebook::cloudFriendsStep()
{
    return makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_FBFRIENDS, TextKeys::NATIVE_POPUP_FBCONNECT_FAIL,
                    OnCancelOfStep::CancelPath, [this](const OperationRef& operation, const Callback& failed) {
                        // Without a social token (the desktop build) the service can name no
                        // friends: asking would only fail.
                        auto user = modelUser();
                        // A missing user is treated like a missing token. Skipping goes on to the
                        // save step, so the login can still complete.
                        if (!user || !user->user() || user->user()->fbToken().empty()) {
                            trace("ModelFacebook :: no social token, no cloud friends to ask for", this);
                            runStep(operation, cloudSaveStep());
                            return;
                        }
                        std::weak_ptr<bool> alive = _alive;
                        modelCloud()->getFriends(
                            [this, alive, operation](const Value& answer) {
                                if (alive.expired())
                                    return;
                                // Merged rather than set: decideAccount has already stored the
                                // network's own list on mobile.
                                if (auto friends = modelFriends())
                                    friends->mergeFBData(answer);
                                requestSave(false);
                                runStep(operation, cloudSaveStep());
                            },
                            failed);
                    });
}

ModelFacebook::StepRef ModelFacebook::cloudSaveStep()
{
    return makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_SAVE, TextKeys::NATIVE_POPUP_CLOUD_AUTH_FAIL,
                    OnCancelOfStep::CancelPath, [this](const OperationRef& operation, const Callback& failed) {
                        std::weak_ptr<bool> alive = _alive;
                        // initialize always answers, also while another exchange runs.
                        modelCloudSave()->initialize(
                            [this, alive, operation](bool needReboot) {
                                if (alive.expired())
                                    return;
                                // A clean end needs both conditions: no reboot asked for and the
                                // player's own account. After a switch from "7" to "42" the game
                                // reboots even if needReboot is false, and onComplete is then not
                                // called.
                                end(operation, needReboot || !_isMyAccount ? End::Reboot : End::Complete);
                            },
                            failed);
                    });
}

// --- the other operations -------------------------------------------------------------------

void ModelFacebook::logout(Callback onComplete, Callback onError)
{
    WaitingOverlay::show(*this);
    // The wrapper drops the bool that end passes, as callers of logout take no argument.
    auto operation = begin([onComplete = std::move(onComplete)](bool) {
        if (onComplete)
            onComplete();
    },
                           nullptr, std::move(onError));
    // Needs a connection like the other steps: offline, the local data below stays untouched and
    // the player gets a retry or the caller its error. Cancel is silent and leaves the link as it
    // was.
    runStep(operation,
            makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_FBDISCONECT, nullptr, OnCancelOfStep::Silent,
                     [this](const OperationRef& op, const Callback&) {
                         trace("ModelFacebook :: logout", this);
                         // Only the mobile build started the native manager, so only there is a
                         // network session closed.
                         if (build() == Build::Mobile)
                             FacebookManager::getInstance().logout();
                         if (auto user = modelUser())
                             user->resetFBData();
                         // The link is removed from the user and the save type set before the save
                         // is requested, so that the request finds the unlinked state.
                         if (auto save = modelSave())
                             save->saveType = SaveTypes::LOCAL;
                         if (auto cloud = modelCloud())
                             cloud->deauthentication();
                         // Counted, so the unlinked save is the newer one.
                         requestSave(true);
                         _logged = false;
                         end(op, End::Complete);
                     }));
}

void ModelFacebook::askPublishPermissions(std::vector<std::string> publishPermissions, Callback onComplete,
                                          Callback onCancel, Callback onError)
{
    WaitingOverlay::show(*this);
    _publishPermissions = std::move(publishPermissions);
    auto operation = begin([onComplete = std::move(onComplete)](bool) {
        if (onComplete)
            onComplete();
    },
                           std::move(onCancel), std::move(onError));
    // The step captures its own copy of the list, so a Retry asks for the same permissions even if
    // another call has replaced _publishPermissions meanwhile.
    runStep(operation, makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_FBSHARE_PERM, TextKeys::NATIVE_POPUP_PERM_FAIL,
                                OnCancelOfStep::Silent,
                                [this, permissions = _publishPermissions](const OperationRef& op, const Callback& failed) {
                                    std::weak_ptr<bool> alive = _alive;
                                    // The map keeps what the last login read: a grant shows at the
                                    // next login.
                                    FacebookManager::getInstance().askPublishPermissions(
                                        permissions,
                                        [this, alive, op] {
                                            if (!alive.expired())
                                                end(op, End::Complete);
                                        },
                                        [this, alive, op, failed] {
                                            if (alive.expired())
                                                return;
                                            // A caller with onCancel hears of the cancel. Without
                                            // one it counts as a failure: onError if given,
                                            // otherwise the prompt with a retry.
                                            if (op->onCancel)
                                                end(op, End::Cancel);
                                            else
                                                failed();
                                        },
                                        failed);
                                }));
}

void ModelFacebook::invite(std::shared_ptr<VOFacebookInvite> vo, Callback onComplete, Callback onError)
{
    WaitingOverlay::show(*this);
    // A copy: the caller's record stays as it gave it.
    _facebookInvite = vo ? vo->clone() : std::make_shared<VOFacebookInvite>();
    auto operation = begin([onComplete = std::move(onComplete)](bool) {
        if (onComplete)
            onComplete();
    },
                           nullptr, std::move(onError));

    // These builds go through the page's own function and not through a step, so there is no
    // connection check and no retry prompt.
    if (build() != Build::Mobile) {
        // Where the page offers no invitation, the operation completes without sending one, and
        // onComplete is called.
        if (!PageFunctions::isAvailable()) {
            end(operation, End::Complete);
            return;
        }
        // An unset recipient and an empty one are treated alike. The fields are cleared on the
        // model's copy, not on the caller's record.
        if (_facebookInvite->to().value_or("").empty()) {
            // A plain invitation, about no object.
            _facebookInvite->setAction_type("");
            _facebookInvite->setObject_type("");
            _facebookInvite->setObject_id("");
        }
        std::weak_ptr<bool> alive = _alive;
        // An invitation that was not sent ends as an error directly; without an onError the
        // operation just closes.
        PageFunctions::invite(*_facebookInvite, [this, alive, operation](bool sent) {
            if (!alive.expired())
                end(operation, sent ? End::Complete : End::Error);
        });
        return;
    }
    // The record is captured by the step, so a Retry sends this invitation even if a later call
    // has replaced _facebookInvite.
    runStep(operation, makeStep(TextKeys::NATIVE_POPUP_NEEDINTERNET_FBINVIT, nullptr, OnCancelOfStep::Silent,
                                [this, record = _facebookInvite](const OperationRef& op, const Callback&) {
                                    std::weak_ptr<bool> alive = _alive;
                                    // A dialog closed without sending completes too.
                                    FacebookManager::getInstance().invite(record, [this, alive, op](const Value&) {
                                        if (!alive.expired())
                                            end(op, End::Complete);
                                    });
                                }));
}

// --- steps and ends -------------------------------------------------------------------------

ModelFacebook::OperationRef ModelFacebook::begin(OnComplete onComplete, Callback onCancel, Callback onError)
{
    // The model keeps no reference to the operation; the callbacks in flight hold it. Several
    // operations can thus overlap without ending each other.
    auto operation = std::make_shared<Operation>();
    operation->onComplete = std::move(onComplete);
    operation->onCancel = std::move(onCancel);
    operation->onError = std::move(onError);
    return operation;
}

ModelFacebook::StepRef ModelFacebook::makeStep(const char* offlineKey, const char* failKey, OnCancelOfStep cancel,
                                               std::function<void(const OperationRef&, const Callback&)> start)
{
    return std::make_shared<Step>(Step{offlineKey, failKey, cancel, std::move(start)});
}

void ModelFacebook::runStep(const OperationRef& operation, const StepRef& step)
{
    // A Retry pressed after the operation has ended elsewhere must not start the step again.
    if (operation->ended)
        return;
    // Offline, the step is not started at all. A Retry comes back through here, so the connection
    // is tested anew each time.
    if (!hasInternet()) {
        stepFailed(operation, step, step->offlineKey);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // Heard once: a step's answer may come through more than one of the callbacks it handed out.
    auto once = std::make_shared<bool>(false);
    step->start(operation, [this, alive, operation, step, once] {
        if (alive.expired() || *once)
            return;
        *once = true;
        stepFailed(operation, step, step->failKey);
    });
}

void ModelFacebook::stepFailed(const OperationRef& operation, const StepRef& step, const char* key)
{
    if (operation->ended)
        return;
    // A caller with onError decides for itself: it gets no prompt and no retry.
    if (operation->onError) {
        end(operation, End::Error);
        return;
    }
    // Touches the model without a check of its own, so the dialog's Cancel button below tests
    // alive before calling it.
    auto cancel = [this, operation, step] {
        if (step->cancel == OnCancelOfStep::CancelPath)
            cancelPath(operation);
        else
            end(operation, End::Silent);
    };
    if (!key || !Dialog::canShow()) {
        // Nothing could ever answer a prompt: the operation ends as its Cancel would.
        Log::w("Warning : ModelFacebook :: no dialog can offer a retry; the operation is cancelled", this);
        cancel();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The operation stays open while the dialog is up: Retry runs the same step again with the
    // steps before it untouched, Cancel goes the way the step chose.
    Dialog::getInstance().show(
        Translations::translate(TextKeys::NATIVE_POPUP_TITLE_WARNING), Translations::translate(key),
        Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_RETRY),
        [this, alive, operation, step] {
            if (!alive.expired())
                runStep(operation, step);
        },
        Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CANCEL), [alive, cancel] {
            if (!alive.expired())
                cancel();
        });
}

void ModelFacebook::cancelPath(const OperationRef& operation)
{
    if (operation->ended)
        return;
    // A caller that handles the cancel gets it without the information dialog.
    if (operation->onCancel) {
        end(operation, End::Cancel);
        return;
    }
    // The dialog would only inform, so without one the operation closes at once.
    if (!Dialog::canShow()) {
        end(operation, End::Silent);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The operation ends when Continue is pressed; until then the waiting screen stays and
    // replaced progress is not yet restored.
    Dialog::getInstance().show(Translations::translate(TextKeys::NATIVE_POPUP_TITLE_INFORMATION),
                               Translations::translate(TextKeys::NATIVE_POPUP_INFO_LOCALSAVE),
                               Translations::translate(TextKeys::NATIVE_POPUP_BUTTON_CONTINUE),
                               [this, alive, operation] {
                                   if (!alive.expired())
                                       end(operation, End::Silent);
                               });
}

void ModelFacebook::end(const OperationRef& operation, End how)
{
    if (operation->ended)
        return;
    // Set before a callback runs, so one that leads back here finds the operation closed.
    operation->ended = true;
    // Moved to locals, so the operation no longer holds what the callbacks captured, even if a
    // pending answer keeps it alive for longer.
    OnComplete onComplete = std::move(operation->onComplete);
    Callback onCancel = std::move(operation->onCancel);
    Callback onError = std::move(operation->onError);
    if (how == End::Reboot) {
        // The waiting screen goes with the rebuilt screens.
        trace("ModelFacebook :: login -> reboot", this);
        // The switch has gone through: the kept progress of the former account is dropped, and no
        // callback is called.
        operation->previous.reset();
        EventApplication reboot(EventApplication::CMD_REBOOT, this);
        dispatch(reboot);
        return;
    }
    // Hidden before the callbacks, so one that starts another operation can show it again without
    // this end removing it.
    WaitingOverlay::hide(*this);
    // Restored before the caller is told, so onCancel and onError already see the previous
    // progress.
    if (how != End::Complete)
        restorePreviousSave(*operation);
    // Silent matches none of these branches: the operation closes without a word to the caller.
    if (how == End::Complete && onComplete)
        onComplete(true);
    else if (how == End::Cancel && onCancel)
        onCancel();
    else if (how == End::Error && onError)
        onError();
}

// --- helpers --------------------------------------------------------------------------------

void ModelFacebook::requestSave(bool counted)
{
    // The model does not write the save itself; it dispatches a command. The flag tells whether
    // the save is counted as a newer one, which here only logout asks for.
    EventApplication save(EventApplication::CMD_SAVE, this, counted);
    dispatch(save);
}

void ModelFacebook::trackConnection(const std::string& nid)
{
    // Takes the id as a parameter because its source differs: the profile's id on mobile, the
    // known user or device id on the other builds.
    TrackerManager::getInstance().trackInsightsEID(InsightEvents::SOCIAL_CONNECTION_FB,
                                                   InsightsSocialConnectionDatasBuilder::build(nid));
}

} // namespace bramble
