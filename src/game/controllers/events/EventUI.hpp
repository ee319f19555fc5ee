/*
 * Carries what is needed to put a screen on display: which class to build, what supplies its data,
 * the layer it goes on and the transition it uses. The type text tells the phase, either a build
 * request for a particular screen or a general notice such as SHOW or HIDE. The builder lives in
 * the data slot inherited from EventBasic, while the other three are members, so replacing the
 * data leaves them as they were. One macro list yields both the type constants and the table
 * behind types().
 */
#pragma once

#include "consts/LayersList.hpp"
#include "consts/NamedConst.hpp"
#include "consts/TransitionsList.hpp"
#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "orvix/events/EventBasic.hpp"
#include "vantel/view/ViewClass.hpp"

#include <array>
#include <memory>
#include <span>
#include <string>

// X(constant, type text)
#define BRAMBLE_EVENT_UI_TYPES(X)                                                                            \
    X(CMD_BUILD_SPLASH, "UIEvent.CMD_BUILD_SPLASH")                                                          \
    X(CMD_BUILD_INTRO, "UIEvent.CMD_BUILD_INTRO")                                                            \
    X(CMD_BUILD_WAITING, "UIEvent.CMD_BUILD_WAITING")                                                        \
    X(CMD_BUILD_FTU, "UIEvent.CMD_BUILD_FTU")                                                                \
    X(CMD_BUILD_HEADER, "UIEvent.CMD_BUILD_HEADER")                                                          \
    X(CMD_BUILD_FOOTER, "UIEvent.CMD_BUILD_FOOTER")                                                          \
    X(CMD_BUILD_BACKGROUND, "UIEvent.CMD_BUILD_BACKGROUND")                                                  \
    X(CMD_BUILD_SHEEP, "UIEvent.CMD_BUILD_SHEEP")                                                            \
    X(CMD_BUILD_HOME, "UIEvent.CMD_BUILD_HOME")                                                              \
    X(CMD_BUILD_GARAGE, "UIEvent.CMD_BUILD_GARAGE")                                                          \
    X(CMD_BUILD_CUSTO, "UIEvent.CMD_BUILD_CUSTO")                                                            \
    X(CMD_BUILD_SPONSORSHEEP, "UIEvent.CMD_BUILD_SPONSORSHEEP")                                              \
    X(CMD_BUILD_MAPS, "UIEvent.CMD_BUILD_MAPS")                                                              \
    X(CMD_BUILD_RACE, "UIEvent.CMD_BUILD_RACE")                                                              \
    X(CMD_BUILD_RACE_RESULT, "UIEvent.CMD_BUILD_RACE_RESULT")                                                \
    X(CMD_BUILD_TICKETS, "UIEvent.CMD_BUILD_TICKETS")                                                        \
    X(CMD_BUILD_TICKETS_PUB, "UIEvent.CMD_BUILD_TICKETS_PUB")                                                \
    X(CMD_BUILD_ASK_TICKETS, "UIEvent.CMD_BUILD_ASK_TICKETS")                                                \
    X(CMD_BUILD_SETTINGS, "UIEvent.CMD_BUILD_SETTINGS")                                                      \
    X(CMD_BUILD_CREDITS, "UIEvent.CMD_BUILD_CREDITS")                                                        \
    X(CMD_BUILD_INBOX, "UIEvent.CMD_BUILD_INBOX")                                                            \
    X(CMD_BUILD_UNLOCK_SPONSOR, "UIEvent.CMD_BUILD_UNLOCK_SPONSOR")                                          \
    X(CMD_BUILD_CONFIRM_CUSTO, "UIEvent.CMD_BUILD_CONFIRM_CUSTO")                                            \
    X(CMD_BUILD_LEVEL_UP, "UIEvent.CMD_BUILD_LEVEL_UP")                                                      \
    X(CMD_BUILD_START_DELIVERY, "UIEvent.CMD_BUILD_START_DELIVERY")                                          \
    X(CMD_BUILD_END_DELIVERY_ANIMAL, "UIEvent.CMD_BUILD_END_DELIVERY_ANIMAL")                                \
    X(CMD_BUILD_END_DELIVERY_ITEM, "UIEvent.CMD_BUILD_END_DELIVERY_ITEM")                                    \
    X(CMD_BUILD_PUSH_RATE, "UIEvent.CMD_BUILD_PUSH_RATE")                                                    \
    X(CMD_BUILD_PUSH_LIKE, "UIEvent.CMD_BUILD_PUSH_LIKE")                                                    \
    X(CMD_BUILD_PUSH_CONNECT, "UIEvent.CMD_BUILD_PUSH_CONNECT")                                              \
    X(CMD_BUILD_CONFLICT, "UIEvent.CMD_BUILD_CONFLICT")                                                      \
    X(CMD_BUILD_WARNING, "UIEvent.CMD_BUILD_WARNING")                                                        \
    X(SHOW, "UIEvent.SHOW")                                                                                  \
    X(HIDE, "UIEvent.HIDE")                                                                                  \
    X(UPDATE, "UIEvent.UPDATE")                                                                              \
    X(REBOOT, "UIEvent.REBOOT")

