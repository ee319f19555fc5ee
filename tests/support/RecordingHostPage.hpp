#pragma once

#include "platform/web/HostPage.hpp"
#include "platform/web/PageBridge.hpp"

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace testing_support {

// A hosting page that keeps the game's calls and answers only when the test says so, through
// the callbacks the game offered. Functions named in `missing` are ones the page does not have;
// one named in `throwing` fails inside the page.
class RecordingHostPage : public platform::web::HostPage {
public:
    struct Call {
        std::string name;
        std::vector<platform::Value> arguments;
    };

    platform::Result<platform::Value> call(const std::string& name,
                                           const std::vector<platform::Value>& arguments) override
    {
        // What the game had offered at the moment of the call.
        offeredAtCall.push_back(platform::web::PageBridge::hasCallback(answerName));
        if (missing.count(name))
            return platform::Result<platform::Value>::failure("no function " + name);
        if (throwing.count(name))
            throw std::runtime_error("the page's script broke");
        calls.push_back({name, arguments});
        return platform::Value();
    }

    // Installs a fresh page on the bridge; `answer` is the callback whose offer is noted at each
    // call.
    static std::shared_ptr<RecordingHostPage> install(std::string answer = {})
    {
        auto page = std::make_shared<RecordingHostPage>();
        page->answerName = std::move(answer);
        platform::web::PageBridge::setPage(page);
        return page;
    }

    std::vector<Call> calls;
    std::vector<bool> offeredAtCall;
    std::string answerName;
    std::set<std::string> missing;
    std::set<std::string> throwing;
};

} // namespace testing_support
