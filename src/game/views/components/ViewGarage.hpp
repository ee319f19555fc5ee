#pragma once

#include "models/vos/VOAnimal.hpp"
#include "models/vos/VOAnimalItem.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/components/DelayedHidden.hpp"
#include "views/components/IFocusView.hpp"
#include "views/components/uis/StablePanels.hpp"
#include "platform/core/ListenerHandle.hpp"
#include "platform/display/Point.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Image;
class QuadBatch;
class Sprite;
} // namespace platform::display

namespace bramble {

class EventAnimal;
class EventAnimalItem;
class EventUser;
class UIButton;
class UIFakeFooter;
class UIPanelBuy;
class UIPanelInfos;

// The garage: the current animal's info and buy panels, and a strip of five boxes at the bottom
// that shows the items of one slot group. Touching an item previews it in both panels; locked
// items (above the player's level) cannot be chosen. It changes nothing itself: purchases,
// deliveries and equips are signals, and it redraws from the item notices.
class ViewGarage : public BasicView, public IFocusView {
public:
    static constexpr const char* NAME = "ViewGarage";
    static constexpr const char* BUY_ITEM = "ViewGarage.BUY_ITEM";
    static constexpr const char* DELIVERY_ITEM = "ViewGarage.DELIVERY_ITEM";
    static constexpr const char* EQUIP_ITEM = "ViewGarage.EQUIP_ITEM";
    static constexpr const char* UNEQUIP_ITEM = "ViewGarage.UNEQUIP_ITEM";
    static constexpr const char* TEXTURES = "garageScreen";
    static constexpr const char* BOX_TEXTURE = "boxItem";
    static constexpr const char* CLOSE_TEXTURE = "boxItemClose";
    static constexpr const char* SELECT_TEXTURE = "boxSelect";
    static constexpr const char* LOCK_FONT = "MrBubbleFont";

    static constexpr int BOXES = 5;
    static constexpr double HIDDEN_DELAY = 1.01;
    static constexpr double RAISE_SECONDS = 0.5;
    static constexpr double LOWER_SECONDS = 0.3;
    // Design units.
    static constexpr double SPACING = 40;
    static constexpr double ROW_Y = 40;
    static constexpr double LOCK_FONT_SIZE = 55;
    static constexpr double LOCK_ROTATION_DEGREES = -10;
    static constexpr double FOCUS_Y = 30;
    // Of the box's height and width.
    static constexpr double PICTURE_MAX_HEIGHT = 0.7;
    static constexpr double PICTURE_MAX_WIDTH = 0.8;
    // Of the lock cover's height.
    static constexpr double LOCK_TEXT_LIFT = 0.05;

    // The slot groups in drawing order.
    static constexpr std::array<const char*, 4> GROUPS{"head", "back", "foot", "body"};

    // Where the strip stands.
    enum class Strip { Hidden, Raised, Lowered };

    ViewGarage();
    ~ViewGarage() override;

    static ViewClass viewClass() { return ViewClass::of<ViewGarage>(NAME); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void remove() override;

    void showGroupItem(const std::string& group);
    void hideBoxes();

    void onUserUpdated(EventUser& event);
    void onAnimalUpdated(EventAnimal& event);
    void onAnimalItemEquipped(EventAnimalItem& event);
    void onAnimalItemUnequipped(EventAnimalItem& event);
    void onAnimalItemUpdated(EventAnimalItem& event);
    void onAnimalItemDelivered(EventAnimalItem& event);

    // "garage_item_0".."garage_item_4" a box button over that box of the raised strip;
    // "buySoft", "buyHard", "equip", "unequip" the buy panel's; none for any other id.
    std::shared_ptr<IFocusButton> getFocusButton(const std::string& buttonId) override;

    // The box a touch at that x of the row's own coordinates answers, or -1 past the fifth.
    int boxIndexAt(double rowX) const;
    // The centre of box k in the strip's coordinates.
    double boxCentre(int k) const;
    double stripYHidden() const;
    double stripYRaised() const;
    double stripYLowered() const;

    const std::shared_ptr<VOAnimal>& animal() const { return _animal; }
    const std::shared_ptr<VOAnimalItem>& currentItem() const { return _currentItem; }
    const std::string& currentGroup() const { return _currentGroupItem; }
    int level() const { return _level; }
    Strip stripState() const { return _strip; }
    const std::vector<std::shared_ptr<VOAnimalItem>>& items(const std::string& group) const;
    // The group's layers: pictures, lock covers, lock texts; null for another group.
    platform::display::Sprite* pictures(const std::string& group) const;
    platform::display::Sprite* locks(const std::string& group) const;
    platform::display::Sprite* lockTexts(const std::string& group) const;
    const std::shared_ptr<platform::display::Sprite>& strip() const { return _sBoxes; }
    const std::shared_ptr<platform::display::QuadBatch>& boxRow() const { return _qBoxes; }
    const std::shared_ptr<platform::display::QuadBatch>& selector() const { return _selector; }
    const platform::display::Point& boxSize() const { return _boxSize; }
    double spacing() const { return _spacing; }
    UIPanelBuy* panelBuy() const { return _panels ? _panels->buy() : nullptr; }
    UIPanelInfos* panelInfos() const { return _panels ? _panels->infos() : nullptr; }
    UIFakeFooter* fakeFooter() const { return _uiFakeFooter.get(); }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    struct Group {
        std::vector<std::shared_ptr<VOAnimalItem>> items;
        // Each a sprite of batches: one batch while the pictures share a texture.
        std::shared_ptr<platform::display::Sprite> pictures;
        std::shared_ptr<platform::display::Sprite> locks;
        std::shared_ptr<platform::display::Sprite> texts;
    };

    Group* group(const std::string& name);
    const Group* group(const std::string& name) const;
    void makeStrip();
    void rebuildItems();
    void clearGroups();
    void readItems();
    void drawItem(Group& group, const VOAnimalItem& item, int k);
    void showGroupLayers(const std::string& name);
    bool selectItem(int k);
    void onRowTouch(platform::Event& event);
    void onPanelClicked(platform::Event& event);
    void onPanelDelivery(platform::Event& event);
    void onItemNotice(EventAnimalItem& event);
    void onFocusBoxPressed(int k);
    void dropFocusBox();
    void stopStripTweens();
    void destroyWidgets();
    static double stageWidth();
    static double stageHeight();

    std::unique_ptr<StablePanels> _panels;
    std::unique_ptr<UIFakeFooter> _uiFakeFooter;
    std::shared_ptr<UIButton> _uiBtnFTUItem;
    int _ftuItemIndex = -1; // the box _uiBtnFTUItem lies over
    // A box button pressed: kept until the next one or the removal, as it is still answering.
    std::shared_ptr<UIButton> _retiredFTUItem;
    std::array<Group, 4> _groups;
    std::shared_ptr<platform::display::QuadBatch> _qBoxes;
    std::shared_ptr<platform::display::Sprite> _sBoxes;
    std::shared_ptr<platform::display::QuadBatch> _selector;
    platform::display::Point _boxSize{0, 0};
    double _lockWidth = 0;
    double _lockHeight = 0;
    double _stripHeight = 0;
    std::string _currentGroupItem;
    std::shared_ptr<VOAnimalItem> _currentItem;
    int _level = -1;
    std::shared_ptr<VOAnimal> _animal;
    double _spacing = 0;
    Strip _strip = Strip::Hidden;
    DelayedHidden _hiddenSignal;
    platform::ListenerHandle _rowTouch;
    platform::ListenerHandle _focusClick;
    bool _removed = false;
};

} // namespace bramble
