/*
 * Turns a group name and a bone name into a fresh image taken from a skeleton pack. A lookup finds
 * the group's row in one static table, builds that row's widget if it is still null, then reads
 * the picture the bone shows. The table owns the widgets until reset(), so a reference or pointer
 * handed out before that call dangles after it.
 */
#include "views/components/uis/animals/AssetsItems.hpp"

#include "vantel/display/SpriteVantel.hpp"
#include "platform/display/Image.hpp"

#include <array>

namespace bramble {

namespace {

struct Pack {
    const char* group;
    const char* atlas;
    std::unique_ptr<KestrixUI> widget;
};

std::array<Pack, 5>& packs()
{
    // The named accessors use fixed positions in this array, so its order must match theirs: index
    // 3 is the shoulder row that itemsShoulder() reads.
    static std::array<Pack, 5> all{{{AssetsItems::HEAD, "items_head", nullptr},
                                    {AssetsItems::BACK, "items_back", nullptr},
                                    {AssetsItems::FOOT, "items_foot", nullptr},
                                    {AssetsItems::SHOULDER, "items_shoulder", nullptr},
                                    {AssetsItems::BODY, "items_body", nullptr}}};
    return all;
}

KestrixUI& widget(Pack& pack)
{
    // Not played: the packs are picture sources only.
    if (!pack.widget)
        pack.widget = std::make_unique<KestrixUI>(std::make_shared<SpriteVantel>(), pack.atlas, std::string(),
                                                  nullptr, false);
    return *pack.widget;
}

} // namespace

KestrixUI& AssetsItems::itemsHead() { return widget(packs()[0]); }
KestrixUI& AssetsItems::itemsBack() { return widget(packs()[1]); }
KestrixUI& AssetsItems::itemsFoot() { return widget(packs()[2]); }
KestrixUI& AssetsItems::itemsShoulder() { return widget(packs()[3]); }
KestrixUI& AssetsItems::itemsBody() { return widget(packs()[4]); }

KestrixUI* AssetsItems::pack(const std::string& group)
{
    // Only the matching row gets its widget built; an unknown group builds nothing.
    for (Pack& pack : packs())
        if (group == pack.group)
            return &widget(pack);
    return nullptr;
}

bool AssetsItems::hasItem(const std::string& group, const std::string& boneName)
{
    KestrixUI* items = pack(group);
    return items && items->getBone(boneName) != nullptr;
}

std::shared_ptr<platform::display::Image> AssetsItems::getItemImage(const std::string& group,
                                                                     const std::string& boneName)
{
    KestrixUI* items = pack(group);
    auto bone = items ? items->getBone(boneName) : nullptr;
    auto source = bone ? bone->display() : nullptr;
    if (!source)
        return nullptr;
    // The texture is shared with the pack, which outlives every copy.
    auto image = std::make_shared<platform::display::Image>(source->texture());
    // The new image knows only the texture, so the placement the source has in the skeleton is
    // copied field by field.
    image->setPivotX(source->pivotX());
    image->setPivotY(source->pivotY());
    image->setX(source->x());
    image->setY(source->y());
    image->setScaleX(source->scaleX());
    image->setScaleY(source->scaleY());
    image->setRotation(source->rotation());
    return image;
}

void AssetsItems::reset()
{
    for (Pack& pack : packs())
        if (pack.widget) {
            // destroy() runs before the pointer is released, and the null left behind makes the
            // next request build the pack again.
            pack.widget->destroy();
            pack.widget.reset();
        }
}

} // namespace bramble
