#pragma once

#include "consts/TexturesList.hpp"
#include "models/vos/VORace.hpp"
#include "models/vos/VORaceResult.hpp"
#include "models/vos/VOUser.hpp"
#include "models/vos/VOWorld.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
class Sprite;
class TextField;
} // namespace platform::display

namespace bramble {

// What a race came to: a block sliding up from the bottom with both sides' points per round, the
// user's sponsor points, the totals, and the reward and experience paid. Its controls are the
// footer's; the banner and the podium behind it are the background's and the animals layer's.
class ViewRaceResult : public BasicView {
public:
    static constexpr const char* NAME = "ViewRaceResult";
    static constexpr const char* LAYOUT = "raceResultScreen";
    static inline const std::vector<std::string> TEXTURES{std::string(TexturesList::SCREEN_RACE_RESULT)};

    static constexpr std::uint32_t COLOR_GREEN = 0x35A54F;
    static constexpr std::uint32_t COLOR_RED = 0xC92F06;
    static constexpr std::uint32_t COLOR_BLUE = 0x365BA3;

    static constexpr const char* BLOC = "sBloc";
    static constexpr const char* COMBO_PLAYER = "iComboPlayer";
    static constexpr const char* COMBO_OPPONENT = "iComboOpponent";
    static constexpr const char* GREEN_SURLIGN = "iGreenSurlign";
    static constexpr const char* RED_SURLIGN = "iRedSurlign";
    static constexpr const char* PLAYER_TITLE = "playerTitle";
    static constexpr const char* OPPONENT_TITLE = "opponentTitle";
    static constexpr const char* SCORE_PLAYER = "pointsScorePlayer";
    static constexpr const char* SCORE_OPPONENT = "pointsScoreOpponent";
    static constexpr const char* POINTS_SPONSOR = "pointsSponsor";
    static constexpr const char* TITLE_SCORE = "titleScore";
    static constexpr const char* TITLE_REWARD = "titleReward";
    static constexpr const char* TXT_REWARD = "txtReward";
    static constexpr const char* ICON_SOFT = "iSoft";
    static constexpr const char* ICON_HARD = "ihard";
    static constexpr const char* TXT_XP = "txtXp";

    static constexpr double COMBO_SCALE = 0.5;
    static constexpr double SHOW_DELAY = 1;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr double HIDDEN_DELAY = 1.01;
    // Design units between the block's bottom and the stage's.
    static constexpr double BOTTOM_MARGIN = 60;
    static constexpr double MUSIC_VOLUME = 0.5;

    ViewRaceResult();
    ~ViewRaceResult() override;

    static ViewClass viewClass() { return ViewClass::of<ViewRaceResult>(NAME); }

    // "pointsRound" + round (0 to 3) + "Player" or "Opponent".
    static std::string roundTextName(int round, bool player);
    // "RACERESULT_PTS" translated, its "%points" replaced by the number.
    static std::string pointsText(std::int64_t points);

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    const std::shared_ptr<VORace>& race() const { return _race; }
    const std::shared_ptr<VORaceResult>& raceResult() const { return _raceResult; }
    void setRaceResult(std::shared_ptr<VORaceResult> raceResult) { _raceResult = std::move(raceResult); }
    const std::shared_ptr<VOUser>& user() const { return _user; }
    const std::shared_ptr<VOWorld>& world() const { return _world; }

    // The block and its parts by their layout names; null when the layout lacks them.
    const std::shared_ptr<platform::display::Sprite>& bloc() const { return _bloc; }
    std::shared_ptr<platform::display::TextField> text(const std::string& name) const;
    std::shared_ptr<platform::display::DisplayObject> part(const std::string& name) const;

    std::string_view packageName() const override { return "views.components"; }

private:
    void fill();
    void setText(const std::string& name, const std::string& value, std::uint32_t color);
    void setText(const std::string& name, const std::string& value);
    void setVisible(const std::string& name, bool visible);
    void placeCombo(const std::string& icon, const std::string& roundText);
    // The block's top when it rests above the bottom of the stage.
    double restingY() const;
    void startMenuMusic();

    std::shared_ptr<VORace> _race;
    std::shared_ptr<VORaceResult> _raceResult;
    std::shared_ptr<VOWorld> _world;
    std::shared_ptr<VOUser> _user;
    std::shared_ptr<platform::display::Sprite> _bloc;
    std::map<std::string, std::shared_ptr<platform::display::DisplayObject>> _parts;
    // Until the screen starts to leave, the end of the jingle brings the menu music back.
    bool _leaving = false;
    bool _removed = false;
};

} // namespace bramble
