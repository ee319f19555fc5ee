/*
 * Reads the command line into an Options value, or into a message for the first thing wrong with
 * it. One pass over the arguments checks each value by itself; the checks that concern several
 * options wait until the pass is over, so options may come in any order. What must be present
 * depends on the mode: help needs nothing, granting credits and printing insights need the data
 * folder, and serving needs a port as well. Nothing is opened or created here.
 */
#include "Options.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>

namespace cloudsvc {

namespace {

// The whole text must be one decimal number: "", "80x", " 80" and "+80" all fail, as does a number
// too large for 64 bits. `out` is written only on success, so a refused value leaves the old one
// in place.
bool readInt(const std::string& text, std::int64_t low, std::int64_t high, std::int64_t& out)
{
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || n < low || n > high)
        return false;
    out = n;
    return true;
}

} // namespace

// The defaults named in this text are repeated by hand from the initial values in Options; a
// change to one needs the same change in the other.
std::string usage()
{
    return "usage: bramble-cloud --port N --data DIR [--database URL] [--host H] [--config FILE]\n"
           "                     [--cert FILE --key FILE] [--session-seconds S] [--service-name NAME]\n"
           "                     [--signing-file FILE] [--test-store-key-file FILE] [--help]\n"
           "       bramble-cloud --data DIR [--database URL] --grant-credits AUID SOFT HARD\n"
           "       bramble-cloud --data DIR [--database URL] --insights\n"
           "\n"
           "The local cloud service of the game: answers its signed remoting calls over HTTP, and\n"
           "collects its analytics events (POST /insights/api on the same port).\n"
           "  --port N             port to listen on; 0 picks a free one\n"
           "  --data DIR           data folder (made if missing): cloud.sqlite, config.json\n"
           "  --database URL       postgresql://... to keep the data in PostgreSQL instead\n"
           "  --host H             address to listen on (default 127.0.0.1)\n"
           "  --config FILE        configuration answered by getConfig (default DIR/config.json,\n"
           "                       copied from the installed one on first start)\n"
           "  --cert F --key F     serve HTTPS with this certificate and private key (PEM)\n"
           "  --session-seconds S  length of a session (default 3600)\n"
           "  --service-name NAME  the remote service's name (default CloudService)\n"
           "  --signing-file FILE  file holding the signing string (else BRAMBLE_CLOUD_SIGNING, else\n"
           "                       the installed settings.json)\n"
           "  --test-store-key-file FILE\n"
           "                       file holding the key of the test store's receipts (else\n"
           "                       BRAMBLE_TEST_STORE_KEY, else the installed settings.json)\n"
           "  --grant-credits AUID SOFT HARD\n"
           "                       add pending credits to the account AUID, given to the game with its\n"
           "                       next pull, and exit\n"
           "  --insights           print the analytics events stored, per day (UTC) and event id, and exit\n";
}

platform::Result<Options> parseOptions(const std::vector<std::string>& args)
{
    using R = platform::Result<Options>;
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // The pass goes on after this, so an unknown option or a bad value later on still fails
        // even when help was asked for.
        if (name == "--help" || name == "-h") {
            o.help = true;
            continue;
        }
        if (name == "--insights") {
            o.insights = true;
            continue;
        }
        if (name == "--grant-credits") {
            constexpr std::int64_t kMost = 1'000'000'000;
            // The count is tested first, so the reads after it stay inside the list: with four
            // arguments and i at 0, 3 >= 4 is false and args[3] is the last one. Zero is accepted
            // for either kind of credits, but not as an account id.
            if (i + 3 >= args.size() || !readInt(args[i + 1], 1, INT64_MAX, o.grantAuid) ||
                !readInt(args[i + 2], 0, kMost, o.grantSoft) || !readInt(args[i + 3], 0, kMost, o.grantHard))
                return R::failure("--grant-credits takes an account id and two numbers of credits from 0 to " +
                                  std::to_string(kMost));
            o.grantCredits = true;
            // Skips the three values; the loop's own step then moves on to the next option.
            i += 3;
            continue;
        }
        // This list and the chain of names below must agree. A name missing here is refused as
        // unknown before its branch is reached; one without a branch would have its value dropped
        // silently.
        static const char* const withValue[] = {"--port",
                                                "--data",
                                                "--database",
                                                "--host",
                                                "--config",
                                                "--cert",
                                                "--key",
                                                "--signing-file",
                                                "--session-seconds",
                                                "--service-name",
                                                "--test-store-key-file"};
        if (std::find(std::begin(withValue), std::end(withValue), name) == std::end(withValue))
            return R::failure("unknown option " + name);
        if (i + 1 >= args.size())
            return R::failure(name + " needs a value");
        // The next argument is the value whatever it looks like, even when it starts with "--". An
        // option given twice keeps the last value.
        const std::string& value = args[++i];
        std::int64_t n = 0;
        if (name == "--port") {
            if (!readInt(value, 0, 65535, n))
                return R::failure("--port takes a number from 0 to 65535");
            o.port = static_cast<int>(n);
        } else if (name == "--data") {
            o.data = value;
        } else if (name == "--database") {
            o.database = value;
        } else if (name == "--host") {
            o.host = value;
        } else if (name == "--config") {
            o.config = value;
        } else if (name == "--cert") {
            o.cert = value;
        } else if (name == "--key") {
            o.key = value;
        } else if (name == "--signing-file") {
            o.signingFile = value;
        } else if (name == "--test-store-key-file") {
            o.testStoreKeyFile = value;
        } else if (name == "--session-seconds") {
            // The upper limit is 366 days, 31,622,400 seconds; a longer session gets the same
            // message.
            if (!readInt(value, 1, 366LL * 24 * 3600, n))
                return R::failure("--session-seconds takes a positive number of seconds");
            o.sessionSeconds = n;
        } else if (name == "--service-name") {
            // An empty name is refused here because no later check would notice it; an empty
            // --data is caught after the loop as missing.
            if (value.empty())
                return R::failure("--service-name needs a name");
            o.serviceName = value;
        }
    }
    // Comes before the checks for missing options, so --help works alone.
    if (o.help)
        return o;
    if (o.grantCredits && o.insights)
        return R::failure("--grant-credits and --insights go alone");
    // Neither mode serves, so the port and the certificate pair are not checked. The data folder
    // is required even when --database is given.
    if (o.grantCredits || o.insights) {
        if (o.data.empty())
            return R::failure("--data is missing");
        return o;
    }
    // The initial -1 means that no port was given, as readInt lets no negative one through; 0 is a
    // valid request for a free port.
    if (o.port < 0)
        return R::failure("--port is missing");
    if (o.data.empty())
        return R::failure("--data is missing");
    // True when exactly one of the two is set; both or neither pass.
    if (o.cert.empty() != o.key.empty())
        return R::failure("--cert and --key go together");
    return o;
}

} // namespace cloudsvc
