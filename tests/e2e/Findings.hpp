#pragma once

#include "e2e/InProcessGame.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

// What a child found wrong. It ends the child: exit code 0 when nothing was, else 1 with the
// findings and where the game stood on standard error, which the parent's failure shows.
class Findings {
public:
    explicit Findings(const InProcessGame& game) : _game(game)
    {
        if (!game.setUpError().empty())
            fail(game.setUpError());
    }

    void expect(bool ok, const std::string& what)
    {
        if (!ok)
            _wrong.push_back(what);
    }
    template <class T> void expectEq(const T& actual, const T& expected, const std::string& what)
    {
        if (actual == expected)
            return;
        std::ostringstream text;
        text << what << ": " << actual << ", expected " << expected;
        _wrong.push_back(text.str());
    }
    // For what the rest cannot go on without.
    void require(bool ok, const std::string& what)
    {
        if (!ok)
            fail(what);
    }

    [[noreturn]] void fail(const std::string& what)
    {
        _wrong.push_back(what);
        done();
    }
    [[noreturn]] void done()
    {
        // Set up later in the run, as a player's finished tutorial is.
        if (!_game.setUpError().empty() &&
            std::find(_wrong.begin(), _wrong.end(), _game.setUpError()) == _wrong.end())
            _wrong.push_back(_game.setUpError());
        if (!_wrong.empty()) {
            for (const std::string& what : _wrong)
                std::cerr << "FOUND: " << what << "\n";
            std::cerr << _game.report() << std::endl;
        }
        std::_Exit(_wrong.empty() ? 0 : 1);
    }

private:
    const InProcessGame& _game;
    std::vector<std::string> _wrong;
};

} // namespace e2e
