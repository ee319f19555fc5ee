#pragma once

#include "views/components/PopupView.hpp"

#include <string>
#include <vector>

namespace bramble {

// The like prompt: the frame with its title and close button only. Nothing asks for it yet.
class ViewPushLike : public PopupView {
public:
    static constexpr const char* NAME = "ViewPushLike";
    static constexpr const char* LAYOUT = "popupLike";
    static inline const std::vector<std::string> TEXTURES{"popupLike"};

    ViewPushLike();

    static ViewClass viewClass() { return ViewClass::of<ViewPushLike>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void remove() override;
};

} // namespace bramble
