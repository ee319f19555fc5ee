/*
 * Reads JSON by turning parser events into values on a stack of open containers, and writes values
 * by recursive descent into one string. While reading, each finished value goes to the container
 * on top of the stack, or becomes the root when none is open; a handler that returns false stops
 * the parse and leaves its message for parseJson to return. While writing, the depth passed down
 * sets the indentation, and the count of members already written decides where commas go.
 */
#include "platform/core/Json.hpp"

#include "platform/core/Utf8.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

namespace {

using json = nlohmann::json;

// Builds the value straight from the parser's events, so that no second tree is made and the
// depth can be refused before the nesting grows.
class ValueBuilder {
public:
    explicit ValueBuilder(std::size_t maxDepth) : _maxDepth(maxDepth) {}

    bool null() { return put(Value(nullptr)); }
    bool boolean(bool b) { return put(Value(b)); }
    bool number_integer(json::number_integer_t i) { return put(Value(static_cast<std::int64_t>(i))); }
    // The parser reports non-negative integers here. 9223372036854775807 still becomes an int;
    // 9223372036854775808 no longer fits and becomes a double, which may lose low digits.
    bool number_unsigned(json::number_unsigned_t u)
    {
        if (u <= static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return put(Value(static_cast<std::int64_t>(u)));
        return put(Value(static_cast<double>(u)));
    }
    bool number_float(json::number_float_t d, const json::string_t&) { return put(Value(d)); }
    bool string(json::string_t& s) { return put(Value(std::move(s))); }
    // The parser's handler interface requires this method, though JSON text has no binary values.
    bool binary(json::binary_t&) { return fail("JSON: binary values are not JSON"); }

    bool start_object(std::size_t) { return open(Value::object()); }
    // The key waits in the slot of the innermost open object until put() takes it with its value.
    bool key(json::string_t& k)
    {
        _keys.back() = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Value::array()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e)
    {
        // Keep where and what; drop the library's "[json.exception...] " tag and its echo of the
        // text last read, which may be a token or a secret and would end up in the log.
        std::string what = e.what();
        if (auto tag = what.find("] "); tag != std::string::npos)
            what.erase(0, tag + 2);
        if (auto echo = what.find("; last read:"); echo != std::string::npos)
            what.erase(echo);
        return fail("JSON: " + what);
    }

    Value& root() { return _root; }
    const std::string& error() const { return _error; }

private:
    bool open(Value container)
    {
        // Checked before the push: with a limit of 2, [[1]] is read and [[[1]]] fails at its third
        // bracket. A bare number or string opens nothing and passes any limit.
        if (_stack.size() >= _maxDepth)
            return fail("JSON: nested deeper than " + std::to_string(_maxDepth) + " levels");
        _stack.push_back(std::move(container));
        _keys.emplace_back();
        return true;
    }

    bool close()
    {
        // The container and its key slot must both be popped before put(), so that the finished
        // value lands in the parent under the parent's waiting key. In {"a":{"b":1}} the inner
        // object is stored under "a", not "b".
        Value done = std::move(_stack.back());
        _stack.pop_back();
        _keys.pop_back();
        return put(std::move(done));
    }

    bool put(Value v)
    {
        if (_stack.empty())
            _root = std::move(v);
        else if (_stack.back().isArray())
            _stack.back().push(std::move(v));
        else
            _stack.back().set(std::move(_keys.back()), std::move(v));
        return true;
    }

    bool fail(std::string message)
    {
        // The first message is kept, as it names the actual cause.
        if (_error.empty())
            _error = std::move(message);
        return false;
    }

    std::size_t _maxDepth;
    std::vector<Value> _stack;
    // Runs parallel to _stack, one slot for each open container. An array's slot stays empty and
    // unused.
    std::vector<std::string> _keys;
    Value _root;
    std::string _error;
};

// Copies one string as a JSON string literal, escaping as the runtime does (quote, backslash and
// control characters) and replacing each ill-formed UTF-8 sequence by U+FFFD.
void writeString(std::string& out, std::string_view s)
{
    static constexpr char kHex[] = "0123456789abcdef";
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    out += '"';
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        // The step's length moves the loop on for ill-formed sequences too, so it must be at least
        // 1 or the loop would not end.
        const Utf8Step step =
            utf8Step(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), i);
        if (step.valid)
            out.append(s.substr(i, step.length));
        else
            out += kReplacement;
        i += step.length;
    }
    out += '"';
}

void writeNumber(std::string& out, double d)
{
    // JSON has no notation for NaN or the infinities. Dates come through here as well, so one
    // without a finite time is also written as null.
    out += std::isfinite(d) ? numberToText(d) : "null";
}

class Writer {
public:
    // Clamped to 0 through 10: -1 gives compact text and 12 gives 10 spaces per level.
    explicit Writer(int indent) : _indent(indent < 0 ? 0 : indent > 10 ? 10 : indent) {}

