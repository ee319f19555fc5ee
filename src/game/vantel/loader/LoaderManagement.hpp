#pragma once

#include "fw/tools/system/AppStateListener.hpp"
#include "fw/tools/utils/SingleInstance.hpp"
#include "platform/core/EventListener.hpp"
#include "platform/loading/LoaderItem.hpp"
#include "platform/loading/LoaderStatus.hpp"
#include "platform/loading/LoaderVars.hpp"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace bramble {

// One loader item per address, shared by everyone who asks for that address, and functions to
// call when an address's loader reaches a state (checked once per frame). A registered loader
// is never dropped.
class LoaderManagement : public SingleInstance<LoaderManagement> {
public:
    using Loader = std::shared_ptr<platform::loading::LoaderItem>;
    using Vars = platform::loading::LoaderVars;
    // A function with an identity, so that it can be removed again: keep the copy you added.
    using Callback = AppStateListener<>;

    // The states, as numbers: 0 ready, 1 loading, 2 completed, 3 paused, 4 failed, 5 disposed.
    static constexpr int READY = 0;
    static constexpr int LOADING = 1;
    static constexpr int COMPLETED = 2;
    static constexpr int PAUSED = 3;
    static constexpr int FAILED = 4;
    static constexpr int DISPOSED = 5;

    static inline bool debug = false;

    explicit LoaderManagement(Token token);
    ~LoaderManagement();

    // False for an empty address.
    bool isLoaderExist(const std::string& url) const;
    bool isLoaderStatus(const std::string& url, int status) const;
    bool isLoaderReady(const std::string& url) const { return isLoaderStatus(url, READY); }
    bool isLoaderLoading(const std::string& url) const { return isLoaderStatus(url, LOADING); }
    bool isLoaderCompleted(const std::string& url) const { return isLoaderStatus(url, COMPLETED); }
    bool isLoaderPaused(const std::string& url) const { return isLoaderStatus(url, PAUSED); }
    bool isLoaderFailed(const std::string& url) const { return isLoaderStatus(url, FAILED); }
    bool isLoaderDisposed(const std::string& url) const { return isLoaderStatus(url, DISPOSED); }

    // Null / none when nothing is registered.
    Loader getLoader(const std::string& url) const;
    std::optional<Vars> getLoaderVars(const std::string& url) const;

    // Registers the loader under its own address, with the settings. A null loader is a
    // programming error (std::invalid_argument with the game's text).
    void setLoader(const Loader& loader, std::optional<Vars> vars = std::nullopt);
    void setLoaderVars(const std::string& url, std::optional<Vars> vars);

    // The loader registered for the address (of whatever kind it is), made and registered
    // first when there is none: the settings then carry the address as their name. When one is
    // registered already, only its stored settings are replaced. Null for an empty address.
    Loader getLoaderXML(const std::string& url, std::optional<Vars> vars = std::nullopt);
    // A new sound loader does not play on its own.
    Loader getLoaderMP3(const std::string& url, std::optional<Vars> vars = std::nullopt);
    Loader getLoaderSWF(const std::string& url, std::optional<Vars> vars = std::nullopt);
    Loader getLoaderImage(const std::string& url, std::optional<Vars> vars = std::nullopt);

    // Calls fn when the address's loader is in the state: at once when it is now, else at the
    // first frame that finds it so, once. A function already waiting for that address and
    // state is not added again. A state outside 0 to 5 does nothing.
    void addC(const std::string& url, const Callback& fn, int status = COMPLETED);
    // Withdraws every occurrence of fn.
    void removeC(const std::string& url, const Callback& fn, int status = COMPLETED);
    void addReadyC(const std::string& url, const Callback& fn) { addC(url, fn, READY); }
    void addLoadingC(const std::string& url, const Callback& fn) { addC(url, fn, LOADING); }
    void addCompletedC(const std::string& url, const Callback& fn) { addC(url, fn, COMPLETED); }
    void addPausedC(const std::string& url, const Callback& fn) { addC(url, fn, PAUSED); }
    void addFailedC(const std::string& url, const Callback& fn) { addC(url, fn, FAILED); }
    void addDisposedC(const std::string& url, const Callback& fn) { addC(url, fn, DISPOSED); }
    void removeReadyC(const std::string& url, const Callback& fn) { removeC(url, fn, READY); }
    void removeLoadingC(const std::string& url, const Callback& fn) { removeC(url, fn, LOADING); }
    void removeCompletedC(const std::string& url, const Callback& fn) { removeC(url, fn, COMPLETED); }
    void removePausedC(const std::string& url, const Callback& fn) { removeC(url, fn, PAUSED); }
    void removeFailedC(const std::string& url, const Callback& fn) { removeC(url, fn, FAILED); }
    void removeDisposedC(const std::string& url, const Callback& fn) { removeC(url, fn, DISPOSED); }
    // Drops every waiting function.
    void releaseC();

    // How many functions wait, over every address and state.
    std::size_t waitingCount() const;
    bool isListening() const { return _listeningOn != nullptr; }

    // Drops every loader, setting and function, and sets debug back (tests).
    void reset();

private:
    using Lists = std::map<std::string, std::vector<Callback>>;

    template <class Kind> Loader factory(const std::string& url, std::optional<Vars> vars, bool sound);
    void addEnterFrame();
    void removeEnterFrame();
    void removeEnterFrameIfIdle();
    bool anyList() const;
    void onEnterFrame();

    std::map<std::string, Loader> _loaders;
    std::map<std::string, std::optional<Vars>> _vars;
    std::array<Lists, 6> _callbacks;
    platform::EventListener _enterFrame;
    platform::Runtime* _listeningOn = nullptr;
};

} // namespace bramble
