/*
 * Builds a save record whose envelope becomes an empty object when nullish, and renders that
 * envelope as JSON.
 */
#include "models/vos/SaveModel.hpp"

#include "platform/core/Json.hpp"

namespace bramble {

SaveModel::SaveModel(platform::Value save, std::int32_t ui, std::int32_t v)
    : _save(save.isNullish() ? platform::Value::object() : std::move(save)), _ui(ui), _v(v), _uiServer(ui),
      _vServer(v)
{
}

std::string SaveModel::saveToJSONString() const
{
    return platform::toJson(_save);
}

} // namespace bramble
