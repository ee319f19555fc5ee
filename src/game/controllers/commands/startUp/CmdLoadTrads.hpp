#pragma once

#include "platform/core/Value.hpp"
#include "platform/mvc/Command.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace bramble {

// Start-up step: chooses the language and loads its translation catalogue, always from the
// application folder (or the game's address on the web), never from storage or a download. A
// catalogue or document that is missing or unreadable is logged and skipped: keys then read as
// themselves, and the step hands on.
class CmdLoadTrads : public platform::mvc::Command {
public:
    void execute() override;

    // The language for a locale ("fr-CA", "es_ES"): its first two characters when the list
    // ("en|fr|es") holds them, else the fallback.
    static std::string chooseLanguage(const std::string& langs, const std::string& fallback,
                                      const std::string& locale);

private:
    void request(const std::string& address, bool catalogue, const std::string& id);
    void completed();
    void finish();

    struct Loaded {
        std::string id;
        bool catalogue = false;
        platform::Bytes bytes;
        bool ok = false;
    };
    std::vector<Loaded> _loaded;
    std::size_t _expected = 0;
    std::size_t _completed = 0;
    bool _finished = false;
};

} // namespace bramble
