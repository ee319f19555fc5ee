#pragma once

#include "platform/core/Value.hpp"

#include <memory>
#include <string>

namespace bramble {

// The contract every record follows: give its plain form, fill itself from one, and clone.
// The plain form is what goes into database rows and the cloud-save object.
class IVOBase {
public:
    virtual ~IVOBase() = default;

    // The plain form as JSON text.
    virtual std::string getJSON() const = 0;
    // The plain form: an object keyed by the stored field names.
    virtual platform::Value getObject() const = 0;
    // Fills the record from a plain form or a database row; absent or null keys change nothing.
    virtual void setObject(const platform::Value& value) = 0;
    // An independent copy.
    virtual std::shared_ptr<IVOBase> clone() const = 0;
};

} // namespace bramble
