#pragma once

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "controllers/events/EventUI.hpp"
#include "vantel/view/BasicView.hpp"
#include "vantel/view/ViewClass.hpp"
#include "views/mediators/PopupMediator.hpp"
#include "views/mediators/StageMediator.hpp"
#include "views/mediators/ViewMediator.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/Context.hpp"

#include "game/vantel/VantelFixture.hpp"

#include <memory>
#include <string>
#include <vector>

namespace screen_test {

// What the screens and mediators of a test did, in order: "ViewHome.show(none)",
// "MediatorHome.onRegister" and the like.
inline std::vector<std::string>& journal()
{
    static std::vector<std::string> lines;
    return lines;
}

// Whether the journal holds the line.
inline bool noted(const std::string& line)
{
    for (const std::string& each : journal())
        if (each == line)
            return true;
    return false;
}

struct Record : bramble::IDataBuilder {
    explicit Record(std::string text = "") : text(std::move(text)) {}
    std::string text;
};

// A screen that notes every call the stack makes on it. Each name is its own class, as the
// mediator map tells screens apart by class.
template <const char* Name> class TestView : public bramble::BasicView {
public:
    TestView() { setName(Name); }

    static bramble::ViewClass viewClass() { return bramble::ViewClass::of<TestView>(Name); }

    void registerView() override
    {
        BasicView::registerView();
        note("register");
    }
    void update(std::shared_ptr<bramble::IDataBuilder> record) override
    {
        auto typed = std::dynamic_pointer_cast<Record>(record);
        note("update(" + (typed ? typed->text : std::string("null")) + ")");
        BasicView::update(std::move(record));
    }
    void show(const std::string& transition = "none") override { note("show(" + transition + ")"); }
    void hide(const std::string& transition = "none") override { note("hide(" + transition + ")"); }
    void remove() override
    {
        note(destroyed() ? "remove again" : "remove");
        BasicView::remove();
    }

private:
    static void note(const std::string& what) { journal().push_back(std::string(Name) + "." + what); }
};

// A mediator that notes its life and every screen request it hears.
template <class Base> class TestMediator : public Base {
public:
    void onRegister() override
    {
        Base::onRegister();
        journal().push_back(name() + ".onRegister");
    }
    void onRemove() override
    {
        journal().push_back(name() + ".onRemove");
        Base::onRemove();
    }
    void onViewShow(bramble::EventUI& event) override
    {
        journal().push_back(name() + " heard SHOW " + event.clazz().name());
    }

private:
    std::string name() const
    {
        auto* display = dynamic_cast<const platform::display::DisplayObject*>(Base::view().get());
        return "Mediator of " + std::string(display ? display->name() : "?");
    }
};

inline constexpr char kHome[] = "ViewHome";
inline constexpr char kMaps[] = "ViewMaps";
inline constexpr char kHeader[] = "ViewHeader";
inline constexpr char kSplash[] = "ViewSplash";
inline constexpr char kSettings[] = "ViewSettings";
inline constexpr char kCredits[] = "ViewCredits";
inline constexpr char kWarning[] = "ViewWarning";

using ViewHome = TestView<kHome>;
using ViewMaps = TestView<kMaps>;
using ViewHeader = TestView<kHeader>;
using ViewSplash = TestView<kSplash>;
using ViewSettings = TestView<kSettings>;
using ViewCredits = TestView<kCredits>;
using ViewWarning = TestView<kWarning>;

// The game's root object stands in as a plain sprite class of its own.
class TestRoot : public platform::display::Sprite {};

// A stage of 800 x 600 on the manual clock, a root sprite on it and a context over the root
// whose screen stack is attached, as the game's context does first.
class ScreenFixture : public vantel_test::VantelFixture {
protected:
    void SetUp() override
    {
        VantelFixture::SetUp();
        beforeStack();
        journal().clear();
        bramble::StageMediator::reset();
        stage = platform::display::Stage::create(800, 600, 0x336699);
        platform::display::Stage::setCurrent(stage.get());
        stage->attachToRuntime(runtime);
        root = std::make_shared<TestRoot>();
        stage->addChild(root);
        context = platform::mvc::Context::create<platform::mvc::Context>(root);
        context->mediatorMap().mapView<TestRoot, bramble::StageMediator>();
    }
    void TearDown() override
    {
        context.reset();
        root.reset();
        stage->detachFromRuntime();
        platform::display::Stage::setCurrent(nullptr);
        stage.reset();
        bramble::StageMediator::reset();
        journal().clear();
        VantelFixture::TearDown();
    }

    // What a test needs in place before the stack registers.
    virtual void beforeStack() {}

    template <class View, class Med = TestMediator<bramble::ViewMediator>> void mapScreen()
    {
        context->mediatorMap().mapView<View, Med, bramble::IView>();
    }

    std::shared_ptr<bramble::StageMediator> stack() const { return bramble::StageMediator::getInstance(); }

    void send(const char* type, const bramble::ViewClass& clazz, const std::string& layer,
              std::shared_ptr<bramble::IDataBuilder> record = std::make_shared<Record>(),
              const std::string& transition = "RightToLeft")
    {
        bramble::EventUI event(type, nullptr, clazz, std::move(record), layer, transition);
        context->dispatch(event);
    }
    void show(const bramble::ViewClass& clazz, const std::string& layer = "screen",
              std::shared_ptr<bramble::IDataBuilder> record = std::make_shared<Record>())
    {
        send(bramble::EventUI::SHOW, clazz, layer, std::move(record));
    }
    void hide(const bramble::ViewClass& clazz, const std::string& layer = "screen")
    {
        send(bramble::EventUI::HIDE, clazz, layer, nullptr, "CLOSE");
    }

    // The names of the children of a layer, bottom first; the dimmer shows as "dimmer".
    std::vector<std::string> childrenOf(const std::string& layer) const
    {
        std::vector<std::string> names;
        auto sprite = stack()->getLayer(layer);
        if (!sprite)
            return names;
        for (const auto& child : sprite->children())
            names.push_back(child.get() == stack()->protectPopup().get() ? "dimmer" : child->name());
        return names;
    }

    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<TestRoot> root;
    std::unique_ptr<platform::mvc::Context> context;
};

} // namespace screen_test
