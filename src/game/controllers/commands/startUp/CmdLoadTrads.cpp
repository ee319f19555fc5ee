/*
 * Picks the language, then loads the translation documents (XML) and the gettext catalogues (MO)
 * that the main configuration lists for it. execute() builds the full list of addresses, request()
 * reserves a slot in _loaded and starts the load, and completed() counts successes and failures
 * alike until the last one calls finish(). Parsing waits for finish(), so results are applied in
 * the order of the configuration and not of arrival. It needs XMLManager::FW_CONFIG to be filled,
 * and it hands on to the filling of the models.
 */
#include "controllers/commands/startUp/CmdLoadTrads.hpp"

#include "config/ConfigApplication.hpp"
#include "controllers/commands/startUp/CmdLoadConfig.hpp"
#include "controllers/commands/startUp/StartUpStep.hpp"
#include "controllers/events/EventStartUp.hpp"
#include "fw/tools/Consts.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include <string_view>

namespace bramble {

namespace {

constexpr const char* I18N_FOLDER = "i18n/";

// Empty parts are kept: "en||fr" gives "en", "" and "fr", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

std::string CmdLoadTrads::chooseLanguage(const std::string& langs, const std::string& fallback,
                                         const std::string& locale)
{
    const std::string candidate = locale.substr(0, 2);
    // An empty locale must not be compared, as it would match an empty part of the list and be
    // returned as the language. With "en|fr|es", "fr-CA" gives "fr" and "de_DE" gives the
    // fallback. The comparison is exact, so "FR" falls back too, and a listed name longer than two
    // characters cannot match.
    if (!candidate.empty()) {
        for (const std::string& lang : split(langs, '|'))
            if (lang == candidate)
                return candidate;
    }
    return fallback;
}

void CmdLoadTrads::execute()
{
    const platform::xml::XmlNode root = XMLManager::FW_CONFIG.root();
    const platform::xml::XmlNode langs = root.child("langs");
    const bool web = startsAsWebBuild();
    const std::string locale = web ? Consts::LOCALE : platform::device::Device::facts().language;
    std::string lang = chooseLanguage(langs.text(), langs.attribute("default"), locale);
    // A configuration without languages still needs a folder name that stays inside "locale/".
    if (!CmdLoadConfig::isSafeDataPath(lang)) {
        Log::w("CmdLoadTrads :: no usable language in the configuration, taking \"en\"", this);
        lang = "en";
    }
    // Both are set before the addresses are built, because those contain the folder: "fr" gives
    // "fr/", and a document is then looked for below "i18n/fr/".
    Consts::LANG = lang;
    Consts::LANG_FOLDER = lang + "/";

    // An id with its target: the address, and true for a catalogue or false for an XML document.
    std::vector<std::pair<std::string, std::pair<std::string, bool>>> requests;
    for (const auto& xml : root.child("trad").children("xml")) {
        const std::string file = xml.text();
        if (!CmdLoadConfig::isSafeDataPath(file)) {
            Log::w("CmdLoadTrads :: ignored the translation document \"" + file + "\": bad name", this);
            continue;
        }
        requests.push_back(
            {xml.attribute("id"),
             {Consts::BASE_URL + Consts::XML_PATH + I18N_FOLDER + Consts::LANG_FOLDER + file, false}});
    }
    for (const auto& mofile : root.child("getText").children("mofile")) {
        const std::string file = mofile.text();
        if (!CmdLoadConfig::isSafeDataPath(file)) {
            Log::w("CmdLoadTrads :: ignored the catalogue \"" + file + "\": bad name", this);
            continue;
        }
        requests.push_back({mofile.attribute("id"),
                            {Consts::BASE_URL + Consts::MO_PATH + Consts::LANG_FOLDER + file, true}});
    }
    // Every request is counted before the first goes out.
    _expected = requests.size();
    _loaded.reserve(_expected);
    // With nothing to load, completed() would not run, so finish() has to be called from here.
    if (_expected == 0) {
        finish();
        return;
    }
    for (const auto& [id, target] : requests)
        request(target.first, target.second, id);
}

void CmdLoadTrads::request(const std::string& address, bool catalogue, const std::string& id)
{
    // The slot is the request's place in _loaded. Answers may come in another order, and the index
    // still leads each one to its own entry.
    const std::size_t slot = _loaded.size();
    _loaded.push_back({id, catalogue, {}, false});
    if (!platform::Runtime::current()) {
        Log::w("CmdLoadTrads :: skipped " + address + ": nothing to load it with", this);
        completed();
        return;
    }
    platform::net::UrlLoader::load(
        address,
        [this, alive = keepAlive(), slot](platform::Bytes bytes) {
            _loaded[slot].bytes = std::move(bytes);
            _loaded[slot].ok = true;
            completed();
        },
        [this, alive = keepAlive(), address](const std::string& message) {
            // The slot keeps ok at false, which makes finish() pass over it; the failure still has
            // to be counted.
            Log::w("CmdLoadTrads :: skipped " + address + ": " + message, this);
            completed();
        });
}

void CmdLoadTrads::completed()
{
    if (++_completed == _expected)
        finish();
}

void CmdLoadTrads::finish()
{
    if (_finished)
        return;
    _finished = true;
    for (const Loaded& loaded : _loaded) {
        if (!loaded.ok)
            continue;
        if (loaded.catalogue) {
            auto catalogue = platform::text::MoCatalogue::parse(loaded.bytes);
            if (!catalogue) {
                Log::w("CmdLoadTrads :: the catalogue \"" + loaded.id +
                           "\" does not read: " + catalogue.error(),
                       this);
                continue;
            }
            platform::text::Translations::install(std::move(catalogue).value());
            continue;
        }
        // The view borrows the bytes held in _loaded without copying them, and takes their length
        // explicitly because they need not end in a zero.
        auto document = platform::xml::XmlDocument::parse(
            std::string_view(reinterpret_cast<const char*>(loaded.bytes.data()), loaded.bytes.size()));
        if (!document) {
            Log::w("CmdLoadTrads :: the translation document \"" + loaded.id +
                       "\" does not parse: " + document.error(),
                   this);
            continue;
        }
        // Unlike the data files of CmdLoadConfig, repeated ids are not refused: the later document
        // replaces the earlier one.
        XMLManager::TRADS[loaded.id] = std::move(document).value();
    }
    const std::string tradDefault = XMLManager::FW_CONFIG.root().child("trad").attribute("default");
    // TRAD is a copy of the default document, and stays as it was when that document did not load.
    if (auto found = XMLManager::TRADS.find(tradDefault); found != XMLManager::TRADS.end())
        XMLManager::TRAD = found->second;

    handOnStartUp(*this, "CMD_LOAD_TRADS", "CMD_FILL_MODELS", EventStartUp::CMD_FILL_MODELS);
}

} // namespace bramble
