#pragma once

#include "fw/tools/audio/SoundFile.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// Preloads a list of sounds and calls back once every entry has loaded or failed. Made by
// AudioEngine::createLoadingList; its loads keep it alive until they have reported.
class LoadingList : public std::enable_shared_from_this<LoadingList> {
public:
    using Callback = std::function<void()>;

    LoadingList() = default;
    LoadingList(const LoadingList&) = delete;
    LoadingList& operator=(const LoadingList&) = delete;

    void addSound(std::string filename, std::string id = "", std::string type = SoundFile::TYPE_FILE,
                  std::string library = "");
    void loadList(Callback onLoaded = {});
    void dispose();

private:
    struct Entry {
        std::string filename;
        std::string id;
        std::string type;
        std::string library;
    };

    void count(std::uint64_t run);

    std::vector<Entry> _entries;
    std::size_t _total = 0;
    std::size_t _reported = 0;
    Callback _onLoaded;
    // Each loadList() or dispose() starts a new run; steps of an older run count nothing.
    std::uint64_t _run = 0;
};

} // namespace bramble
