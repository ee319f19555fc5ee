#pragma once

#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"

#include <list>
#include <memory>
#include <string>

namespace platform::display {
class DelayedCall;
class Sprite;
} // namespace platform::display

namespace bramble {

class IDataBuilder;
class UIDecors;
class UIGrass;
class UIGround;
class UIScreenForeground;
class UISky;

// The lowest layer: the sky, the top of a large wheel for a ground, and each main screen's grass,
// decor and foreground standing on the wheel. A new screen rolls its scenery in as the old one
// rolls out; the map and the race draw their own, so the ground goes for them.
class ViewBackground : public BasicView {
public:
    static constexpr const char* NAME = "ViewBackground";
    static constexpr const char* TEXTURES = "background";
    static constexpr double ROLL_ANGLE = 3.14159265358979323846 / 3;
    // The leaving pieces go once their roll is over.
    static constexpr double LEAVE_SECONDS = 1;

    ViewBackground();
    ~ViewBackground() override;

    static ViewClass viewClass() { return ViewClass::of<ViewBackground>(NAME); }

    void registerView() override;
    void remove() override;

    void drawScreen(const std::string& screen, const std::string& transition,
                    const std::shared_ptr<IDataBuilder>& record = nullptr, bool showGround = true);
    void hideGround();
    void showGround();
    void updateAnimalName(const std::string& name);

    UISky* sky() const { return _sky.get(); }
    UIGround* ground() const { return _ground.get(); }
    UIGrass* grass() const { return _grass.get(); }
    UIDecors* decor() const { return _decor.get(); }
    UIScreenForeground* foreground() const { return _foreground.get(); }
    const std::shared_ptr<platform::display::Sprite>& decorHolder() const { return _decorHolder; }
    const std::shared_ptr<platform::display::Sprite>& foregroundHolder() const { return _foregroundHolder; }
    std::size_t leavingSets() const { return _leaving.size(); }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    struct Leaving {
        std::unique_ptr<UIGrass> grass;
        std::unique_ptr<UIDecors> decor;
        std::unique_ptr<UIScreenForeground> foreground;
        std::shared_ptr<platform::display::DelayedCall> removal;
    };

    void destroyLeaving(Leaving& set);
    void destroyCurrent();
    void destroyAll();

    std::unique_ptr<UISky> _sky;
    std::unique_ptr<UIGround> _ground;
    std::shared_ptr<platform::display::Sprite> _decorHolder;
    std::shared_ptr<platform::display::Sprite> _foregroundHolder;
    std::unique_ptr<UIGrass> _grass;
    std::unique_ptr<UIDecors> _decor;
    std::unique_ptr<UIScreenForeground> _foreground;
    std::list<Leaving> _leaving;
};

} // namespace bramble
