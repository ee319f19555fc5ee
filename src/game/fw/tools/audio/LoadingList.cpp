#include "fw/tools/audio/LoadingList.hpp"

#include "fw/tools/audio/AudioEngine.hpp"

#include <utility>

namespace bramble {

void LoadingList::addSound(std::string filename, std::string id, std::string type, std::string library)
{
    _entries.push_back({std::move(filename), std::move(id), std::move(type), std::move(library)});
}

void LoadingList::loadList(Callback onLoaded)
{
    _onLoaded = std::move(onLoaded);
    _total = _entries.size();
    _reported = 0;
    const std::uint64_t run = ++_run;
    if (_total == 0) {
        if (Callback report = _onLoaded)
            report();
        return;
    }

    auto self = shared_from_this();
    auto step = [self, run] { self->count(run); };
    // A copy: a callback may dispose of the list while it runs.
    const std::vector<Entry> entries = _entries;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const bool library = it->type == SoundFile::TYPE_LIBRARY;
        std::shared_ptr<SoundFile> sound =
            AudioEngine::createSound(it->filename, it->id, it->type, it->library);
        if (!library && (sound->isLoaded() || sound->loading())) {
            // Its loadSound would call neither step, so the list would never complete: a sound
            // that is loaded or on its way counts at once.
            step();
        } else {
            sound->loadSound(step, step);
        }
        if (library) {
            std::shared_ptr<SoundLibrary> lib = AudioEngine::getLibrary(it->library);
            if (!lib || lib->isError())
                step();
            else if (lib->isLoaded() || lib->isLoading())
                step();
            else
                lib->load(step, step);
        }
        if (run != _run)
            return;
    }
}

void LoadingList::count(std::uint64_t run)
{
    if (run != _run)
        return;
    ++_reported;
    if (_reported == _total && _onLoaded) {
        Callback report = _onLoaded;
        report();
    }
}

void LoadingList::dispose()
{
    ++_run;
    _entries.clear();
    _total = 0;
    _reported = 0;
    _onLoaded = nullptr;
}

} // namespace bramble
