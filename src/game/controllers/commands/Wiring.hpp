#pragma once

#include "vantel/view/IView.hpp"
#include "vantel/view/ViewClass.hpp"

#include "platform/core/TypeName.hpp"
#include "platform/mvc/Context.hpp"

#include <functional>
#include <string>
#include <vector>

namespace bramble {

// The rows of the context's three maps. Each feature adds its own rows beside its commands;
// the context then maps them kind by kind (views, commands, single instances), the root's row
// first. A row's name is made from its types, so what the console lists is what is mapped.
class Wiring {
public:
    explicit Wiring(platform::mvc::Context& context) : _context(context) {}
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;

    // The context view's own mediator: made as soon as it is mapped, since the root is on the stage.
    template <class Root, class Med> void root()
    {
        _root = Row{"contextView -> " + platform::shortTypeName<Med>(),
                    [](platform::mvc::Context& c) { c.mediatorMap().mapView<Root, Med>(); }};
    }

    // A screen class and its mediator. The screen's viewClass() is also defined by its name, for
    // the requests made below the screens, which name the class alone.
    template <class View, class Med> void view()
    {
        _views.push_back(Row{platform::shortTypeName<View>() + " -> " + platform::shortTypeName<Med>(),
                             [](platform::mvc::Context& c) {
                                 c.mediatorMap().mapView<View, Med, IView>();
                                 ViewClass::define(View::viewClass());
                             }});
    }

    // A request type and the command made for each event of that type and class.
    template <class Cmd, class Ev> void command(std::string type)
    {
        addCommand<Cmd, Ev>(std::move(type), false);
    }
    // The same, removed after its first run.
    template <class Cmd, class Ev> void oneShot(std::string type)
    {
        addCommand<Cmd, Ev>(std::move(type), true);
    }

    // One instance for the whole run, made on the first request for the contract.
    template <class Contract, class Impl = Contract> void singleton()
    {
        _singletons.push_back(
            Row{platform::shortTypeName<Contract>() + " -> " + platform::shortTypeName<Impl>(),
                [](platform::mvc::Context& c) { c.injector().mapSingletonOf<Contract, Impl>(); }});
    }

    // Map what the features added, one kind at a time.
    void mapViews();
    void mapEvents();
    void mapSingletons();

    // What is mapped, by the classes' names: "View -> Mediator" (the root is "contextView"),
    // "type -> Command", "Contract -> Instance".
    const std::vector<std::string>& views() const { return _viewNames; }
    const std::vector<std::string>& commands() const { return _commandNames; }
    const std::vector<std::string>& singletons() const { return _singletonNames; }

private:
    struct Row {
        std::string name;
        std::function<void(platform::mvc::Context&)> map;
    };

    template <class Cmd, class Ev> void addCommand(std::string type, bool oneShot)
    {
        std::string name = type + " -> " + platform::shortTypeName<Cmd>();
        _commands.push_back(
            Row{std::move(name), [type = std::move(type), oneShot](platform::mvc::Context& c) {
                    c.commandMap().mapEvent<Cmd, Ev>(type, oneShot);
                }});
    }
    void map(std::vector<Row>& rows, std::vector<std::string>& names);

    platform::mvc::Context& _context;
    Row _root;
    std::vector<Row> _views;
    std::vector<Row> _commands;
    std::vector<Row> _singletons;
    std::vector<std::string> _viewNames;
    std::vector<std::string> _commandNames;
    std::vector<std::string> _singletonNames;
};

} // namespace bramble
