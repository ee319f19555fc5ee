#pragma once

#include "config/ConfigApplication.hpp"
#include "models/ModelFTU.hpp"
#include "models/ModelMarketing.hpp"
#include "models/ModelRaces.hpp"
#include "models/ModelUser.hpp"
#include "models/vos/VOUser.hpp"
#include "utils/storage/LocalStorage.hpp"

#include "game/controllers/commands/GameCommandsFixture.hpp"
#include "game/managers/pub/ScriptedAdNetworks.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble::test {

// The game's models on one bus with the real marketing rules, a phone with both ad networks
// scripted, the local key-value store open in the test's storage folder, and the player past the
// tutorial.
class PubFixture : public GameCommandsFixture {
protected:
    void SetUp() override
    {
        GameCommandsFixture::SetUp();
        ads.use(testing_support::DeviceCase::IPhone);
        LocalStorage::resetForTest();
        LocalStorage::getInstance().initialize(ConfigApplication::COOKIE_NAME);
        state->injector->mapSingleton<ModelMarketing>();
        marketing = state->get<ModelMarketing>();
        user = state->get<ModelUser>();
        races = state->get<ModelRaces>();
        setUser([](VOUser& vo) { vo.setFtu(1); });
    }

    void TearDown() override
    {
        ConfigApplication::PLATFORM_WEB = false;
        LocalStorage::resetForTest();
        GameCommandsFixture::TearDown();
    }

    template <class F> void setUser(F change)
    {
        auto clone = user->getClonedUser();
        change(*clone);
        user->update(clone);
    }

    // The player at the first experience of that level.
    void reachLevel(int level)
    {
        for (int xp = 0; xp < 1'000'000; xp += 10) {
            setUser([xp](VOUser& vo) { vo.setXp(xp); });
            if (user->user()->level() && user->user()->level()->id() >= level)
                return;
        }
        FAIL() << "no level " << level;
    }

    // The n-th ranked race of the data files won once more.
    void winRanked(std::size_t n)
    {
        std::vector<std::shared_ptr<VORace>> ranked;
        for (const auto& race : races->races())
            if (race->type() == "ranked")
                ranked.push_back(race);
        ASSERT_LT(n, ranked.size());
        auto race = ranked[n]->cloneAsVORace();
        race->setWin(race->win() + 1);
        races->update(race);
    }

    // Races lost, all on the first race.
    void lose(int count)
    {
        auto race = races->races().front()->cloneAsVORace();
        race->setLose(race->lose() + count);
        races->update(race);
    }

    static platform::Value stored(const std::string& key) { return LocalStorage::getInstance().getData(key); }
    static void store(const std::string& key, const platform::Value& value)
    {
        LocalStorage::getInstance().addData(key, value);
    }

    std::vector<int> eids() const { return tracker->ids(); }

    testing_support::PhoneAds ads;
    std::shared_ptr<ModelMarketing> marketing;
    std::shared_ptr<ModelUser> user;
    std::shared_ptr<ModelRaces> races;
};

} // namespace bramble::test
