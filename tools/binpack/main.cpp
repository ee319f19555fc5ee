// Writes and reads the game's packed ".bin" files, through the same codec the game opens them with.
#include "vantel/loader/bin/PackedFile.hpp"
#include "platform/core/Value.hpp"
#include "platform/storage/Files.hpp"
#include "platform/xml/XmlDocument.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bramble::PackedFile;
using platform::Bytes;
using platform::Value;
using platform::storage::Files;

constexpr int kFailure = 1;
constexpr int kUsage = 2;

// Inputs and packed files alike: what the game's loader would accept.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

const char* const kUsageText =
    "usage: binpack pack OUT.bin [--secure] NAME=FILE ...\n"
    "       binpack unpack IN.bin [--secure] DIR\n"
    "       binpack list IN.bin [--secure]\n"
    "\n"
    "Entries whose NAME ends in \".xml\" are stored as XML documents (the file must parse), the\n"
    "others as byte arrays, in the order given. --secure scrambles (or unscrambles) the\n"
    "serialised bytes, as the game's data files are. NAME is a relative path of plain parts.\n"
    "Exit status: 0 done, 1 failed, 2 bad usage.\n";

// Marks a wrong command line. main catches it, prints the usage after the message and returns
// kUsage; failures with files or entries return kFailure through fail.
struct UsageError {
    std::string message;
};

// Names come from packed files too: printable in messages and listings.
std::string printable(std::string_view text)
{
    std::string out;
    for (char c : text)
        out += (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) ? c : '?';
    return out;
}

int fail(const std::string& message)
{
    std::cerr << "binpack: " << message << "\n";
    return kFailure;
}

