#pragma once

#include "vantel/display/SpriteVantel.hpp"
#include "vantel/view/IView.hpp"

#include <any>
#include <memory>
#include <string>

namespace bramble {

// The base screen: a sprite that builds its named layout when registered. Each screen class
// passes its own layout name, since the screen stack creates screens with no argument.
class BasicView : public SpriteVantel, public IView {
public:
    // Dispatched when a screen's exit is over.
    static constexpr const char* HIDDEN = "BasicView.HIDDEN";
    // Each screen operation logs a line naming itself.
    static inline bool DEBUG = false;

    using IView::SignalId;
    using IView::SignalListener;

    explicit BasicView(std::string layoutName = "none", std::any data = {});

    const std::string& layoutName() const { return _layoutName; }

    // Builds the layout unless its name is "" or "none"; screens call it first, then make
    // their widgets.
    void registerView() override;
    void remove() override;
    void show(const std::string& transition = "none") override;
    void hide(const std::string& transition = "none") override;
    void update(std::shared_ptr<IDataBuilder> record) override;

    SignalId addSignal(SignalListener listener) override
    {
        return SpriteVantel::addSignal(std::move(listener));
    }
    SignalId removeSignal(SignalId listener) override { return SpriteVantel::removeSignal(listener); }
    platform::ListenerHandle listenSignal(SignalListener listener) override
    {
        return SpriteVantel::listenSignal(std::move(listener));
    }
    void dispatchSignal(const std::string& type, const std::any& data = {}) override
    {
        SpriteVantel::dispatchSignal(type, data);
    }

    std::string_view packageName() const override { return "vantel.view"; }

protected:
    // Where the layout of that name is built into the screen; the layout builder plugs in here.
    virtual void buildLayout(const std::string& layoutName);

    std::shared_ptr<IDataBuilder> _dataBuilder;

private:
    std::string _layoutName;
};

} // namespace bramble
