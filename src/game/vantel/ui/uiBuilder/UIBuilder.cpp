/*
 * Finds a layout by name and turns its tree of `item` elements into display objects. After the
 * arguments are checked, three factors are taken from the stage and the tree is walked depth
 * first. For each item, the builder shared by its type is loaded with the item, the assets and the
 * factors, asked for an object and then emptied. The object joins its container before its own
 * children are built. Trouble with one item is logged and skipped, while a bad argument or a
 * missing stage ends the build with a failed Status.
 */
#include "vantel/ui/uiBuilder/UIBuilder.hpp"

#include "fw/tools/loaders/managers/XMLManager.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/ui/uiBuilder/items/IUIItem.hpp"
#include "vantel/ui/uiBuilder/items/UIDisplayItems.hpp"
#include "vantel/utils/GetVantelAssets.hpp"
#include "vantel/utils/ScaleFactor.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

#include <map>
#include <vector>

namespace bramble {

namespace display = platform::display;
using platform::xml::XmlNode;

namespace {

// Read once per build and handed down by reference, so that every level of a layout uses the same
// values.
struct Factors {
    double scaleFactor;
    int textureFactor;
    double fontScaleFactor;
};

// One builder per type for the whole run.
IUIItem* builderFor(const std::string& type)
{
    // Filled at the first use of a type. The map owns the builders and nothing erases them, so the
    // returned pointers stay valid. An unknown type is not stored and is asked for again next
    // time.
    static std::map<std::string, std::unique_ptr<IUIItem>, std::less<>> builders;
    if (auto found = builders.find(type); found != builders.end())
        return found->second.get();
    UIDisplayItems::Factory factory = UIDisplayItems::getItemClass(type);
    if (!factory)
        return nullptr;
    return builders.emplace(type, factory()).first->second.get();
}

// Builds the items into the container; the layout file's nesting is trusted no further than
// this depth, so a runaway file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

void buildItems(display::DisplayObjectContainer& container, const XmlNode& parent,
                const std::shared_ptr<display::AssetManager>& assets, const Factors& factors, int depth)
{
    // The layout's direct items come in at depth 0, so items at depth 64 are still built and the
    // call for 65 turns back. What was built above stays.
    if (depth > kMaxDepth) {
        Log::w("UIBuilder :: build -> the items under \"" + parent.attribute("name") +
               "\" are nested deeper than " + std::to_string(kMaxDepth) + " levels and are not built");
        return;
    }
    for (const XmlNode& item : parent.children("item")) {
        const std::string type = item.attribute("type");
        IUIItem* builder = builderFor(type);
        if (!builder) {
            Log::w("UIBuilder :: build -> unknown item type \"" + type + "\" for \"" +
                   item.attribute("name") + "\": the item is not built");
            // The items nested in this one are skipped with it, as the recursion comes further
            // down.
            continue;
        }
        // Everything is set again for each item, because the shared builder still has the factors
        // of the last item it built, perhaps for another stage.
        builder->setItemXML(item);
        builder->setAssets(assets);
        builder->setScaleFactor(factors.scaleFactor);
        builder->setTextureFactor(factors.textureFactor);
        builder->setFontScaleFactor(factors.fontScaleFactor);
        std::shared_ptr<display::DisplayObject> object = builder->getItem();
        // The builder lives for the run: it must not keep a document or the assets alive.
        builder->setItemXML({});
        builder->setAssets(nullptr);
        if (!object)
            continue;
        container.addChild(object);
        // The builder is empty again by now, so a sprite inside a sprite can use the same one.
        // Children of an object that is not a Sprite are passed over.
        if (auto* sprite = dynamic_cast<display::Sprite*>(object.get()))
            buildItems(*sprite, item, assets, factors, depth + 1);
    }
}

// Logs the text and returns it as the failure, so each check in build can report and leave in one
// statement.
platform::Status failure(const std::string& text)
{
    Log::w(text);
    return platform::Status::failure(text);
}

} // namespace

platform::Status UIBuilder::build(display::DisplayObjectContainer* container, const XmlNode& layout,
                                  const std::shared_ptr<display::AssetManager>& assets)
{
    if (!container)
        return failure("UIBuilder :: build -> Le paramètre 'DisplayObjectContainer' ne peut être null.");
    if (layout.empty())
        return failure("UIBuilder :: build -> Le paramètre 'XML' ne peut être null.");
    if (!assets)
        return failure("UIBuilder :: build -> Le paramètre 'AssetManager' ne peut être null.");

    // A container that is not on a stage yet is sized by the current one.
    const display::Stage* stage = container->stage();
    if (!stage)
        stage = display::Stage::current();
    // Written as !(size > 0), so that a NaN would be refused along with zero and negative sizes.
    if (!stage || !(stage->stageWidth() > 0) || !(stage->stageHeight() > 0))
        return failure("UIBuilder :: build -> no GPU stage to size the layout \"" + layout.attribute("name") +
                       "\" by: nothing is built");

    const Factors factors{ScaleFactor::findScaleFactor(stage), ScaleFactor::findTextureFactor(stage),
                          ScaleFactor::findFontScaleFactor(stage)};
    buildItems(*container, layout, assets, factors, 0);
    // Success means that the walk was made; skipped items show only in the log.
    return {};
}

platform::Result<XmlNode> UIBuilder::findLayout(const std::string& layoutName)
{
    const auto document = XMLManager::CONFIGS.find(CONFIG_ID);
    if (document == XMLManager::CONFIGS.end() || document->second.empty())
        return platform::Result<XmlNode>::failure("UIBuilder :: the layouts document \"" +
                                                  std::string(CONFIG_ID) + "\" is not loaded: no layout \"" +
                                                  layoutName + "\"");
    // All matches are collected, not just the first, so that the warning can give their number.
    std::vector<XmlNode> found;
    for (const XmlNode& layout : document->second.root().children("uiBuilder"))
        if (layout.attribute("name") == layoutName)
            found.push_back(layout);
    if (found.empty())
        return platform::Result<XmlNode>::failure("UIBuilder :: no layout \"" + layoutName + "\" in \"" +
                                                  std::string(CONFIG_ID) + "\"");
    if (found.size() > 1)
        Log::w("UIBuilder :: " + std::to_string(found.size()) + " layouts are named \"" + layoutName +
               "\": the first is built");
    return found.front();
}

platform::Status UIBuilder::buildLayout(display::DisplayObjectContainer* container,
                                        const std::string& layoutName)
{
    auto layout = findLayout(layoutName);
    // findLayout returns its failures without logging them, so that is done here; build logs its
    // own.
    if (!layout)
        return failure(layout.error());
    return build(container, layout.value(), GetVantelAssets::assetManager());
}

} // namespace bramble
