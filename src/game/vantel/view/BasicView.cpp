/*
 * Gives screens their base behaviour: registering builds the named layout, removing destroys the
 * sprite, and an update keeps the latest record for subclasses. Showing and hiding only log here,
 * so movement and the signals that end it come from derived classes.
 */
#include "vantel/view/BasicView.hpp"

#include "controllers/commands/build/datas/IDataBuilder.hpp"
#include "fw/tools/log/Stringifier.hpp"
#include "fw/tools/loggers/Log.hpp"
#include "vantel/ui/uiBuilder/UIBuilder.hpp"

namespace bramble {

BasicView::BasicView(std::string layoutName, std::any data)
    : SpriteVantel(std::move(data)), _layoutName(std::move(layoutName))
{
}

void BasicView::registerView()
{
    if (DEBUG)
        Log::i("Info :: register", this);
    // An empty name and "none" both mean a screen without a layout, so nothing is built for them.
    if (!_layoutName.empty() && _layoutName != "none")
        buildLayout(_layoutName);
}

void BasicView::remove()
{
    if (DEBUG)
        Log::i("Info :: remove", this);
    destroy();
}

void BasicView::show(const std::string&)
{
    if (DEBUG)
        Log::i("Info :: show", this);
}

void BasicView::hide(const std::string&)
{
    if (DEBUG)
        Log::i("Info :: hide", this);
}

void BasicView::update(std::shared_ptr<IDataBuilder> record)
{
    if (DEBUG) {
        if (record)
            Log::i("Info : update / iDataBuilder ↓\n" + Stringifier::process(record), this);
        else
            Log::i("Info : update", this);
    }
    // Moved only after the log has read it; a null record replaces the previous one too.
    _dataBuilder = std::move(record);
}

// A layout that cannot be found or built is logged; the screen goes on without it.
void BasicView::buildLayout(const std::string& layoutName)
{
    UIBuilder::buildLayout(this, layoutName);
}

} // namespace bramble
