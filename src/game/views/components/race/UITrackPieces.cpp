/*
 * Prepares the scrolling pieces so that the track can place each by its left edge: the
 * constructors shift the layout's first child to x 0, and the two posts are then flattened.
 */
#include "views/components/race/UITrackPieces.hpp"

#include "vantel/convertXHD.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Sprite.hpp"

#include <utility>

namespace bramble {

namespace {

// The layout's first child, or null when the layout built nothing.
std::shared_ptr<platform::display::DisplayObject> firstChild(const BasicUI& piece)
{
    auto container = piece.contentAsContainer();
    if (!container || container->numChildren() == 0)
        return nullptr;
    return container->getChildAt(0);
}

// An empty layout is left alone, so the piece still works as an object with a position.
void leftEdgeAtOrigin(BasicUI& piece)
{
    if (auto child = firstChild(piece))
        child->setX(0);
}

// The posts never change: one batch each.
void bake(BasicUI& piece)
{
    if (auto sprite = piece.contentAsSprite())
        sprite->flatten();
}

} // namespace

UIStartPoint::UIStartPoint(std::shared_ptr<platform::display::DisplayObject> content, std::string layout)
    : BasicUI(std::move(content), std::move(layout))
{
    // The child is moved before the bake, so the flattened picture already has it at x 0.
    leftEdgeAtOrigin(*this);
    bake(*this);
}

UIEndPoint::UIEndPoint(std::shared_ptr<platform::display::DisplayObject> content, std::string layout)
    : BasicUI(std::move(content), std::move(layout))
{
    leftEdgeAtOrigin(*this);
    bake(*this);
}

UIBlockAgility::UIBlockAgility(std::shared_ptr<platform::display::DisplayObject> content, std::string layout)
    : BasicUI(std::move(content), std::move(layout))
{
    leftEdgeAtOrigin(*this);
}

UIBlockSpeed::UIBlockSpeed(std::shared_ptr<platform::display::DisplayObject> content, std::string layout)
    : BasicUI(std::move(content), std::move(layout))
{
    // Not baked, since placeForPlayer2() may still move the child.
    leftEdgeAtOrigin(*this);
}

void UIBlockSpeed::placeForPlayer2()
{
    // Moves the child inside the piece, not the piece itself, so the x that the track scrolls and
    // compares is unaffected.
    if (auto child = firstChild(*this))
        child->setY(convertXHD(PLAYER2_Y));
}

} // namespace bramble
