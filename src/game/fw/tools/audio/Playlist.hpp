#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bramble {

// Plays its tracks one after another through the audio engine, optionally in a loop.
class Playlist : public std::enable_shared_from_this<Playlist> {
public:
    using Callback = std::function<void()>;

    explicit Playlist(std::string name) : _name(std::move(name)) {}
    Playlist(const Playlist&) = delete;
    Playlist& operator=(const Playlist&) = delete;

    const std::string& name() const { return _name; }

    void addTrack(std::string id, double volume = 1, double panning = 0);
    // Every track of that id; the others keep their order.
    void removeTrack(const std::string& id);
    void startPlaylist(bool loop = false, Callback onComplete = {});
    void stopPlaylist(bool fadeOut = false);
    void resumePlaylist();
    void restartPlaylist();
    void nextTrack();
    void previousTrack();
    void dispose();

private:
    struct Track {
        std::string id;
        double volume = 1;
        double panning = 0;
    };

    void playCurrent();
    void stopCurrent(bool fadeOut);

    std::string _name;
    std::vector<Track> _tracks;
    std::size_t _index = 0;
    bool _loop = false;
    Callback _onComplete;
};

} // namespace bramble
