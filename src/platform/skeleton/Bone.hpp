#pragma once

#include "platform/display/Image.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/skeleton/BoneTransform.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::skeleton {

class Armature;
struct BoneData;
struct SlotData;

// A bone of an armature and the pictures of its slot. The game changes it on top of the
// animation: a tint multiplied with its picture, a scale of its own node (its children follow),
// its visibility, and the picture itself. Its world transform is in the space of the
// armature's display: the parent's world transform applied after its local one (rest, then the
// animation's offsets, then the scale set here).
//
// The armature places the bone's picture: the picture's pivot sits on the bone's origin, and
// its position, rotation and scale are the armature's to set.
class Bone {
    struct Key {
        explicit Key() = default;
    };

public:
    Bone(Key, Armature* armature, const BoneData& data, std::shared_ptr<Bone> parent);
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;

    const std::string& name() const { return _name; }
    std::shared_ptr<Bone> parent() const { return _parent.lock(); }
    double length() const { return _length; }
    const BoneTransform& rest() const { return _rest; }
    // The animation's offsets at the armature's last advance.
    const BoneTransform& animated() const { return _animated; }

    // The scale of the bone's own node, 1 by default. A value that is not finite is refused
    // with a warning.
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);

    // 0xRRGGBB multiplied with every picture the bone shows; 0xFFFFFF leaves them as drawn.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color);

    // Hides the bone's picture (not its children's).
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    bool hasSlot() const { return _node != nullptr; }
    const std::string& slotName() const { return _slotName; }
    // The picture the animation shows now; -1 for none.
    int displayIndex() const { return _displayIndex; }
    // The picture shown now (the bone's visibility aside); null when there is none.
    std::shared_ptr<display::Image> display() const;
    // Puts the image in the place of the picture shown now (of the picture shown at rest when the
    // animation shows none); the old one leaves the display and is disposed unless asked not to.
    // Null releases the picture. A bone without a slot gets one, drawn above the others.
    void setDisplay(std::shared_ptr<display::Image> image, bool disposeOld = true);

    const display::Matrix& worldMatrix() const;

    // Null once the armature is gone.
    Armature* armature() const { return _armature; }

private:
    friend class Armature;

    void attachSlot(const std::string& slotName, std::vector<std::shared_ptr<display::Image>> displays,
                    int restDisplay);
    void setDisplayIndex(int index);
    void showDisplay();
    // Places the slot's node and picture after the world transform.
    void place();
    void changed();

    Armature* _armature;
    std::string _name;
    std::weak_ptr<Bone> _parent;
    double _length;
    BoneTransform _rest;
    BoneTransform _animated;
    double _scaleX = 1;
    double _scaleY = 1;
    std::uint32_t _color = 0xFFFFFF;
    bool _visible = true;
    display::Matrix _world;

    std::string _slotName;
    std::shared_ptr<display::Sprite> _node;
    std::vector<std::shared_ptr<display::Image>> _displays;
    int _restDisplay = -1;
    int _displayIndex = -1;
    const display::Image* _shown = nullptr;
};

} // namespace platform::skeleton