// Why an entry name may not become a file below a folder, or nothing when it may: only plain
// relative names whose parts are not empty, "." or "..".
std::optional<std::string> badName(std::string_view name)
{
    if (name.empty())
        return "an empty name";
    if (name.front() == '/')
        return "an absolute name";
    for (char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\')
            return "a control character or backslash";
    // The bound includes name.size() so that a trailing slash is noticed: for "a/" the second
    // round starts at 2, finds an empty part and refuses it. For "a/b" the parts are "a" and "b",
    // then start becomes 4 and the loop ends.
    for (std::size_t start = 0; start <= name.size();) {
        // Without a further slash find returns npos, and the minimum turns that into the end of
        // the name.
        std::size_t end = std::min(name.find('/', start), name.size());
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return "an empty, \".\" or \"..\" part";
        start = end + 1;
    }
    return std::nullopt;
}

// An entry that is also a folder of another ("a" beside "a/b") cannot be unpacked: the name of
// the first such entry, or nothing.
std::optional<std::string> folderClash(const std::set<std::string, std::less<>>& names)
{
    for (const std::string& name : names)
        for (std::size_t slash = name.find('/'); slash != std::string::npos;
             slash = name.find('/', slash + 1))
            if (names.contains(std::string_view(name).substr(0, slash)))
                return "entry \"" + printable(name.substr(0, slash)) + "\" is also a folder of \"" +
                       printable(name) + "\"";
    return std::nullopt;
}

// Reads and decodes a packed file for unpack and list. The caller must say whether the file is
// secure; when decoding fails without that flag, the message suggests it as a cause.
platform::Result<Value> readPacked(const std::string& path, bool secure)
{
    auto file = Files::readFile(path, kMaxFileBytes);
    if (!file)
        return file.as<Value>();
    auto decoded = PackedFile::decode(file.value(), secure);
    if (!decoded)
        return platform::Result<Value>::failure(path + ": " + decoded.error() +
                                                (secure ? "" : " (is it a secure file?)"));
    return decoded;
}

// Counts the stored content itself. An entry that is not XML is read as a byte array, matching the
// two kinds pack creates.
std::size_t entrySize(const Value& value)
{
    return value.isXml() ? value.asString().size() : value.asBytes().size();
}

// Collects the entries into one object, encodes it and writes it last, so an error in any entry
// leaves an existing output file as it was.
int pack(const std::string& out, bool secure, const std::vector<std::string>& pairs)
{
    if (pairs.empty())
        throw UsageError{"pack needs at least one NAME=FILE"};
    Value object = Value::object();
    // Holds the names taken so far, first to catch a repeated one and after the loop for
    // folderClash.
    std::set<std::string, std::less<>> seen;
    for (const std::string& pair : pairs) {
        const std::size_t eq = pair.find('=');
        // A pair with nothing before the equals sign passes here; badName then refuses its empty
        // name.
        if (eq == std::string::npos || eq + 1 == pair.size())
            throw UsageError{"not NAME=FILE: " + printable(pair)};
        std::string name = pair.substr(0, eq);
        const std::string source = pair.substr(eq + 1);
        if (auto why = badName(name))
            return fail("entry name \"" + printable(name) + "\" refused: " + *why);
        if (!seen.insert(name).second)
            return fail("entry \"" + printable(name) + "\" given twice");

        auto bytes = Files::readFile(source, kMaxFileBytes);
        if (!bytes)
            return fail(bytes.error());
        // The entry's name decides the kind, not the source file's name: "a.xml=b.txt" has to
        // parse as XML.
        if (PackedFile::isXmlName(name)) {
            std::string text(bytes.value().begin(), bytes.value().end());
            // The parse is only a check, and its document is dropped.
            auto parsed = platform::xml::XmlDocument::parse(text, PackedFile::kMaxUnpackedBytes);
            if (!parsed)
                return fail(source + ": " + parsed.error());
            // The file's own text, so that unpacking gives it back byte for byte.
            object.set(std::move(name), Value::xml(std::move(text)));
        } else {
            object.set(std::move(name), std::move(bytes).value());
        }
    }

    // Done after the loop because the clash can come from either order: "a" may be given before or
    // after "a/b".
    if (auto clash = folderClash(seen))
        return fail(*clash);

    Bytes packed = PackedFile::encode(object, secure);
    // What the game could not open is no use written.
    if (auto check = PackedFile::decode(packed, secure); !check)
        return fail("the packed file would not open: " + check.error());
    if (auto written = Files::writeFileAtomic(out, packed); !written)
        return fail(written.error());
    return 0;
}

// Makes each folder of the entry's path below dir, refusing to follow a link out of it.
platform::Status makeParents(const fs::path& dir, const std::string& name)
{
    fs::path at = dir;
    const fs::path relative(name);
    // Stops one short of the end, as the last part is the file; a name without a slash makes no
    // folder at all.
    for (auto it = relative.begin(); it != relative.end() && std::next(it) != relative.end(); ++it) {
        at /= *it;
        std::error_code ec;
        // symlink_status describes the link itself, where status would describe its target and
        // hide that there is a link.
        const fs::file_status status = fs::symlink_status(at, ec);
        if (fs::is_symlink(status))
            return platform::Status::failure(at.string() + ": is a link, not followed");
        if (fs::exists(status)) {
            if (!fs::is_directory(status))
                return platform::Status::failure(at.string() + ": not a folder");
            continue;
        }
        // create_directory returns false without an error when the folder is already there, so
        // only a set error code counts as failure.
        if (!fs::create_directory(at, ec) && ec)
            return platform::Status::failure(at.string() + ": " + ec.message());
    }
    return {};
}

// Goes over the fields twice, first to check the names and then to write. A write that fails later
// on leaves the entries already written in place.
int unpack(const std::string& in, bool secure, const std::string& dir)
{
    auto object = readPacked(in, secure);
    if (!object)
        return fail(object.error());

    // Every name is checked before anything is written.
    std::set<std::string, std::less<>> names;
    // A packed file may have been made by something other than pack, so its names get the same
    // checks again.
    for (const Value::Field& field : object.value().fields()) {
        if (auto why = badName(field.first))
            return fail(in + ": entry name \"" + printable(field.first) + "\" refused: " + *why);
        names.insert(field.first);
    }
    if (auto clash = folderClash(names))
        return fail(in + ": " + *clash);

    const fs::path root(dir);
    // Created only once the names have passed, so a refused file does not even leave an empty
    // folder.
    if (auto made = Files::createDirectories(root); !made)
        return fail(made.error());
    for (const Value::Field& field : object.value().fields()) {
        if (auto parents = makeParents(root, field.first); !parents)
            return fail(parents.error());
        // Joining an absolute path would replace root altogether; badName has already turned those
        // away.
        const fs::path target = root / field.first;
        // XML entries are written as the text they hold, without formatting it again, and the
        // others as raw bytes.
        platform::Status written = field.second.isXml()
                                       ? Files::writeFileAtomic(target, field.second.asString())
                                       : Files::writeFileAtomic(target, field.second.asBytes());
        if (!written)
            return fail(written.error());
    }
    return 0;
}

int list(const std::string& in, bool secure)
{
    auto object = readPacked(in, secure);
    if (!object)
        return fail(object.error());
    // Each line is a name, a tab and a size in bytes. printable turns tabs and line breaks inside
    // a name into question marks, so they cannot split a line.
    for (const Value::Field& field : object.value().fields())
        std::cout << printable(field.first) << "\t" << entrySize(field.second) << "\n";
    return 0;
}

int run(const std::vector<std::string>& args)
{
    if (args.empty())
        throw UsageError{"no command"};
    const std::string& command = args[0];
    if (command == "-h" || command == "--help") {
        std::cout << kUsageText;
        return 0;
    }
    bool secure = false;
    std::vector<std::string> positional;
    // Sorts the arguments after the command into the flag and the rest, so --secure may stand
    // anywhere among them. Anything else that starts with two dashes is refused, even where a path
    // or pair is expected.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--secure")
            secure = true;
        else if (args[i].starts_with("--"))
            throw UsageError{"unknown option " + printable(args[i])};
        else
            positional.push_back(args[i]);
    }

    if (command == "pack") {
        if (positional.empty())
            throw UsageError{"pack needs OUT.bin"};
        // The first positional is the output and the remainder are the pairs; when there are none,
        // pack itself raises the usage error.
        return pack(positional[0], secure, {positional.begin() + 1, positional.end()});
    }
    if (command == "unpack") {
        if (positional.size() != 2)
            throw UsageError{"unpack needs IN.bin and DIR"};
        return unpack(positional[0], secure, positional[1]);
    }
    if (command == "list") {
        if (positional.size() != 1)
            throw UsageError{"list needs IN.bin"};
        return list(positional[0], secure);
    }
    throw UsageError{"unknown command " + printable(command)};
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "binpack: " << error.message << "\n" << kUsageText;
        return kUsage;
    } catch (const std::exception& error) {
        std::cerr << "binpack: " << error.what() << "\n";
        return kFailure;
    }
}
