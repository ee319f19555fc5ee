/*
 * Steps an index through a list of tracks and plays the one it points at through the engine, by
 * sound id. The completion callback of a track calls nextTrack, the same method a manual skip
 * uses, so the chain runs on until the last track of an unlooped list is over.
 */
#include "fw/tools/audio/Playlist.hpp"

#include "fw/tools/audio/AudioEngine.hpp"

#include <algorithm>
#include <utility>

namespace bramble {

void Playlist::addTrack(std::string id, double volume, double panning)
{
    _tracks.push_back({std::move(id), volume, panning});
}

void Playlist::removeTrack(const std::string& id)
{
    std::erase_if(_tracks, [&](const Track& t) { return t.id == id; });
    // With three tracks and the index at 2, removing one leaves a size of 2 and moves the index to
    // 1.
    if (_index >= _tracks.size())
        _index = _tracks.empty() ? 0 : _tracks.size() - 1;
}

void Playlist::startPlaylist(bool loop, Callback onComplete)
{
    _loop = loop;
    _onComplete = std::move(onComplete);
    _index = 0;
    if (_tracks.empty()) {
        // Nothing to play: over at once.
        if (Callback report = _onComplete)
            report();
        return;
    }
    playCurrent();
}

void Playlist::stopPlaylist(bool fadeOut)
{
    stopCurrent(fadeOut);
}

// Only the index is remembered, not the position within the track.
void Playlist::resumePlaylist()
{
    playCurrent();
}

void Playlist::restartPlaylist()
{
    stopCurrent(false);
    _index = 0;
    playCurrent();
}

void Playlist::nextTrack()
{
    if (_tracks.empty())
        return;
    stopCurrent(false);
    if (_index + 1 < _tracks.size()) {
        ++_index;
    } else if (_loop) {
        _index = 0;
    } else {
        // The index stays on the last track, so a later resume plays that one again.
        if (Callback report = _onComplete)
            report();
        return;
    }
    playCurrent();
}

void Playlist::previousTrack()
{
    if (_tracks.empty())
        return;
    stopCurrent(false);
    if (_index > 0)
        --_index;
    else if (_loop)
        _index = _tracks.size() - 1;
    else
        _index = 0;
    playCurrent();
}

void Playlist::playCurrent()
{
    if (_index >= _tracks.size())
        return;
    const Track track = _tracks[_index];
    // Weak, so that a stored callback does not keep the playlist alive. The track itself is played
    // unlooped, as its end is what brings on the next.
    std::weak_ptr<Playlist> weak = weak_from_this();
    AudioEngine::playSound(track.id, false, track.volume, track.panning, [weak] {
        if (auto self = weak.lock())
            self->nextTrack();
    });
}

void Playlist::stopCurrent(bool fadeOut)
{
    if (_index < _tracks.size())
        AudioEngine::stopSound(_tracks[_index].id, fadeOut);
}

void Playlist::dispose()
{
    _tracks.clear();
    _index = 0;
    _loop = false;
    _onComplete = nullptr;
}

} // namespace bramble
