#include "controllers/commands/Wiring.hpp"

namespace bramble {

void Wiring::mapViews()
{
    if (_root.map)
        _views.insert(_views.begin(), std::move(_root));
    _root = Row{};
    map(_views, _viewNames);
}

void Wiring::mapEvents()
{
    map(_commands, _commandNames);
}

void Wiring::mapSingletons()
{
    map(_singletons, _singletonNames);
}

void Wiring::map(std::vector<Row>& rows, std::vector<std::string>& names)
{
    // Taken first: a row is mapped once, however often this runs.
    std::vector<Row> pending = std::move(rows);
    rows.clear();
    for (Row& row : pending) {
        row.map(_context);
        names.push_back(std::move(row.name));
    }
}

} // namespace bramble
