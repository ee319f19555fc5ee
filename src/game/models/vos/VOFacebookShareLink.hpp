#pragma once

#include "platform/core/Value.hpp"

#include <memory>
#include <optional>
#include <string>

namespace bramble {

// A link story: where it points, its texts and picture. Texts left unset are left out of its
// parameters.
class VOFacebookShareLink {
public:
    using Text = std::optional<std::string>;

    explicit VOFacebookShareLink(Text link = std::nullopt, Text name = std::nullopt,
                                 Text caption = std::nullopt, Text title = std::nullopt,
                                 Text description = std::nullopt, Text pictureUrl = std::nullopt,
                                 platform::Value clientState = nullptr, bool webDialog = false);
    virtual ~VOFacebookShareLink() = default;

    // A copy of the same class.
    virtual std::shared_ptr<VOFacebookShareLink> clone() const
    {
        return std::make_shared<VOFacebookShareLink>(*this);
    }

    // Each of the first seven fields that is set, under its own name; never webDialog.
    platform::Value parameters() const;

    const Text& link() const { return _link; }
    void setLink(Text link) { _link = std::move(link); }
    const Text& name() const { return _name; }
    void setName(Text name) { _name = std::move(name); }
    const Text& caption() const { return _caption; }
    void setCaption(Text caption) { _caption = std::move(caption); }
    const Text& title() const { return _title; }
    void setTitle(Text title) { _title = std::move(title); }
    const Text& description() const { return _description; }
    void setDescription(Text description) { _description = std::move(description); }
    // A picture file name such as "OG_Winarace.png".
    const Text& pictureUrl() const { return _pictureUrl; }
    void setPictureUrl(Text url) { _pictureUrl = std::move(url); }
    // Null when none.
    const platform::Value& clientState() const { return _clientState; }
    void setClientState(platform::Value state) { _clientState = std::move(state); }
    bool webDialog() const { return _webDialog; }
    void setWebDialog(bool webDialog) { _webDialog = webDialog; }

private:
    Text _link;
    Text _name;
    Text _caption;
    Text _title;
    Text _description;
    Text _pictureUrl;
    platform::Value _clientState;
    bool _webDialog;
};

} // namespace bramble
