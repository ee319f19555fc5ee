#pragma once

#include "platform/loading/LoaderItem.hpp"

namespace platform::loading {

// Loads one asset library. Libraries hold data only, never code: the content is the file's
// bytes, for the library reader of whoever asked.
class LibraryLoader : public LoaderItem {
public:
    using LoaderItem::LoaderItem;

    // Empty until completed.
    const Bytes& content() const { return _content; }

protected:
    Status parse(Bytes bytes) override;
    void dump() override { _content.clear(); }

private:
    Bytes _content;
};

} // namespace platform::loading
