#pragma once

#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bramble {

class SplashLayout;

// The start-up and reboot cover: the splash picture with "Loading" and waiting dots.
class ViewSplash : public BasicView {
public:
    static constexpr const char* NAME = "ViewSplash";
    static inline const std::vector<std::string> TEXTURES{};

    ViewSplash();
    ~ViewSplash() override;

    static ViewClass viewClass() { return ViewClass::of<ViewSplash>(NAME); }

    void registerView() override;

    // Null before register and once removed.
    const SplashLayout* layout() const { return _layout.get(); }

    std::string_view packageName() const override { return "views.components"; }

protected:
    void onPreDestroy() override;

private:
    std::unique_ptr<SplashLayout> _layout;
};

} // namespace bramble
