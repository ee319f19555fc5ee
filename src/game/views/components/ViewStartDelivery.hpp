#pragma once

#include "platform/core/ListenerHandle.hpp"
#include "views/components/PopupView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Timer;
} // namespace platform

namespace bramble {

class IDataBuilder;
class IDeliverable;
class UIButton;

// Counts a delivery down second by second, with a skip button whose hard price falls with the
// time left. Closing it leaves the delivery running: its state lives in the record.
class ViewStartDelivery : public PopupView {
public:
    static constexpr const char* NAME = "ViewStartDelivery";
    static constexpr const char* LAYOUT = "popupStartDelivery";
    static inline const std::vector<std::string> TEXTURES{"popupStartDelivery"};
    static constexpr const char* BUY = "ViewStartDelivery.BUY";
    static constexpr double TICK_MS = 1000;

    ViewStartDelivery();
    ~ViewStartDelivery() override;

    static ViewClass viewClass() { return ViewClass::of<ViewStartDelivery>(NAME); }
    ViewClass popupClass() const override { return viewClass(); }

    void registerView() override;
    void update(std::shared_ptr<IDataBuilder> record) override;
    void show(const std::string& transition = "none") override;
    void close() override;
    void remove() override;

    const std::shared_ptr<IDeliverable>& vo() const { return _vo; }
    const std::shared_ptr<UIButton>& skipButton() const { return _btnSkip; }
    // The seconds shown, 0 once the countdown is over or when none runs.
    int shownTime() const;
    bool counting() const;

private:
    void setText(const std::string& name, const std::string& text);
    void refresh();
    void onSkip();
    void stopTimer();

    std::shared_ptr<IDeliverable> _vo;
    std::shared_ptr<UIButton> _btnSkip;
    std::unique_ptr<platform::Timer> _timer;
    platform::ListenerHandle _timerTick;
    platform::ListenerHandle _timerComplete;
    platform::ListenerHandle _skipClicked;
    // Nothing left to count: the pop-up leaves as soon as it is shown.
    bool _closeOnShow = false;
    bool _closing = false;
};

} // namespace bramble
