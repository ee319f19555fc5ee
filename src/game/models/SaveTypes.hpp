#pragma once

namespace bramble {

// Where the game's progress lives.
class SaveTypes {
public:
    SaveTypes() = delete;

    // On the device only.
    static constexpr const char* LOCAL = "local";
    // Linked to the social account and pushed to the cloud save.
    static constexpr const char* REMOTE = "remote";
};

} // namespace bramble
