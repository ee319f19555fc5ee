// Synthesises the game's sounds and packs them into the sound libraries the main configuration
// names, in the archive form the game's library reader takes.
#include "SoundRecipes.hpp"
#include "platform/audio/SoundArchive.hpp"
#include "platform/audio/SoundProbe.hpp"
#include "platform/storage/Files.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::audio::SoundArchive;
using platform::storage::Files;
using soundsynth::SoundDeclaration;
using soundsynth::SoundRecipes;

// The runtime's library extension; a library named without it gets it, as the game's audio
// engine does when it asks for the file.
constexpr const char* kLibraryExtension = ".lib";
// 4 MiB, applied both to reading the file and to parsing it.
constexpr std::size_t kMaxConfigBytes = std::size_t{4} << 20;

const char* const kUsageText =
    "usage: soundsynth [--config config.xml] OUT_DIR\n"
    "\n"
    "Writes one sound library per library that the configuration's library sounds name (without\n"
    "--config, the game's shipped list of 39 sounds in sounds_music.lib and sounds_FX.lib).\n";

void warn(const std::string& message)
{
    std::cerr << "soundsynth: warning: " << message << "\n";
}

int usage()
{
    std::cerr << kUsageText;
    return 2;
}

std::string libraryFile(std::string name)
{
    // A library given as "sounds_FX" becomes "sounds_FX.lib".
    if (name.find(kLibraryExtension) == std::string::npos)
        name += kLibraryExtension;
    return name;
}

// Fails when the file can't be read or parsed. A single unsuitable entry costs a warning and is
// left out, so the list can come back empty, and run() then writes no library and still succeeds.
platform::Result<std::vector<SoundDeclaration>> readConfig(const fs::path& file)
{
    using R = platform::Result<std::vector<SoundDeclaration>>;
    auto text = Files::readText(file, kMaxConfigBytes);
    if (!text)
        return text.as<std::vector<SoundDeclaration>>();
    auto document = platform::xml::XmlDocument::parse(text.value(), kMaxConfigBytes);
    if (!document)
        return R::failure(file.string() + ": " + document.error());
    std::vector<SoundDeclaration> sounds;
    for (const auto& sound : document.value().root().child("sounds").children("sound")) {
        const std::string id = sound.attribute("id");
        if (sound.attribute("type") != "library") {
            warn(file.string() + ": sound \"" + id + "\" is not of type \"library\"; no file is made for it");
            continue;
        }
        if (id.empty() || sound.text().empty()) {
            warn(file.string() + ": a library sound without an id or a library is skipped");
            continue;
        }
        sounds.push_back({id, libraryFile(sound.text())});
    }
    return sounds;
}

// Returns 0 when the libraries are written, 1 for a failure and 2 for a wrong command line.
// Warnings do not change the result.
int run(const std::vector<std::string>& args)
{
    std::optional<fs::path> config;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A "--config" at the very end has no value, so it falls through to the next branch and
        // shows the usage. If the option is repeated, the last one wins.
        if (args[i] == "--config" && i + 1 < args.size())
            config = args[++i];
        else if (args[i].starts_with("-"))
            return usage();
        else
            positional.push_back(args[i]);
    }
    if (positional.size() != 1)
        return usage();
    const fs::path outDir = positional[0];

    std::vector<SoundDeclaration> sounds = SoundRecipes::defaultSounds();
    if (config) {
        auto read = readConfig(*config);
        if (!read) {
            std::cerr << "soundsynth: " << read.error() << "\n";
            return 1;
        }
        // The configuration replaces the shipped list and is not merged with it.
        sounds = std::move(read).value();
    }

    // The archives are collected in memory and written after the last sound has passed. A bad name
    // or a refused sound therefore ends the run before a file is touched.
    std::map<std::string, SoundArchive> libraries;
    std::set<std::string> seen;
    for (const SoundDeclaration& sound : sounds) {
        // The name is joined to the output directory below, so it must not lead out of it. This
        // comes before the check for duplicates and so covers repeated sounds as well.
        if (!Files::isSafeName(sound.library)) {
            std::cerr << "soundsynth: the library name \"" << sound.library
                      << "\" is not a plain file name\n";
            return 1;
        }
        // The ids are compared across all libraries: a sound declared for two of them goes just
        // into the first.
        if (!seen.insert(sound.id).second) {
            warn("sound \"" + sound.id + "\" is declared twice; the first one counts");
            continue;
        }
        if (!SoundRecipes::has(sound.id))
            warn("no recipe for \"" + sound.id + "\"; it gets a plain blip");
        auto made = SoundRecipes::make(sound.id);
        platform::Bytes wav = made.synth.wav(made.peak);
        // What the game would refuse is no use shipped.
        if (auto probed = platform::audio::SoundProbe::probe(wav); !probed) {
            std::cerr << "soundsynth: \"" << sound.id << "\": " << probed.error() << "\n";
            return 1;
        }
        // The first sound for a library creates its archive here.
        if (auto added = libraries[sound.library].add(sound.id, std::move(wav)); !added) {
            std::cerr << "soundsynth: " << sound.library << ": " << added.error() << "\n";
            return 1;
        }
    }

    if (auto made = Files::createDirectories(outDir); !made) {
        std::cerr << "soundsynth: " << made.error() << "\n";
        return 1;
    }
    // Libraries are written in order of name. If one fails, those before it stay on disk.
    for (const auto& [name, archive] : libraries)
        if (auto written = Files::writeFileAtomic(outDir / name, archive.write()); !written) {
            std::cerr << "soundsynth: " << written.error() << "\n";
            return 1;
        }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Exceptions, such as running out of memory, end in a message and the same exit code as other
    // failures.
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << "soundsynth: " << error.what() << "\n";
        return 1;
    }
}
