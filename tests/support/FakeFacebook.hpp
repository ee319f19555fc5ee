/*
 * Records each login, logout, permission and invitation request with the callbacks it came with,
 * so a test can run them at a moment it picks. Requests pile up in one vector per kind, and the
 * answering helpers look at the newest entry. Answering leaves the entry in place, so the vectors
 * also serve as a call history, and a second answer runs the same callback again. No call here
 * changes logged or granted; the test sets both.
 */
#pragma once

#include "models/ModelFacebook.hpp"
#include "models/vos/VOFacebookInvite.hpp"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bramble::test {

// The social login model as a caller sees it: every call is kept with its callbacks, and the
// test answers it (or never does). Map it with injector->mapSingletonOf<ModelFacebook, FakeFacebook>().
class FakeFacebook : public ModelFacebook {
public:
    struct Login {
        OnComplete onComplete;
        Callback onCancel;
        Callback onError;
    };
    struct Permissions {
        std::vector<std::string> permissions;
        Callback onComplete;
        Callback onCancel;
        Callback onError;
    };
    struct Invite {
        std::shared_ptr<VOFacebookInvite> vo;
        Callback onComplete;
        Callback onError;
    };
    struct Logout {
        Callback onComplete;
        Callback onError;
    };

    bool isLogged() const override { return logged; }
    bool hasPermission(const std::string& permission) const override { return granted.count(permission) > 0; }

    void login(OnComplete onComplete, Callback onCancel = nullptr, Callback onError = nullptr) override
    {
        logins.push_back({std::move(onComplete), std::move(onCancel), std::move(onError)});
        if (autoComplete) {
            // Copied out before it runs: the callback may call login again, and a growing vector
            // would destroy the function while it executes.
            auto done = logins.back().onComplete;
            if (done)
                done(true);
        }
    }
    void logout(Callback onComplete, Callback onError = nullptr) override
    {
        logouts.push_back({std::move(onComplete), std::move(onError)});
    }
    void askPublishPermissions(std::vector<std::string> publishPermissions, Callback onComplete,
                               Callback onCancel = nullptr, Callback onError = nullptr) override
    {
        // autoComplete plays no part here or in logout; a test takes the callback it wants from
        // the recorded entry.
        permissionRequests.push_back(
            {std::move(publishPermissions), std::move(onComplete), std::move(onCancel), std::move(onError)});
    }
    void invite(std::shared_ptr<VOFacebookInvite> vo, Callback onComplete, Callback onError = nullptr) override
    {
        invites.push_back({std::move(vo), std::move(onComplete), std::move(onError)});
        if (autoComplete) {
            auto done = invites.back().onComplete;
            if (done)
                done();
        }
    }

    // Answers the last login with its completion (true: the save's own account).
    void completeLogin()
    {
        // Needs a recorded login, since back() on an empty vector is undefined. An empty callback
        // is skipped.
        auto done = logins.back().onComplete;
        if (done)
            done(true);
    }
    void cancelLogin()
    {
        auto cancel = logins.back().onCancel;
        if (cancel)
            cancel();
    }
    void completeInvite()
    {
        // Same precondition and same copy as for logins, here with the last invitation.
        auto done = invites.back().onComplete;
        if (done)
            done();
    }

    bool logged = false;
    std::set<std::string> granted;
    // Logins and invitations complete inside the call.
    bool autoComplete = false;

    std::vector<Login> logins;
    std::vector<Logout> logouts;
    std::vector<Permissions> permissionRequests;
    std::vector<Invite> invites;
};

} // namespace bramble::test
