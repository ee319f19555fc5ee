#pragma once

#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/mvc/Command.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// Start-up step: the main configuration, then every data file it lists, into the XML registry;
// the ticket price and time from the new player's values. A data file that is missing or does
// not open is logged and skipped, so the step always hands on.
class CmdLoadConfig : public platform::mvc::Command {
public:
    using Packed = std::shared_ptr<const PackedFile>;

    void execute() override;

    // A path below "xml/" the configuration may name: relative, plain names, no "." or "..".
    static bool isSafeDataPath(const std::string& path);

private:
    // Calls done once with the opened file, or null after a warning.
    void fetch(const std::string& path, const std::string& id, std::function<void(Packed)> done);
    void onConfig(const Packed& config);
    void onDataFile(const std::string& id, Packed file);
    void finish();

    std::vector<std::string> _pending;
    std::map<std::string, Packed> _files;
    std::size_t _completed = 0;
    bool _finished = false;
};

} // namespace bramble
