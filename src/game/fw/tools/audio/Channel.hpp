#pragma once

#include <string>
#include <vector>

namespace bramble {

// A group of sounds under one volume and mute switch ("music", "fx"). Sounds are listed by id;
// a sound belongs to the channel that added it last.
class Channel {
public:
    explicit Channel(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    // In the order added; an id may stand twice.
    const std::vector<std::string>& sounds() const { return _sounds; }

    void addSound(const std::string& id);
    // Every occurrence; the sound keeps its channel mark.
    void removeSound(const std::string& id);
    void stopAll(bool fadeOut = false);

    // 0 while muted.
    double volume() const { return _volume; }
    void setVolume(double volume);
    bool mute() const { return _mute; }
    void setMute(bool mute);

    void dispose();

private:
    void applyToSounds();

    std::string _name;
    std::vector<std::string> _sounds;
    double _volume = 1;
    double _rememberedVolume = 1;
    bool _mute = false;
};

} // namespace bramble
