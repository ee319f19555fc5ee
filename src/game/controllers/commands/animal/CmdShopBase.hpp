#pragma once

#include "controllers/commands/CmdVantelBase.hpp"
#include "fw/tools/log/IPackaged.hpp"

#include <memory>
#include <string>

namespace bramble {

class VOShopRecord;
class VOUser;

// What the commands of the stable's economy share: the purchase rules of animals and items
// alike (outright with hard currency, timed delivery with soft, a paid finish of a running
// delivery), the tutorial guard, the shop, the save and the refresh of the current animal.
class CmdShopBase : public CmdVantelBase, public IPackaged {
public:
    std::string_view packageName() const override { return "controllers.commands.animal"; }

    // The hard price that ends a delivery now: the share of the delivery price for the whole
    // seconds left, rounded up; 0 once nothing is left.
    static int finishingPrice(const VOShopRecord& vo);

protected:
    // What differs between an animal and an item.
    struct Rules {
        int notificationId;
        std::string utm;
        std::string notificationText;
        int hardPurchaseEid;
        int softPurchaseEid;
        // A paid finish also puts the entry on.
        bool finishEquips;
        // While the tutorial runs, a soft purchase goes through whatever the balance.
        bool tutorialSoftAlwaysGoes;
        // While the tutorial runs, a hard purchase that cannot be paid still stores and saves.
        bool tutorialHardShortStores;
    };

    enum class Outcome {
        // Nothing more to do: touch is back or the shop has it.
        Stopped,
        // Nothing bought, yet the unchanged records are stored and saved.
        Unchanged,
        Bought,
        Finished,
    };

    // Charges the player for the entry by the money type and changes both records; touch is
    // given back unless the shop was asked for.
    Outcome purchase(VOShopRecord& vo, VOUser& user, const std::string& moneyType, const Rules& rules);

    bool tutorialRuns();
    // The shop pop-up; when nothing builds it, touch comes back at once so the game never stays
    // locked.
    void requestShop();
    void requestSave();
    // An implicit story of the player's action, with the game's link.
    void requestShare(const std::string& action, const std::string& object, std::string title,
                      std::string description, std::string pictureUrl);
    // The home screen on "screen", with no record.
    void requestHome(const std::string& transition);
    // A fresh copy of the current animal with its items taken again from the items model,
    // stored as the current animal.
    void refreshCurrentAnimal();

    static void track(int eid, int amount);
    static void playSound(const char* id);
};

} // namespace bramble