namespace bramble {

// The screen protocol's carrier: a request to build a screen, or the notice that one is to
// appear, go or refresh. The data builder is the event's data; the screen class, its layer and
// its transition travel beside it.
class EventUI : public EventBasic {
public:
    // The texts begin with "UIEvent", not with the class name, so use the constants instead of
    // composing a text. The part after the point decides how EventTypes::isRequest sorts an event:
    // "UIEvent.CMD_BUILD_HOME" is a request, while "UIEvent.SHOW" is a notification. A new build
    // type therefore needs "CMD_" right after the point.
    BRAMBLE_EVENT_UI_TYPES(BRAMBLE_NAMED_CONST)

    EventUI(std::string type, ObjectRef sender, ViewClass clazz,
            std::shared_ptr<IDataBuilder> dataBuilder = nullptr, std::string layer = LayersList::SCREEN,
            std::string transition = TransitionsList::RIGHT_TO_LEFT, bool bubbles = false,
            bool cancelable = false);

    // The screen class has no default in the constructor, unlike the builder, layer and
    // transition, so each sender has to name one. The reference is to this event's member: it
    // shows a later setClazz and ends with the event.
    const ViewClass& clazz() const { return _clazz; }
    void setClazz(ViewClass clazz) { _clazz = std::move(clazz); }

    // Null when no builder was given, which is the constructor's default, or when setData has put
    // something else in the slot. Callers have to allow for a screen event without a builder.
    std::shared_ptr<IDataBuilder> dataBuilder() const { return dataAs<IDataBuilder>(); }
    // The parameter is a pointer to the IDataBuilder base, so a pointer to a concrete builder is
    // converted before it is stored. Passing a concrete pointer straight to setData would skip
    // that conversion and store another pointer type. Clones made earlier keep the former builder.
    void setDataBuilder(std::shared_ptr<IDataBuilder> dataBuilder) { setData(std::move(dataBuilder)); }

    // LayersList::SCREEN unless the sender gave another layer. The text is stored as given, with
    // no check against LayersList.
    const std::string& layer() const { return _layer; }
    void setLayer(std::string layer) { _layer = std::move(layer); }

    // TransitionsList::RIGHT_TO_LEFT unless the sender gave another transition. It comes after the
    // layer in the constructor, so a sender who wants to change just the transition must pass the
    // layer too, or call setTransition.
    const std::string& transition() const { return _transition; }
    void setTransition(std::string transition) { _transition = std::move(transition); }

    // Returns an EventUI with the same four parts. A class derived from this one needs its own
    // override, or its clone would come back as a plain EventUI without the added members.
    std::shared_ptr<platform::Event> clone() const override;
    std::string_view packageName() const override { return "controllers.events"; }

    // Every type text of the class with its constant's name.
    static constexpr std::span<const NamedConst> types() { return _types; }

private:
    // Expanded from the same list as the constants, so the two cannot drift apart; static storage
    // keeps the span from types() valid for the whole run.
    static constexpr auto _types = std::to_array<NamedConst>({BRAMBLE_EVENT_UI_TYPES(BRAMBLE_NAMED_ROW)});

    ViewClass _clazz;
    std::string _layer;
    std::string _transition;
};

} // namespace bramble

#undef BRAMBLE_EVENT_UI_TYPES
