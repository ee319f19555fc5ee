#pragma once

#include "controllers/commands/startUp/CmdFillModels.hpp"
#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/storage/sql/ISQLStorage.hpp"
#include "models/ModelAnimals.hpp"
#include "models/ModelAnimalsItems.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelFriends.hpp"
#include "models/ModelLevels.hpp"
#include "models/ModelPlayers.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelSave.hpp"
#include "models/ModelSponsors.hpp"
#include "models/ModelTransactions.hpp"
#include "models/ModelUser.hpp"
#include "models/ModelWorlds.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Json.hpp"
#include "platform/mvc/Injector.hpp"
#include "platform/xml/XmlDocument.hpp"
#include "support/FinishedTutorial.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// Every model of the game as one run holds them: single instances on one injector over the
// given storage, filled from the game's data files by the start-up step that fills them.
class GameState {
public:
    // Registers the data files of assets/xml as the start-up would have loaded them.
    static void loadDataFiles(const std::filesystem::path& assets)
    {
        for (const char* id : {"levels", "sponsors", "players", "races", "worlds", "ftu", "config"})
            bramble::XMLManager::CONFIGS[id] = read(assets / "xml" / (std::string(id) + ".xml"));
        for (const char* id : {"lamb", "sheep"})
            bramble::XMLManager::CONFIGS[id] = read(assets / "xml" / "animals" / (std::string(id) + ".xml"));
        bramble::XMLManager::FW_CONFIG = bramble::XMLManager::CONFIGS["config"];
    }

    // Every model as a single instance, made on first use and left unfilled; the injector maps
    // the bus and the storage already.
    static void mapModels(platform::mvc::Injector& injector)
    {
        injector.mapSingleton<bramble::ModelLevels>();
        injector.mapSingleton<bramble::ModelUser>();
        injector.mapSingleton<bramble::ModelAnimalsItems>();
        injector.mapSingleton<bramble::ModelAnimals>();
        injector.mapSingleton<bramble::ModelFriends>();
        injector.mapSingleton<bramble::ModelSponsors>();
        injector.mapSingleton<bramble::ModelRaces>();
        injector.mapSingleton<bramble::ModelPlayers>();
        injector.mapSingleton<bramble::ModelWorlds>();
        injector.mapSingleton<bramble::ModelTransactions>();
        injector.mapSingleton<bramble::ModelFTU>();
        injector.mapSingleton<bramble::ModelSave>();
    }

    explicit GameState(std::shared_ptr<bramble::ISQLStorage> storage)
    {
        bus = std::make_shared<platform::EventDispatcher>();
        injector = std::make_shared<platform::mvc::Injector>();
        injector->mapValue<platform::EventDispatcher>(bus);
        injector->mapValue<bramble::ISQLStorage>(std::move(storage));
        mapModels(*injector);
        auto fill = std::make_shared<bramble::CmdFillModels>();
        fill->setContext(bus, injector);
        fill->execute();
        save = injector->getInstance<bramble::ModelSave>();
    }

    template <class T> std::shared_ptr<T> get() { return injector->getInstance<T>(); }

    // A long-played game: every animal and item bought, races
    // played `plays` times in all, friends with worlds, the tutorial finished, a level reached.
    void playEverything(int plays = 100, int friends = 20)
    {
        auto items = get<bramble::ModelAnimalsItems>();
        for (const auto& item : items->animalsItems()) {
            item->setPurchased(true);
            item->setDateOfPurchase(1'600'000'000);
        }
        for (const auto& animal : get<bramble::ModelAnimals>()->animals()) {
            animal->setPurchased(true);
            animal->setDateOfPurchase(1'600'000'000);
        }
        const auto& races = get<bramble::ModelRaces>()->races();
        for (int i = 0; i < plays && !races.empty(); ++i) {
            const auto& race = races[static_cast<std::size_t>(i) % races.size()];
            switch (i % 3) {
            case 0:
                race->setWin(race->win() + 1);
                break;
            case 1:
                race->setLose(race->lose() + 1);
                break;
            default:
                race->setDraw(race->draw() + 1);
                break;
            }
        }
        knowFriends(friends);
        for (const auto& vo : get<bramble::ModelFriends>()->friends())
            if (!vo->fbuid().empty())
                vo->setWorlds({0, static_cast<std::int32_t>(vo->fbuid().size() % 3)});
        finishTutorial(*injector);
        auto user = get<bramble::ModelUser>()->getClonedUser();
        user->setXp(25'000);
        user->setSoftMoney(12'345);
        user->setHardMoney(678);
        get<bramble::ModelUser>()->update(user);
    }

    // The friends a social login brings into a run, besides the farmer.
    void knowFriends(int friends)
    {
        bramble::ModelFriends::FriendList list = get<bramble::ModelFriends>()->friends();
        for (int i = 0; i < friends; ++i) {
            auto vo = std::make_shared<bramble::VOFriend>();
            vo->setFbuid("1000" + std::to_string(i));
            vo->setAid("aid" + std::to_string(i));
            vo->setFName("Friend " + std::to_string(i));
            vo->setLName("O'Meadow");
            list.push_back(vo);
        }
        get<bramble::ModelFriends>()->setFriends(list);
    }

    // The first difference between two cloud-save objects' tables, or "" when they hold the same
    // rows. Rows are compared as sets: a list's order follows how its model's snapshot was
    // filled (a save writes last entry first, a pull reads in key order) and carries nothing.
    static std::string differenceBetween(const platform::Value& actual, const platform::Value& expected,
                                         const std::vector<std::string>& tables = kTables)
    {
        for (const std::string& table : tables) {
            std::vector<std::string> got, want;
            for (const auto& row : actual.get(table).items())
                got.push_back(platform::toJson(row));
            for (const auto& row : expected.get(table).items())
                want.push_back(platform::toJson(row));
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
            if (got.size() != want.size())
                return table + ": " + std::to_string(got.size()) + " rows, expected " +
                       std::to_string(want.size());
            for (std::size_t i = 0; i < got.size(); ++i)
                if (got[i] != want[i])
                    return table + ": " + got[i] + " where " + want[i] + " was expected";
        }
        return "";
    }

    static inline const std::vector<std::string> kTables = {
        "users", "animalsItems", "animals", "friends", "sponsors", "races", "transactions", "ftu"};

    std::shared_ptr<platform::EventDispatcher> bus;
    std::shared_ptr<platform::mvc::Injector> injector;
    std::shared_ptr<bramble::ModelSave> save;

private:
    static platform::xml::XmlDocument read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto document = platform::xml::XmlDocument::parse(text.str());
        return document.ok() ? document.value() : platform::xml::XmlDocument{};
    }
};

} // namespace testing_support
