#pragma once

#include "models/ModelLevels.hpp"
#include "models/ModelStorage.hpp"
#include "models/vos/VOUser.hpp"
#include "platform/display/DelayedCall.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

// The one player record on the table "users": identities, social profile, wallet, experience
// with its level, tickets with their cap and refill time. Commands change a clone and hand it
// back through update. While tickets are below the cap a delayed credit on the frame scheduler
// brings one per refill period, and a local notification tells when they are full again.
class ModelUser : public ModelStorage {
public:
    ModelUser();
    ~ModelUser() override;

    // Takes the levels model as well.
    void inject(platform::mvc::Injector& injector) override;
    void setModelLevels(std::shared_ptr<ModelLevels> levels) { _levels = std::move(levels); }

    // Makes the player record when there is none and sets its level from its experience.
    void create();
    const std::shared_ptr<VOUser>& user() const { return _user; }
    std::shared_ptr<VOUser> getClonedUser() const;

    // Copies the record in; with checkIfLevelUp a level gained pays its rewards, fills the
    // tickets and asks for the level-up pop-up. Sends "EventUser.UPDATED".
    void update(const std::shared_ptr<VOUser>& record, bool checkIfLevelUp = false);
    // The social profile's "id", "first_name", "last_name", "email", "locale" and "accessToken";
    // a field the profile lacks stays as it is. Sends and saves nothing.
    void updateFBData(const platform::Value& profile);
    void resetFBData();

    void startTicketTimer();
    // Cancels the tickets-full notification and the pending credit.
    void stopTicketTimer();
    // Restarts the timer when a credit is pending, else only credits the tickets already due.
    void checkTicketToAdded();
    bool isTicketTimerArmed() const { return _delayedCredit != nullptr; }

    void pullDB() override;
    platform::Value getCloudData() const override;
    void setCloudData(const platform::Value& list) override;

protected:
    Records _records() const override;
    void _restoreDefaults() override;
    Record _emptyRecord() const override;
    platform::Value _getHashSQL(const IVOBase& record) const override;
    std::optional<platform::Value> _pullKey() const override;
    void _afterPull(IVOBase& record) override;

private:
    void setLevelFromXp(VOUser& user) const;
    // Credits the whole refill periods elapsed since tsTicket.
    void creditTicketsDue();
    void armDelayedCredit();
    void onDelayedCredit();
    // Seconds until the next ticket, at least 1.
    int delayToNextTicket() const;
    void reportProperties() const;
    void notifyUpdated();
    void requestSave();

    std::shared_ptr<VOUser> _user;
    std::shared_ptr<ModelLevels> _levels;
    std::shared_ptr<platform::display::DelayedCall> _delayedCredit;
    // The credit's delayed call goes with the model.
    platform::Lifetime _lifetime;
};

} // namespace bramble
