#pragma once

#include "platform/mvc/Actor.hpp"

namespace bramble {

// The cloud save of the player's progress. Until the cloud client exists a push only notes in
// the log that there is nowhere to send it; the local save is already written by then.
class ModelCloudSave : public platform::mvc::Actor {
public:
    // Sends the current save to the cloud save; does nothing while a cloud-save operation runs.
    virtual void saveCloud();
};

} // namespace bramble
