#pragma once

#include "platform/loading/LoaderItem.hpp"
#include "platform/xml/XmlDocument.hpp"

namespace platform::loading {

// Loads one XML document.
class XmlLoader : public LoaderItem {
public:
    using LoaderItem::LoaderItem;

    // The empty document until completed.
    const xml::XmlDocument& content() const { return _content; }

protected:
    Status parse(Bytes bytes) override;
    void dump() override { _content = {}; }

private:
    xml::XmlDocument _content;
};

} // namespace platform::loading
