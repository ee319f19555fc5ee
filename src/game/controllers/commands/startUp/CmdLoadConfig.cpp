/*
 * Loads the packed main configuration, then the data files it names, and publishes their XML
 * through the static registry of XMLManager. Control runs from execute() through fetch() to
 * onConfig(), which checks the listed entries and fetches the accepted ones; onDataFile() counts
 * the answers, and the last one calls finish(). fetch() reads from the storage folder or
 * downloads, depending on the build, so its callback may run before it returns or much later.
 * finish() registers the documents, sets the ticket values and starts the translations step.
 */
#include "controllers/commands/startUp/CmdLoadConfig.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/startUp/CmdLoadSounds.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/loader/bin/BinManager.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/ReadAhead.hpp"
#include "platform/storage/Files.hpp"
#include "platform/storage/Folders.hpp"

#include <charconv>
#include <set>

namespace bramble {

namespace {

constexpr const char* CONFIG_ID = "config";

// The integer of an element's text; 0 when it is missing or not a number.
int intOf(const platform::xml::XmlNode& node)
{
    const std::string text = node.text();
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && *first == ' ')
        ++first;
    // from_chars stops at the first character that does not belong to the number, and fails when
    // nothing can be read or the value overflows: "600s" gives 600, while "abc" and "99999999999"
    // give 0.
    auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() ? value : 0;
}

} // namespace

bool CmdLoadConfig::isSafeDataPath(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.back() == '/')
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        // Without a further '/', find() returns npos and min() cuts it to the end of the text. For
        // "a/b" the segments are [0,1) and [2,3); start then becomes 4, past the size of 3, and
        // the loop ends.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return false;
        for (char c : segment) {
            // Listing what is allowed also shuts out backslashes, colons, percent signs and
            // spaces, which a file system or an address could read as more than a plain name.
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               c == '_' || c == '-' || c == '.';
            if (!plain)
                return false;
        }
        start = end + 1;
    }
    return true;
}

void CmdLoadConfig::execute()
{
    // The callback can capture a bare this: fetch() either calls it before returning or holds the
    // command with keepAlive() while the download runs.
    fetch("config", CONFIG_ID, [this](Packed config) { onConfig(config); });
}

void CmdLoadConfig::fetch(const std::string& path, const std::string& id, std::function<void(Packed)> done)
{
    const std::string relative = Consts::BASE_URL + Consts::XML_PATH + path + ".bin";
    if (!startsAsWebBuild()) {
        // Step 3 put the working copies into the storage folder; they are read from there.
        const auto file = platform::storage::Folders::storageDir() / (Consts::XML_PATH + path + ".bin");
        auto bytes = platform::storage::Files::readFile(file, PackedFile::kMaxUnpackedBytes);
        if (!bytes) {
            Log::w("CmdLoadConfig :: skipped \"" + id + "\": " + bytes.error(), this);
            done(nullptr);
            return;
        }
        auto opened = PackedFile::open(bytes.value(), true);
        if (!opened) {
            Log::w("CmdLoadConfig :: skipped \"" + id + "\": " + file.string() + ": " + opened.error(), this);
            done(nullptr);
            return;
        }
        done(std::make_shared<const PackedFile>(std::move(opened).value()));
        return;
    }
    if (!platform::Runtime::current()) {
        Log::w("CmdLoadConfig :: skipped \"" + id + "\": nothing to download it with", this);
        done(nullptr);
        return;
    }
    // The pool calls back on a failure too, and then holds no object.
    BinManager::getInstance().loadBin(
        relative, id,
        [this, alive = keepAlive(), id, done = std::move(done)] {
            Packed object = BinManager::getInstance().getObject(id);
            // The pool gives up its entry here; the shared pointer just taken keeps the file open
            // for the callback.
            BinManager::getInstance().removeObject(id);
            if (!object)
                Log::w("CmdLoadConfig :: skipped \"" + id + "\": it did not load", this);
            done(object);
        },
        true);
}

void CmdLoadConfig::onConfig(const Packed& config)
{
    const platform::xml::XmlDocument* document = config ? config->xml("config.xml") : nullptr;
    if (config && !document)
        Log::w("CmdLoadConfig :: config.bin holds no config.xml", this);
    // The sound addresses requested below are read from FW_CONFIG, so it has to be set first.
    // Without a document it becomes an empty one: no data file is listed, and the step goes
    // straight to finish().
    XMLManager::FW_CONFIG = document ? *document : platform::xml::XmlDocument();
    // The sound libraries are the largest files the start-up loads; the workers read them
    // while the loop goes through the steps before the sounds.
    platform::net::ReadAhead::files(CmdLoadSounds::preloadedLibraryAddresses());

    // Every id is noted before the first request: a file read at once must not finish early.
    std::vector<std::pair<std::string, std::string>> requests;
    std::set<std::string> seen;
    for (const auto& xml : XMLManager::FW_CONFIG.root().child("config").children("xml")) {
        const std::string id = xml.attribute("id");
        const std::string path = xml.text();
        // The first entry with an id wins. The id is noted before the path is checked, so an entry
        // refused for its path still blocks a later one with the same id.
        if (id.empty() || !seen.insert(id).second) {
            Log::w("CmdLoadConfig :: ignored a data file without an id of its own: \"" + id + "\"", this);
            continue;
        }
        // The configuration can be a download: it must not reach outside the data folder.
        if (!isSafeDataPath(path)) {
            Log::w("CmdLoadConfig :: ignored the data file \"" + id + "\": bad path \"" + path + "\"", this);
            continue;
        }
        requests.emplace_back(id, path);
        _pending.push_back(id);
    }
    if (_pending.empty()) {
        finish();
        return;
    }
    for (const auto& [id, path] : requests)
        fetch(path, id, [this, id = id](Packed file) { onDataFile(id, std::move(file)); });
}

void CmdLoadConfig::onDataFile(const std::string& id, Packed file)
{
    // A failed file arrives as null and is counted like the others; otherwise the count would not
    // reach the number of pending ids and the start-up would stop here.
    _files[id] = std::move(file);
    if (++_completed == _pending.size())
        finish();
}

void CmdLoadConfig::finish()
{
    if (_finished)
        return;
    _finished = true;
    // Going through _pending registers the files in the order of the configuration, whatever order
    // the answers came in.
    for (const std::string& id : _pending) {
        const Packed& file = _files[id];
        if (!file)
            continue; // warned when it failed
        if (const platform::xml::XmlDocument* document = file->xml(id + ".xml"))
            XMLManager::CONFIGS[id] = *document;
        else
            Log::w("CmdLoadConfig :: the data file \"" + id + "\" holds no " + id + ".xml", this);
    }
    _files.clear();

    const platform::xml::XmlNode root = XMLManager::FW_CONFIG.root();
    // CONFIG is a copy of the default data file. When that id was not loaded, CONFIG keeps what it
    // held before.
    const std::string defaultId = root.child("config").attribute("default");
    if (auto found = XMLManager::CONFIGS.find(defaultId); found != XMLManager::CONFIGS.end())
        XMLManager::CONFIG = found->second;
    // The getters read back 600 and 10 for a value missing or not positive.
    ConfigApplication::setTICKET_TIME(intOf(root.child("user").child("ticketTime")));
    ConfigApplication::setTICKET_PRICE(intOf(root.child("user").child("ticketPrice")));

    handOnStartUp(*this, "CMD_LOAD_CONFIG", "CMD_LOAD_TRADS", EventStartUp::CMD_LOAD_TRADS);
}

} // namespace bramble
