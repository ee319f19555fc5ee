/*
 * Measures a full game being saved after changes, saved again with nothing altered, and carried
 * through the cloud envelope and back. Each benchmark builds its own PlayedGame, which fills a new
 * database before the timed loop starts. That object sets the process-wide storage folder,
 * settings override and current stage, so two of them must not live at once.
 */
#include "support/GameState.hpp"

#include "fw/tools/loggers/Log.hpp"
#include "fw/tools/storage/sql/SQLStorage.hpp"
#include "models/ModelSave.hpp"
#include "platform/storage/Settings.hpp"
#include "platform/display/Stage.hpp"
#include "platform/storage/Folders.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A whole played game (every animal and item bought, 100 races played, 20 friends) in an
// encrypted database of its own folder.
struct PlayedGame {
    PlayedGame()
    {
        // mkdtemp writes the folder's final name over the six X's, so it needs a writable string
        // and not a temporary.
        std::string pattern = (fs::temp_directory_path() / "bramble-bench-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        // The folder and the setting are in place before the storage opens its database, and the
        // stage is current before the game is built.
        platform::storage::Folders::setStorageDir(folder);
        platform::storage::Settings::overrideForTest(bramble::SQLStorage::KEY_SETTING, "k3yTextForBench!");
        platform::display::Stage::setCurrent(nullptr);
        stage = platform::display::Stage::create(960, 640);
        platform::display::Stage::setCurrent(stage.get());
        testing_support::GameState::loadDataFiles(BRAMBLE_ASSETS_DIR);
        storage = std::make_shared<bramble::SQLStorage>();
        storage->openDB("DBBrambleSprint");
        game = std::make_unique<testing_support::GameState>(storage);
        game->save->buildDB();
        game->playEverything();
    }
    ~PlayedGame()
    {
        // The game was built on the storage, so it is released first; the folder is removed after
        // both. The error code overload keeps a failed removal from throwing out of the
        // destructor.
        game.reset();
        storage.reset();
        platform::display::Stage::setCurrent(nullptr);
        platform::storage::Settings::clearTestOverrides();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Every saved record differs from what the tables hold.
    void changeEverything(int round)
    {
        // The round makes the dates new each time: round 1 sets 1,600,000,001 and round 2 sets
        // 1,600,000,002.
        for (const auto& item : game->get<bramble::ModelAnimalsItems>()->animalsItems())
            item->setDateOfPurchase(1'600'000'000 + round);
        for (const auto& animal : game->get<bramble::ModelAnimals>()->animals())
            animal->setDateOfPurchase(1'600'000'000 + round);
        for (const auto& race : game->get<bramble::ModelRaces>()->races())
            race->setWin(race->win() + 1);
        // Friends with an empty fbuid keep their name.
        for (const auto& vo : game->get<bramble::ModelFriends>()->friends())
            if (!vo->fbuid().empty())
                vo->setFName("Friend " + std::to_string(round));
        // The user is changed on a clone and handed back through update, while the records above
        // are set in place.
        auto user = game->get<bramble::ModelUser>()->getClonedUser();
        user->setSoftMoney(round);
        game->get<bramble::ModelUser>()->update(user);
    }

    fs::path folder;
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<bramble::SQLStorage> storage;
    std::unique_ptr<testing_support::GameState> game;
};

void BM_SaveFullGameChanged(benchmark::State& state)
{
    bramble::Log::reset();
    PlayedGame played;
    int round = 0;
    for (auto _ : state) {
        // Making the changes is not part of the figure; only the save after them is timed.
        state.PauseTiming();
        played.changeEverything(++round);
        state.ResumeTiming();
        played.game->save->saveDB(false);
    }
}
BENCHMARK(BM_SaveFullGameChanged)->Unit(benchmark::kMillisecond);

void BM_SaveFullGameUnchanged(benchmark::State& state)
{
    PlayedGame played;
    // Saves once untimed, so that the loop starts from a game already saved.
    played.game->save->saveDB(false);
    for (auto _ : state)
        played.game->save->saveDB(false);
}
BENCHMARK(BM_SaveFullGameUnchanged)->Unit(benchmark::kMillisecond);

// Encode and sign, then decode, verify and apply, as a cloud push and a pull on another device do.
void BM_CloudRoundTripFullGame(benchmark::State& state)
{
    PlayedGame played;
    played.game->save->saveDB(false);
    std::size_t bytes = 0;
    for (auto _ : state) {
        platform::Value envelope = played.game->save->getCloudData();
        // Counts the text under "save" alone, not the whole envelope; the counter shows the last
        // iteration's size.
        bytes = envelope.get("save").asString().size();
        benchmark::DoNotOptimize(played.game->save->setCloudData(envelope));
        // Saves what was just applied outside the timing, so the next round trip starts from a
        // saved game.
        state.PauseTiming();
        played.game->save->saveDB(false);
        state.ResumeTiming();
    }
    state.counters["envelope_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CloudRoundTripFullGame)->Unit(benchmark::kMillisecond);

} // namespace
