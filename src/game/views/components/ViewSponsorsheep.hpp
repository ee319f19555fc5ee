#pragma once

#include "models/vos/VOSponsor.hpp"
#include "utils/tween/DelaySlot.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/IFocusView.hpp"
#include "platform/core/ListenerHandle.hpp"
#include "platform/display/Point.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class QuadBatch;
class Sprite;
} // namespace platform::display

namespace bramble {

class EventSponsor;
class UIFakeFooter;
class UIPanelActiveSponsor;
class UIPanelSponsorInfos;
class UISponsorBox;

// The sponsors: a strip of boxes along the bottom with every sponsor's picture, the selected one
// standing large in the middle, its information on the left and, while it is locked, the
// activation panel on the right. It changes nothing itself: asking to unlock is a signal.
class ViewSponsorsheep : public BasicView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewSponsorsheep";
    static constexpr const char* UNLOCK_SPONSOR = "ViewSponsorsheep.unlockSponsor";
    static constexpr std::array<const char*, 4> TEXTURES{"sponsorsheepScreen", "sponsorPreview_world0",
                                                         "sponsorPreview_world1", "sponsorPreview_world2"};
    static constexpr const char* BOX_TEXTURE = "closeSponsorBox";
    static constexpr const char* SELECT_TEXTURE = "boxSelect";

    static constexpr double HIDDEN_DELAY = 1.01;
    static constexpr double SLIDE_SECONDS = 0.5;
    // Design units.
    static constexpr double SPACING = 50;
    static constexpr double ROW_Y = 40;
    static constexpr double BOX_Y = 836;
    static constexpr double STRIP_START_RISE = 5;
    static constexpr double STRIP_MARGIN = 10;

    ViewSponsorsheep();
    ~ViewSponsorsheep() override;

    static ViewClass viewClass() { return ViewClass::of<ViewSponsorsheep>(NAME); }
    // The atlas of the large pictures of that world's sponsors.
    static std::string previewAtlas(int world);
    // "sponsorPicture" + world + "_" + skin.
    static std::string pictureName(const VOSponsor& sponsor);

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    void onSponsorUnlocked(EventSponsor& event);
    // "active" the activation panel's blue button, "active_disabled" its grey one.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    // Plays "sndPress" and shows that sponsor; out of range does nothing.
    void selectSponsor(int index);
    // The box at that x along the boxes, or -1 when there is none.
    int boxIndexAt(double stripX) const;
    // The centre of box i in the strip's coordinates.
    double boxCentre(int index) const;
    double stripYHidden() const;
    double stripYShown() const;

    const std::shared_ptr<VOSponsor>& currentSponsor() const { return _currentSponsor; }
    const std::vector<std::shared_ptr<VOSponsor>>& sponsors() const { return _sponsors; }
    int racesWin() const { return _racesWin; }
    const std::shared_ptr<platform::display::Sprite>& strip() const { return _strip; }
    const std::shared_ptr<platform::display::QuadBatch>& boxes() const { return _boxes; }
    const std::shared_ptr<platform::display::Sprite>& pictures() const { return _pictures; }
    const std::shared_ptr<platform::display::QuadBatch>& selector() const { return _selector; }
    const platform::display::Point& boxSize() const { return _boxSize; }
    double spacing() const { return _spacing; }
    double stripWidth() const;
    UISponsorBox* sponsorBox() const { return _uiSponsorBox.get(); }
    UIPanelSponsorInfos* panelInfos() const { return _uiPanelInfos.get(); }
    UIPanelActiveSponsor* panelActive() const { return _uiPanelActive.get(); }
    UIFakeFooter* fakeFooter() const { return _uiFakeFooter.get(); }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    void buildStrip();
    void clearStrip();
    void onStripTouch(platform::Event& event);
    void onPanelClicked(platform::Event& event);
    void destroyWidgets();

    std::unique_ptr<UISponsorBox> _uiSponsorBox;
    std::unique_ptr<UIPanelSponsorInfos> _uiPanelInfos;
    std::unique_ptr<UIPanelActiveSponsor> _uiPanelActive;
    std::unique_ptr<UIFakeFooter> _uiFakeFooter;
    std::shared_ptr<platform::display::Sprite> _strip;
    std::shared_ptr<platform::display::QuadBatch> _boxes;
    std::shared_ptr<platform::display::Sprite> _pictures;
    std::shared_ptr<platform::display::QuadBatch> _selector;
    platform::display::Point _boxSize{0, 0};
    double _spacing = 0;
    double _stripHeight = 0;
    std::vector<std::shared_ptr<VOSponsor>> _sponsors;
    std::shared_ptr<VOSponsor> _currentSponsor;
    int _racesWin = 0;
    DelaySlot _delayed;
    platform::ListenerHandle _panelClicked;
    platform::ListenerHandle _stripTouch;
    bool _removed = false;
};

} // namespace bramble
