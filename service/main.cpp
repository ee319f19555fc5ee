// bramble-cloud: the local cloud service of the game.

#include "HttpEndpoint.hpp"
#include "InsightsCollector.hpp"
#include "Options.hpp"
#include "Service.hpp"
#include "Setup.hpp"
#include "SocialNetwork.hpp"
#include "SocialPeople.hpp"
#include "Store.hpp"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <system_error>
#include <thread>

namespace {

// Returns the exit code as well as printing, so main can end on any failed step with one return
// statement.
int fail(const std::string& message)
{
    std::cerr << "bramble-cloud: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Blocked in every thread: one thread waits for them and stops the server.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this must run before anything
    // below starts one. A thread with these signals unblocked could take SIGTERM by its default
    // action and end the process without the orderly stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed would otherwise end the process; now the write
    // just returns an error.
    std::signal(SIGPIPE, SIG_IGN);

    // Exit codes differ: 2 for a bad command line, 1 for a later failure.
    auto options = cloudsvc::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << "bramble-cloud: " << options.error() << "\n\n" << cloudsvc::usage();
        return 2;
    }
    if (options.value().help) {
        std::cout << cloudsvc::usage();
        return 0;
    }
    const cloudsvc::Options& o = options.value();

    std::error_code ec;
    // The returned bool is not tested because it is also false when the folder already exists; ec
    // and the directory check decide.
    std::filesystem::create_directories(o.data, ec);
    if (ec || !std::filesystem::is_directory(o.data, ec))
        return fail("the data folder " + o.data.string() + " cannot be made" +
                    (ec ? ": " + ec.message() : ""));

    const std::filesystem::path installed = cloudsvc::installDir();
    auto store = cloudsvc::openStore((o.data / "cloud.sqlite").string(), o.database);
    if (!store)
        return fail(store.error());
    if (auto opened = store.value()->open(); !opened)
        return fail("the database cannot be prepared: " + opened.error());

    // The two one-off jobs need only an opened store, so they finish before the signing string is
    // resolved or a port is bound.
    if (o.grantCredits) {
        if (auto added = store.value()->addCredits(o.grantAuid, {o.grantSoft, o.grantHard}); !added)
            return fail("the credits cannot be added: " + added.error());
        std::cerr << "bramble-cloud: account " << o.grantAuid << " has " << o.grantSoft << " soft and "
                  << o.grantHard << " hard credits more waiting for its next pull" << std::endl;
        return 0;
    }

    if (o.insights) {
        auto counts = store.value()->insightSummary();
        if (!counts)
            return fail("the analytics events cannot be read: " + counts.error());
        // The summary goes to standard output, apart from the messages on standard error, so it
        // can be piped on its own.
        std::cout << cloudsvc::insightsSummaryText(counts.value()) << std::flush;
        return 0;
    }

    auto signing = cloudsvc::resolveSigning(o, installed);
    if (!signing)
        return fail(signing.error());

    // Without it every receipt is refused; the service still serves everything else.
    auto testStoreKey = cloudsvc::resolveTestStoreKey(o, installed);
    if (!testStoreKey)
        std::cerr << "bramble-cloud: warning: no test store key, every receipt is refused: "
                  << testStoreKey.error() << '\n';

    const std::filesystem::path configFile = cloudsvc::configPath(o, installed);
    auto config = cloudsvc::loadConfig(configFile);
    if (!config)
        std::cerr << "bramble-cloud: warning: no configuration to answer: " << config.error() << '\n';
    std::string answered = config ? config.value() : std::string();
    // The social network's people stay out of getConfig's answer: it would hand out their tokens.
    auto people = cloudsvc::takeSocialPeople(answered);
    if (!people)
        std::cerr << "bramble-cloud: warning: the social network has nobody: " << people.error() << '\n';
    const cloudsvc::SocialPeople socialPeople = people ? people.value() : cloudsvc::SocialPeople();
    // Stores what takeSocialPeople left in the text, so it has to follow that call. A missing
    // configuration only warns, but a failed write ends the start.
    if (auto put = store.value()->putConfig(answered); !put)
        return fail("the configuration cannot be stored: " + put.error());

    cloudsvc::Service service(*store.value(), {signing.value(), o.serviceName, o.sessionSeconds,
                                               testStoreKey ? testStoreKey.value() : std::string(), socialPeople});
    cloudsvc::InsightsCollector insights(*store.value());
    cloudsvc::SocialNetwork social(*store.value(), socialPeople);
    // The endpoint's handlers refer to these three objects, so they are declared before it and
    // destroyed after it.
    cloudsvc::HttpEndpoint endpoint(service, insights, social, o.cert, o.key);
    auto port = endpoint.bind(o.host, o.port);
    if (!port)
        return fail(port.error());
    // Printed only once the port is bound, with the real number even when port 0 was asked for.
    // The benchmark waits for this line and reads the digits after its last colon, so keep its
    // form.
    std::cerr << "listening on " << o.host << ":" << port.value() << std::endl;

    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        endpoint.stop();
    });
    const bool served = endpoint.listen();
    // Wakes the waiting thread when the server ended on its own.
    pthread_kill(stopper.native_handle(), SIGTERM);
    // Returns at once if the server ended on its own, since listen() has then already released the
    // wait in stop(). Only after this is the store closed.
    stopper.join();
    store.value().reset();
    std::cerr << "bramble-cloud: stopped" << std::endl;
    return served ? 0 : 1;
}
