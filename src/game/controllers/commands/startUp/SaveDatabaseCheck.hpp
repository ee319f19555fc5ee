#pragma once

#include "fw/tools/log/ObjectRef.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace bramble {

// Makes the save database file usable before the storage opens it, at every start:
// - a file that does not open with the key or fails the quick check is moved aside, never
//   deleted;
// - a file that holds nothing of the player's (missing, empty, without tables, or fresh) takes
//   back the newest moved-aside file that opens and holds a played game, else the packaged
//   database when it opens, each copied whole under a temporary name and then renamed;
// - when neither can be had, the tables are left for the opener to build.
// Every step is a warning that names the file and what is wrong; the key never appears.
class SaveDatabaseCheck {
public:
    enum class State {
        Missing,
        Empty,
        // Not a regular file, a wrong key, damaged pages, a failed quick check.
        Unusable,
        // Opens, but holds none of the game's tables.
        NoTables,
        // Nothing was ever saved into it: the save row as a new installation has it (version 0,
        // no cloud identity) and no row in any other table. A save always writes the player's
        // row, so replacing a fresh file never throws a player's progress away.
        Fresh,
        Played,
    };

    struct Look {
        State state = State::Missing;
        // What is wrong, for the log.
        std::string problem;
        // All the game's tables and the save row 0 are there.
        bool complete = false;
    };

    // What the file holds. Read-only leaves it exactly as it is (a copy to take from); otherwise
    // an interrupted transaction is rolled back first, as opening it to play would.
    static Look look(const std::filesystem::path& file, std::string_view key, bool readOnly);

    // `file` is the working database, `packaged` the application folder's copy; `firstStart`
    // tells that a missing file is no fault.
    SaveDatabaseCheck(std::filesystem::path file, std::filesystem::path packaged, std::string key,
                      ObjectRef logAs);

    void run(bool firstStart);

private:
    bool takeBack();
    bool copyIn(const std::filesystem::path& from);
    void warn(const std::string& text) const;

    std::filesystem::path _file;
    std::filesystem::path _packaged;
    std::string _key;
    ObjectRef _logAs;
};

} // namespace bramble
