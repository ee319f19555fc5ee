#pragma once

#include "controllers/commands/build/datas/DataBuilderRaceResult.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VORaceResult.hpp"
#include "models/vos/VOUser.hpp"
#include "models/vos/VOWorld.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "platform/core/Clock.hpp"
#include "platform/display/ConcreteTexture.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/text/MoCatalogue.hpp"
#include "platform/text/Translations.hpp"

#include "support/MoFile.hpp"
#include "support/models/Racers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Races decided to order for the result screen's tests, and the texts the screen shows.
namespace result_test {

using bramble::test::Skills;

// The agility target of every race here.
inline constexpr std::int32_t kDifficulty = 100;

// The draws a test scripts, then 0.99 for ever: shuffles that keep their order, no super combo.
class Draws : public platform::Random {
public:
    explicit Draws(std::vector<double> script = {}) : _script(std::move(script)) {}
    double next() override { return _next < _script.size() ? _script[_next++] : 0.99; }

private:
    std::vector<double> _script;
    std::size_t _next = 0;
};

// Combo indexes of VORaceResult::COMBOS_LABELS.
enum Combo { None = 0, Attack = 1, Speed = 2, Defense = 3 };

struct Match {
    Skills user;
    Skills opponent;
    Combo userCombo = None;
    Combo opponentCombo = None;
    std::vector<std::int32_t> sponsorPoints = {};
};

// Rounds of 100 against 50 on agility and speed, even on attack and defense: 400 to 300.
inline constexpr Skills kStrong{100, 100, 100, 100};
inline constexpr Skills kWeak{100, 50, 80, 100};

// The race decided with the combos falling where the match says.
inline std::shared_ptr<bramble::VORaceResult> decide(const Match& match)
{
    bramble::VOPlayer::Sponsors sponsors;
    for (std::size_t n = 0; n < match.sponsorPoints.size(); ++n)
        sponsors.push_back(bramble::test::sponsor(static_cast<std::int32_t>(n + 1), match.sponsorPoints[n]));
    // The sponsor shuffles (kept in order), then the two combo draws.
    std::vector<double> script(sponsors.empty() ? 7 : sponsors.size() - 1 + 7, 0.99);
    script.push_back(static_cast<int>(match.userCombo) / 5.0 + 0.01);
    script.push_back(static_cast<int>(match.opponentCombo) / 5.0 + 0.01);
    Draws draws(script);
    platform::installRandom(&draws);
    auto result = std::make_shared<bramble::VORaceResult>(
        bramble::test::userRacer(bramble::test::exactAnimal(match.user), std::move(sponsors)),
        bramble::test::userRacer(bramble::test::exactAnimal(match.opponent)), kDifficulty);
    platform::installRandom(nullptr);
    return result;
}

struct Rewards {
    std::int32_t softWinner = 120, hardWinner = 3, xpWinner = 40;
    std::int32_t softLoser = 10, hardLoser = 0, xpLoser = 5;
};

inline std::shared_ptr<bramble::VORace> race(const std::string& type = "ranked", Rewards rewards = {},
                                             std::int32_t id = 7, const std::string& difficulty = "bronze")
{
    auto vo = std::make_shared<bramble::VORace>();
    vo->setId(id);
    vo->setType(type);
    vo->setDifficultyType(difficulty);
    vo->setRewardSoftWinner(rewards.softWinner);
    vo->setRewardHardWinner(rewards.hardWinner);
    vo->setRewardXPWinner(rewards.xpWinner);
    vo->setRewardSoftLoser(rewards.softLoser);
    vo->setRewardHardLoser(rewards.hardLoser);
    vo->setRewardXPLoser(rewards.xpLoser);
    return vo;
}

inline std::shared_ptr<bramble::DataBuilderRaceResult>
record(std::shared_ptr<bramble::VORaceResult> result, std::shared_ptr<bramble::VORace> finished = race(),
       std::shared_ptr<bramble::VOWorld> world = std::make_shared<bramble::VOWorld>())
{
    auto data = std::make_shared<bramble::DataBuilderRaceResult>();
    data->race = std::move(finished);
    data->raceResult = std::move(result);
    data->world = std::move(world);
    data->user = std::make_shared<bramble::VOUser>();
    return data;
}

// The screen's and the share's texts, as a catalogue gives them.
inline void installTexts()
{
    platform::text::Translations::install(
        platform::text::MoCatalogue::parse(
            testing_support::moFile({{"RACERESULT_PTS", "%points pts"},
                                     {"RACERESULT_YOU", "You"},
                                     {"RACERESULT_OPPONENT", "Opponent"},
                                     {"RACERESULT_TOTALPOINTS", "Total points"},
                                     {"RACE_INFOS_REWARD", "Reward:"},
                                     {"OG_EXPLICIT_WIN_RACE_TITLE", "I won a race!"},
                                     {"OG_EXPLICIT_WIN_RACE_DESCRIPTION", "Can you beat it?"}}))
            .value());
}

// The pictures of the layout "raceResultScreen" at the sizes of the game's art.
struct Picture {
    const char* name;
    int width;
    int height;
};
inline const std::vector<Picture>& resultPictures()
{
    static const std::vector<Picture> pictures{
        {"resultBlocBack", 960, 880},   {"resultSurlignGreen", 912, 104},
        {"resultSurlignRed", 912, 104}, {"resultRoundAgility", 72, 72},
        {"resultRoundSpeed", 72, 72},   {"resultRoundAttack", 72, 72},
        {"resultRoundDefense", 72, 72}, {"resultSponsor", 72, 72},
        {"resultCombo", 96, 96},        {"iconSoft", 96, 96},
        {"iconHard", 96, 96},           {"iconXp", 100, 96},
    };
    return pictures;
}

// The screen's atlas as the build loads it: every picture of its layout, one row each.
inline void registerResultAtlas()
{
    std::string xml = "<TextureAtlas imagePath=\"result.png\">";
    int y = 0;
    int width = 1;
    for (const Picture& picture : resultPictures()) {
        xml += "<SubTexture name=\"" + std::string(picture.name) + "\" x=\"0\" y=\"" + std::to_string(y) +
               "\" width=\"" + std::to_string(picture.width) + "\" height=\"" +
               std::to_string(picture.height) + "\"/>";
        y += picture.height;
        width = std::max(width, picture.width);
    }
    xml += "</TextureAtlas>";
    auto texture = platform::display::Texture::fromColor(width, y, 0xFFFFFFFF);
    ASSERT_TRUE(texture.ok()) << texture.error();
    auto atlas = platform::display::TextureAtlas::fromXmlText(texture.value(), xml);
    ASSERT_TRUE(atlas.ok()) << atlas.error();
    bramble::GetVantelAssets::addTextureAtlas("raceResultScreen", atlas.value());
}

} // namespace result_test
