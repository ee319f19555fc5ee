#pragma once

#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/core/Value.hpp"
#include "platform/net/UrlLoader.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace bramble {

// Downloads one packed file and opens it: unpacked with the named algorithm, unscrambled when
// secure, read as one object of entries.
//
// A loader keeps itself alive while its download is pending, so its owner may drop it at any
// time; dispose() stops the download, after which nothing is reported.
class BinLoader : public std::enable_shared_from_this<BinLoader> {
    struct Key {};

public:
    using CallBack = std::function<void(const std::string& id)>;
    using OnError = std::function<void(const std::string& id, const std::string& message)>;
    using Object = std::shared_ptr<const PackedFile>;

    static std::shared_ptr<BinLoader> create();
    explicit BinLoader(Key) {}
    BinLoader(const BinLoader&) = delete;
    BinLoader& operator=(const BinLoader&) = delete;

    // Calls callBack(id) once the file has opened; only "lzma" unpacks. Every failure (the
    // download, a stream that does not unpack, bytes that are no object of entries, an XML entry
    // that does not parse) is logged and also reported to onError: reporting success alone
    // would leave a caller waiting for ever.
    void load(const std::string& url, const std::string& algorithme, CallBack callBack, const std::string& id,
              bool secure = false, OnError onError = nullptr);

    // Null until the file has opened.
    const Object& object() const { return _object; }

    // Stops the download if it is still running and forgets the id, the request, the
    // algorithm name and the callbacks; the opened object stays.
    void dispose();

private:
    enum class Failure { Io, Security, Decode };

    void completed(std::uint64_t request, platform::Bytes bytes);
    void failed(std::uint64_t request, Failure kind, const std::string& message);

    std::string _id;
    std::string _url;
    bool _secure = false;
    std::string _algorithme;
    CallBack _callBack;
    OnError _onError;
    platform::net::UrlLoader::Handle _request;
    // Changes with every load and dispose, so a late report of an earlier request is dropped.
    std::uint64_t _serial = 0;
    Object _object;
};

} // namespace bramble