    std::string take() { return std::move(_out); }

    // The depth is that of the value itself: its items are laid out one level deeper and its
    // closing bracket returns to this level. The recursion has no limit of its own, so nesting is
    // bounded only by the value passed in.
    void write(const Value& v, int depth)
    {
        switch (v.type()) {
        // Undefined arrives here as an array item or as the top-level value, since object and
        // dictionary members that are undefined are skipped earlier.
        case Value::Type::Undefined:
        case Value::Type::Null:
            _out += "null";
            break;
        case Value::Type::Bool:
            _out += v.asBool() ? "true" : "false";
            break;
        case Value::Type::Int:
            _out += std::to_string(v.asInt());
            break;
        case Value::Type::Double:
            writeNumber(_out, v.asDouble());
            break;
        case Value::Type::Date:
            writeNumber(_out, v.dateMs());
            break;
        case Value::Type::String:
        case Value::Type::Xml:
            writeString(_out, v.asString());
            break;
        case Value::Type::Bytes: {
            const Bytes& bytes = v.asBytes();
            open('[');
            for (std::size_t i = 0; i < bytes.size(); ++i) {
                item(i, depth + 1);
                _out += std::to_string(bytes[i]);
            }
            close(']', !bytes.empty(), depth);
            break;
        }
        case Value::Type::Array: {
            const Value::Array& items = v.items();
            open('[');
            for (std::size_t i = 0; i < items.size(); ++i) {
                item(i, depth + 1);
                write(items[i], depth + 1);
            }
            close(']', !items.empty(), depth);
            break;
        }
        case Value::Type::Object: {
            open('{');
            // Counts only the members written, so a skipped one leaves no stray comma: with a
            // undefined and b 1 the result is {"b":1}.
            std::size_t n = 0;
            for (const auto& [key, member] : v.fields())
                if (!member.isUndefined())
                    writeMember(n++, key, member, depth);
            close('}', n > 0, depth);
            break;
        }
        case Value::Type::Dictionary:
            writeDictionary(v, depth);
            break;
        }
    }

private:
    void writeDictionary(const Value& v, int depth)
    {
        // Keys of different types can share a text (1 and "1"): the later entry wins, in the place
        // of the first, as assigning them to one object would.
        std::vector<std::pair<std::string, const Value*>> members;
        // Maps each key text to its index in members. The entries 1 → "a", "x" → "b", "1" → "c"
        // give {"1":"c","x":"b"}.
        std::unordered_map<std::string, std::size_t> seen;
        for (const auto& [key, value] : v.entries()) {
            std::string text = key.toText();
            auto [it, fresh] = seen.emplace(text, members.size());
            if (fresh)
                members.emplace_back(std::move(text), &value);
            else
                members[it->second].second = &value;
        }
        open('{');
        // Undefined values are skipped only after duplicates are merged, so a later undefined
        // entry also hides an earlier one with the same key text.
        std::size_t n = 0;
        for (const auto& [key, value] : members)
            if (!value->isUndefined())
                writeMember(n++, key, *value, depth);
        close('}', n > 0, depth);
    }

    void writeMember(std::size_t n, const std::string& key, const Value& value, int depth)
    {
        item(n, depth + 1);
        writeString(_out, key);
        _out += _indent ? ": " : ":";
        write(value, depth + 1);
    }

    void open(char bracket) { _out += bracket; }

    // The comma precedes every item but the first, so nothing has to be taken back after the last
    // one.
    void item(std::size_t n, int depth)
    {
        if (n)
            _out += ',';
        newline(depth);
    }

    void close(char bracket, bool any, int depth)
    {
        // An empty container stays on one line as [] or {}, even when indenting.
        if (any)
            newline(depth);
        _out += bracket;
    }

    void newline(int depth)
    {
        if (_indent) {
            _out += '\n';
            // At depth 2 with an indent of 4, the new line starts with 8 spaces.
            _out.append(static_cast<std::size_t>(depth * _indent), ' ');
        }
    }

    int _indent;
    std::string _out;
};

} // namespace

Result<Value> parseJson(std::string_view text, std::size_t maxDepth)
{
    ValueBuilder builder(maxDepth);
    bool ok = false;
    try {
        // Strict mode makes anything but whitespace after the value an error, so "1 2" fails
        // instead of yielding 1.
        ok = json::sax_parse(text.data(), text.data() + text.size(), &builder, json::input_format_t::json,
                             /*strict=*/true);
    } catch (const json::exception& e) {
        return Result<Value>::failure(std::string("JSON: ") + e.what());
    }
    // The root is used only after a complete parse; on failure it may never have been set.
    if (!ok)
        return Result<Value>::failure(builder.error().empty() ? "JSON: unreadable text" : builder.error());
    return std::move(builder.root());
}

std::string toJson(const Value& value, int indent)
{
    Writer writer(indent);
    writer.write(value, 0);
    return writer.take();
}

} // namespace platform
