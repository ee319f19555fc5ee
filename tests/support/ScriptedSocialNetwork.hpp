/*
 * Plays the phone's social network for tests. Requests that expect an answer are stored with their
 * callbacks in sessions, graphs or dialogs, and the test later runs those callbacks through the
 * matching answer method. Simple settings calls become text lines in calls. The session state is
 * held in plain public fields, which a test may set directly and which answerSession() and
 * closeSessionAndClearTokenInformation() also change.
 */
#pragma once

#include "platform/core/Value.hpp"
#include "platform/device/NativeExtensions.hpp"
#include "platform/social/SocialNetworkExtension.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bramble::test {

// A phone's social network that keeps every request and answers only when the test says so.
class ScriptedSocialNetwork : public platform::social::SocialNetworkExtension {
public:
    enum class Kind { OpenRead, ReauthorizeRead, ReauthorizePublish };
    struct SessionRequest {
        Kind kind;
        std::vector<std::string> permissions;
        OutcomeCallback onOutcome;
        bool allowLoginUI = false;
    };
    struct GraphRequest {
        std::string path;
        platform::Value parameters;
        std::string method;
        AnswerCallback onAnswer;
    };
    struct Dialog {
        std::string method;
        platform::Value parameters;
        AnswerCallback onAnswer;
    };

    static std::shared_ptr<ScriptedSocialNetwork> install()
    {
        auto network = std::make_shared<ScriptedSocialNetwork>();
        // The registry and the test share this one object, so the test can answer requests that
        // the game makes through the registry.
        platform::device::NativeExtensions::install(SocialNetworkExtension::name(), network);
        return network;
    }
    static void uninstall() { platform::device::NativeExtensions::install(SocialNetworkExtension::name(), nullptr); }

    bool isSupported() override { return supported; }
    void init(const std::string& appId) override { calls.push_back("init " + appId); }
    void setLogging(bool enabled) override { calls.push_back(enabled ? "logging on" : "logging off"); }
    void activateApp(const std::string& appId) override { calls.push_back("activate " + appId); }
    void setUsesGpuLayer(bool usesGpuLayer) override { calls.push_back(usesGpuLayer ? "gpu on" : "gpu off"); }

    bool isSessionOpen() override { return sessionOpen; }
    std::int64_t expirationTimestamp() override { return expiration; }
    // Without an open session the token is empty, whatever the field holds. Closing a session
    // leaves the field alone, so opening one again gives the same token.
    std::string accessToken() override { return sessionOpen ? token : ""; }

    void openSessionWithReadPermissions(const std::vector<std::string>& permissions, OutcomeCallback onOutcome,
                                        bool allowLoginUI) override
    {
        sessions.push_back({Kind::OpenRead, permissions, std::move(onOutcome), allowLoginUI});
    }
    void reauthorizeSessionWithReadPermissions(const std::vector<std::string>& permissions,
                                               OutcomeCallback onOutcome) override
    {
        // This method has no allowLoginUI parameter, so false is stored; only an OpenRead entry
        // carries a caller's choice.
        sessions.push_back({Kind::ReauthorizeRead, permissions, std::move(onOutcome), false});
    }
    void reauthorizeSessionWithPublishPermissions(const std::vector<std::string>& permissions,
                                                  OutcomeCallback onOutcome) override
    {
        sessions.push_back({Kind::ReauthorizePublish, permissions, std::move(onOutcome), false});
    }
    void closeSessionAndClearTokenInformation() override
    {
        ++closes;
        sessionOpen = false;
    }

    void requestWithGraphPath(const std::string& graphPath, const platform::Value& parameters,
                              const std::string& httpMethod, AnswerCallback onAnswer) override
    {
        graphs.push_back({graphPath, parameters, httpMethod, std::move(onAnswer)});
    }
    void dialog(const std::string& method, const platform::Value& parameters, AnswerCallback onAnswer) override
    {
        dialogs.push_back({method, parameters, std::move(onAnswer)});
    }

    // Answers the last login or permission request; a success opens the session.
    void answerSession(bool success, bool cancelled = false, std::optional<std::string> error = std::nullopt)
    {
        // At least one session request must have been made, as back() needs a non-empty list. The
        // callback is moved to a local because it may make a new request, which can move the list
        // while it runs.
        auto request = std::move(sessions.back().onOutcome);
        // Set before the callback, so that code in it already sees an open session and its token.
        // A failure leaves the state as it was: a refused permission request does not close an
        // open session.
        if (success)
            sessionOpen = true;
        if (request)
            request({success, cancelled, std::move(error)});
    }
    // Answers the oldest graph request still waiting.
    void answerGraph(const platform::Value& answer)
    {
        // A non-empty onAnswer marks a request as waiting. After the first of three is answered,
        // the next answerGraph() skips it and takes the second; with none waiting nothing happens.
        for (auto& graph : graphs)
            if (graph.onAnswer) {
                auto call = std::move(graph.onAnswer);
                // Emptied explicitly, as a moved-from callback need not be empty, and before the
                // call, so that a nested answerGraph() takes the next request.
                graph.onAnswer = nullptr;
                call(answer);
                // The callback may have added a graph request and moved the list, so the loop must
                // not go on.
                return;
            }
    }
    void answerDialog(const platform::Value& answer)
    {
        // Takes the latest dialog, not the oldest, and needs at least one to have been made.
        auto call = std::move(dialogs.back().onAnswer);
        if (call)
            call(answer);
    }

    bool supported = true;
    bool sessionOpen = false;
    std::int64_t expiration = 0;
    std::string token = "scripted-token";

    // Settings calls in order, as text such as "logging on" or "gpu off". Session, graph and
    // dialog requests are not noted here, so the order between them and these lines is not kept.
    std::vector<std::string> calls;
    std::vector<SessionRequest> sessions;
    std::vector<GraphRequest> graphs;
    std::vector<Dialog> dialogs;
    int closes = 0;
};

} // namespace bramble::test
