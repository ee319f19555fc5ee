#pragma once

#include "fw/tools/log/IPackaged.hpp"
#include "fw/tools/log/StringifierStrategy.hpp"

#include <string>

namespace bramble {

// The default text form: the object's fully qualified class name in the runtime's form.
class BasicStringifierStrategy final : public StringifierStrategy, public IPackaged {
public:
    std::string stringify(const ObjectRef& value) const override;
    std::string_view packageName() const override { return "fw.tools.log"; }
    std::string toString() const;
};

} // namespace bramble
