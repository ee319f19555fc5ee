/*
 * Implements a tagged value: _type says which union member is live, and strings, arrays, objects,
 * bytes and dictionaries are built by hand inside _store. Construction, destroyStore, moveStore
 * and copyFrom must therefore agree with _type on what the buffer holds. Typed getters answer a
 * mismatch with a fallback or a shared empty object, while calls that create contents go through
 * arrayRep, objectRep or entries(), which turn null or undefined into an empty container and throw
 * on other types. Object fields sit in one vector, joined past a small size by a hash index of
 * positions that insert and remove keep in step.
 */
#include "platform/core/Value.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>

namespace platform {

// Held through a pointer so that ArrayRep fits the value's store; an array without a type name
// goes without this allocation.
struct Value::ArrayExtra {
    std::string typeName;
};

// The class name and the index share one allocation, so code that drops one of them has to leave
// the other alone.
struct Value::ObjectExtra {
    std::string className;
    // Open addressing over the fields' positions + 1 (0 is a free slot); empty for small objects.
    std::vector<std::uint32_t> index;
};

struct Value::ArrayRep {
    Array items;
    std::unique_ptr<ArrayExtra> extra; // only for a typed vector with a type name
};

// The fields vector holds the data and its order, and the index only repeats positions in it. A
// change that shifts fields must therefore end in rebuildIndex.
struct Value::ObjectRep {
    // Small objects search linearly; larger ones keep an index of key → position.
    static constexpr std::size_t kIndexFrom = 12;

    std::vector<Field> fields;
    std::unique_ptr<ObjectExtra> extra; // only with a class name or an index

    ObjectRep() = default;
    // Declaring the copy constructor suppresses the implicit move, so without this line relocate
    // would copy every field.
    ObjectRep(ObjectRep&&) noexcept = default;
    // A unique_ptr cannot be copied, so extra is cloned. The cloned index fits the copied fields
    // because it holds positions, not pointers.
    ObjectRep(const ObjectRep& other)
        : fields(other.fields), extra(other.extra ? std::make_unique<ObjectExtra>(*other.extra) : nullptr)
    {
    }

    ObjectExtra& ensureExtra()
    {
        if (!extra)
            extra = std::make_unique<ObjectExtra>();
        return *extra;
    }

    bool indexed() const { return extra && !extra->index.empty(); }

    // Mixes in one byte at a time. The cast to unsigned char keeps bytes from 0x80 up from being
    // sign-extended, and the last fold brings high bits down into the low ones that slot's mask
    // picks.
    static std::size_t hash(std::string_view key)
    {
        std::uint64_t h = 14695981039346656037ull;
        for (char c : key)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    // The slot holding the key, or the free slot where it would go.
    std::uint32_t& slot(std::string_view key) const
    {
        // Requires a non-empty index whose size is a power of two, since the mask replaces a
        // modulo.
        auto& index = extra->index;
        std::size_t mask = index.size() - 1;
        // Probes linearly and wraps at the end. It stops because the index is kept at most half
        // full, so a free slot is bound to turn up.
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            std::uint32_t& s = index[i];
            if (s == 0 || fields[s - 1].first == key)
                return s;
        }
    }

    const Value* find(std::string_view key) const
    {
        if (indexed()) {
            std::uint32_t s = slot(key);
            return s ? &fields[s - 1].second : nullptr;
        }
        for (const auto& f : fields)
            if (f.first == key)
                return &f.second;
        return nullptr;
    }

    Value* find(std::string_view key)
    {
        // Casting const away is sound here because this overload runs only on a non-const
        // ObjectRep.
        return const_cast<Value*>(static_cast<const ObjectRep*>(this)->find(key));
    }

    // The caller must have found the key absent, as no check is made here. The returned reference
    // lasts until fields next reallocates or shifts.
    Value& insert(std::string key, Value value)
    {
        fields.emplace_back(std::move(key), std::move(value));
        // The new field is indexed in place while the table stays at most half full. The 13th
        // field builds a table of 64 slots, which serves up to 32 fields; the 33rd asks for more
        // than half and triggers a rebuild with 256.
        if (indexed() && fields.size() * 2 <= extra->index.size())
            slot(fields.back().first) = static_cast<std::uint32_t>(fields.size());
        else if (fields.size() > kIndexFrom)
            rebuildIndex();
        return fields.back().second;
    }

    // Drops repeated keys as successive sets would have: the first place, the last value.
    void mergeRepeated()
    {
        // Above the limit the index has to be built anyway, and building it merges repeats on the
        // way.
        if (fields.size() > kIndexFrom) {
            rebuildIndex();
            return;
        }
        // Quadratic, but over at most 12 fields. The fields a=1, b=2, a=3 become a=3, b=2.
        for (std::size_t i = 1; i < fields.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (fields[j].first == fields[i].first) {
                    fields[j].second = std::move(fields[i].second);
                    // Stepping i back after the erase makes the loop look next at the field that
                    // slid into this position.
                    fields.erase(fields.begin() + static_cast<std::ptrdiff_t>(i--));
                    break;
                }
            }
        }
    }

    // Also merges repeated keys, which only fields handed over whole can hold.
    void rebuildIndex()
    {
        // An object that has shrunk to 12 fields goes back to linear search. Only the index is
        // cleared, as extra may also hold the class name.
        if (fields.size() <= kIndexFrom) {
            if (extra)
                extra->index.clear();
            return;
        }
        auto& index = ensureExtra().index;
        // Doubling from 32 keeps the size a power of two, and four slots per field leave room to
        // grow: 13 fields need 52, so they get 64. Repeats still count here, which only makes the
        // table roomier.
        std::size_t size = 32;
        while (size < fields.size() * 4)
            size *= 2;
        index.assign(size, 0);
        // Fields below kept are the distinct ones already indexed. The loop compacts the vector in
        // place, and kept never passes i, so no unread field is overwritten.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::uint32_t& s = slot(fields[i].first);
            if (s != 0) {
                // A repeat hands its value to the first occurrence and is left behind to be
                // overwritten or cut off by the resize.
                fields[s - 1].second = std::move(fields[i].second);
                continue;
            }
            // Skips moving a field onto itself, which is the case until the first repeat.
            if (kept != i)
                fields[kept] = std::move(fields[i]);
            // The increment comes first, so the slot gets position + 1 and 0 keeps meaning free.
            s = static_cast<std::uint32_t>(++kept);
        }
        fields.resize(kept);
    }
};

namespace {

// Getters that return references hand these out on a type mismatch, so the caller gets an object
// that outlives the call.
const std::string kEmptyString;
const Bytes kEmptyBytes;
const Value::Array kEmptyArray;
const std::vector<Value::Field> kEmptyFields;
const std::vector<Value::Entry> kEmptyEntries;

const Value& undefinedValue()
{
    // Built on first use, so it does not depend on the initialization order of globals in other
    // source files.
    static const Value v = Value::undefined();
    return v;
}

// Reads the whole text or gives NaN; a valid prefix is not enough. Empty or blank text is 0.
double parseNumber(std::string_view s)
{
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    if (s.empty())
        return 0;
    // The infinity words are matched before the character screen below, which would turn them into
    // NaN.
    if (s == "Infinity" || s == "+Infinity")
        return INFINITY;
    if (s == "-Infinity")
        return -INFINITY;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        std::uint64_t v = 0;
        auto [p, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), v, 16);
        // The end pointer must reach the end of the text, so "0x1F" gives 31 and "0x1G" gives NaN.
        if (ec == std::errc() && p == s.data() + s.size())
            return static_cast<double>(v);
        return NAN;
    }
    // strtod accepts forms the runtime does not ("nan", "inf", hex floats); screen them out.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return NAN;
    // strtod needs a terminating zero, which a string_view does not promise.
    std::string copy(s);
    char* end = nullptr;
    double d = std::strtod(copy.c_str(), &end);
    // The screen lets through texts such as "1.2.3" or "1e", where strtod stops early; the end
    // check rejects them.
    if (end != copy.c_str() + copy.size())
        return NAN;
    return d;
}

} // namespace

std::string numberToText(double d)
{
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d < 0 ? "-Infinity" : "Infinity";
    // Also catches negative zero, which is written without its sign.
    if (d == 0)
        return "0";
    // Shortest digits and exponent, then laid out by the runtime's (ECMAScript's) rules.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    // to_chars writes no terminating zero, so the end comes from res.ptr.
    std::string sci(buf, res.ptr);
    bool negative = sci[0] == '-';
    if (negative)
        sci.erase(0, 1);
    auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    int exp10 = std::atoi(sci.c_str() + ePos + 1);
    // Without the point, digits holds k significant digits and n says where the point belongs:
    // 12.5 arrives as "1.25e+01" and gives digits "125", k = 3, n = 2.
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1; // position of the decimal point
    std::string out = negative ? "-" : "";
    // An integer padded with zeros: 1500 has digits "15" and n = 4, so two zeros follow. At 1e21 n
    // is 22, and the exponent form takes over.
    if (k <= n && n <= 21) {
        out += digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: "125" with n = 2 gives "12.5".
        out.append(digits, 0, n).append(".").append(digits, n);
    } else if (-6 < n && n <= 0) {
        // Small fractions get -n zeros after the point: 0.00015 has digits "15" and n = -3, giving
        // "0.00015". For 1e-7 n is -6, which already goes to the exponent form.
        out.append("0.").append(-n, '0').append(digits);
    } else {
        out.append(digits, 0, 1);
        if (k > 1)
            out.append(".").append(digits, 1);
        out += "e";
        out += (n - 1 >= 0) ? "+" : "-";
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

// Views the store as a T. Nothing is checked, so _type must already say that a T lives there;
// launder is needed because the object was made by placement new in a byte buffer.
template <class T> T& Value::rep() noexcept
{
    return *std::launder(reinterpret_cast<T*>(_store));
}

template <class T> const T& Value::rep() const noexcept
{
    return *std::launder(reinterpret_cast<const T*>(_store));
}

// A null pointer gives an empty string rather than a null value.
Value::Value(const char* s) : Value(std::string_view(s ? s : "")) {}
Value::Value(std::string s) : _type(Type::String)
{
    new (_store) std::string(std::move(s));
}
Value::Value(std::string_view s) : _type(Type::String)
{
    new (_store) std::string(s);
}
Value::Value(Array items) : _type(Type::Array)
{
    new (_store) ArrayRep{std::move(items), nullptr};
}
Value::Value(Bytes bytes) : _type(Type::Bytes)
{
    new (_store) Bytes(std::move(bytes));
}

void Value::setInt(std::int64_t i) noexcept
{
    _type = Type::Int;
    _int = i;
}

void Value::setDouble(double d) noexcept
{
    _type = Type::Double;
    _double = d;
}

Value::Value(const Value& other) : _type(Type::Null), _int(0)
{
    copyFrom(other);
}

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        // With v = v.items()[0], destroying first would free the source. Copying first also leaves
        // this value unchanged if the copy throws.
        Value copy(other); // copy first: other may live inside this value
        destroy();
        takeFrom(copy);
    }
    return *this;
}

// Ends the stored object's lifetime but leaves _type as it was. Unless the value itself is going
// away, the caller must reset or replace the header at once, or the destructor would run on a dead
// object.
void Value::destroyStore() noexcept
{
    // The limit matches kStoreSize. A new stored kind needs an entry here, in ownsStore and in the
    // switches that destroy, move and copy.
    static_assert(sizeof(std::string) <= 32 && sizeof(Bytes) <= 32 &&
                      sizeof(std::vector<Value::Entry>) <= 32 && sizeof(Value::ArrayRep) <= 32 &&
                      sizeof(Value::ObjectRep) <= 32,
                  "a value's store holds each kind in place");
    switch (_type) {
    case Type::String:
    case Type::Xml:
        rep<std::string>().~basic_string();
        break;
    case Type::Array:
        rep<ArrayRep>().~ArrayRep();
        break;
    case Type::Object:
        rep<ObjectRep>().~ObjectRep();
        break;
    case Type::Bytes:
        rep<Bytes>().~Bytes();
        break;
    case Type::Dictionary:
        rep<std::vector<Entry>>().~vector();
        break;
    default:
        break;
    }
}

namespace {

// Moves the object and ends the source's lifetime in one step. The source's header must then be
// cleared, which takeFrom does, so that nothing is destroyed twice.
template <class T> void relocate(void* to, T& from) noexcept
{
    new (to) T(std::move(from));
    from.~T();
}

} // namespace

// Switches on other's type, so other's header must still be intact when this is called; this
// value's store must hold no live object.
void Value::moveStore(Value& other) noexcept
{
    switch (other._type) {
    case Type::String:
    case Type::Xml:
        relocate(_store, other.rep<std::string>());
        break;
    case Type::Array:
        relocate(_store, other.rep<ArrayRep>());
        break;
    case Type::Object:
        relocate(_store, other.rep<ObjectRep>());
        break;
    case Type::Bytes:
        relocate(_store, other.rep<Bytes>());
        break;
    case Type::Dictionary:
        relocate(_store, other.rep<std::vector<Entry>>());
        break;
    default:
        break;
    }
}

// Expects this value to own nothing, since whatever is in the store is overwritten without being
// destroyed.
void Value::copyFrom(const Value& other)
{
    switch (other._type) {
    case Type::String:
    case Type::Xml:
        new (_store) std::string(other.rep<std::string>());
        break;
    case Type::Array: {
        const auto& a = other.rep<ArrayRep>();
        new (_store) ArrayRep{a.items, a.extra ? std::make_unique<ArrayExtra>(*a.extra) : nullptr};
        break;
    }
    case Type::Object:
        new (_store) ObjectRep(other.rep<ObjectRep>());
        break;
    case Type::Bytes:
        new (_store) Bytes(other.rep<Bytes>());
        break;
    case Type::Dictionary:
        new (_store) std::vector<Entry>(other.rep<std::vector<Entry>>());
        break;
    case Type::Bool:
        _bool = other._bool;
        break;
    case Type::Double:
    case Type::Date:
        _double = other._double;
        break;
    default:
        _int = other._int;
        break;
    }
    // The type is set only after the contents exist, so a throwing allocation does not leave a tag
    // without its object.
    _type = other._type;
    _kind = other._kind;
    _flag = other._flag;
    _sealed = other._sealed;
}

Value Value::undefined()
{
    Value v;
    v._type = Type::Undefined;
    return v;
}

Value Value::array(std::initializer_list<Value> items)
{
    return Value(Array(items));
}

Value Value::object(std::initializer_list<Field> fields, std::string className)
{
    return fromFields(std::vector<Field>(fields), std::move(className));
}

Value Value::fromFields(std::vector<Field> fields, std::string className)
{
    Value v;
    auto& o = *new (v._store) ObjectRep();
    // Tagged as soon as the ObjectRep exists, so v's destructor cleans it up if a later step
    // throws.
    v._type = Type::Object;
    v._flag = true; // dynamic
    o.fields = std::move(fields);
    o.mergeRepeated();
    // Extra may already exist because of the index; ensureExtra reuses it then.
    if (!className.empty())
        o.ensureExtra().className = std::move(className);
    return v;
}

Value Value::date(double millisecondsSinceEpoch)
{
    // Starts as a double and is only retagged, so the milliseconds stay in _double. The getters
    // for numbers do not count a date as one.
    Value v(millisecondsSinceEpoch);
    v._type = Type::Date;
    return v;
}

Value Value::xml(std::string text, bool document)
{
    Value v;
    new (v._store) std::string(std::move(text));
    v._type = Type::Xml;
    v._flag = document;
    return v;
}

Value Value::dictionary(bool weakKeys)
{
    Value v;
    new (v._store) std::vector<Entry>();
    v._type = Type::Dictionary;
    v._flag = weakKeys;
    return v;
}

bool Value::asBool(bool fallback) const
{
    return _type == Type::Bool ? _bool : fallback;
}

std::int64_t Value::asInt(std::int64_t fallback) const
{
    if (_type == Type::Int)
        return _int;
    // 3.0 gives 3, while 3.5, NaN and infinity give the fallback. The bound lies just under the
    // largest int64, so the cast cannot overflow.
    if (_type == Type::Double && std::isfinite(_double) && std::trunc(_double) == _double &&
        std::fabs(_double) < 9.2e18)
        return static_cast<std::int64_t>(_double);
    return fallback;
}

double Value::asDouble(double fallback) const
{
    if (_type == Type::Int)
        return static_cast<double>(_int);
    if (_type == Type::Double)
        return _double;
    return fallback;
}

const std::string& Value::asString() const
{
    if (_type == Type::String || _type == Type::Xml)
        return rep<std::string>();
    return kEmptyString;
}

const Bytes& Value::asBytes() const
{
    return _type == Type::Bytes ? rep<Bytes>() : kEmptyBytes;
}

double Value::dateMs() const
{
    return _type == Type::Date ? _double : 0;
}

bool Value::toBool() const
{
    switch (_type) {
    case Type::Undefined:
    case Type::Null:
        return false;
    case Type::Bool:
        return _bool;
    case Type::Int:
        return _int != 0;
    case Type::Double:
        return _double != 0 && !std::isnan(_double);
    case Type::String:
        return !rep<std::string>().empty();
    // Arrays, objects, bytes, dates, XML and dictionaries are true even when empty.
    default:
        return true;
    }
}

double Value::toNumber() const
{
    switch (_type) {
    case Type::Undefined:
        return NAN;
    case Type::Null:
        return 0;
    case Type::Bool:
        return _bool ? 1 : 0;
    case Type::Int:
        return static_cast<double>(_int);
    case Type::Double:
    case Type::Date:
        return _double;
    case Type::String:
    case Type::Xml:
        return parseNumber(rep<std::string>());
    case Type::Array: {
        const auto& items = rep<ArrayRep>().items;
        // An array converts through its only item: [] gives 0, ["5"] gives 5, and [1, 2] gives
        // NaN.
        if (items.empty())
            return 0;
        if (items.size() == 1)
            return items[0].toNumber();
        return NAN;
    }
    default:
        return NAN;
    }
}

std::uint32_t Value::toUInt() const
{
    // Keeps the low 32 bits directly; going through double would round large ints and lose those
    // bits.
    if (_type == Type::Int)
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(_int));
    double d = toNumber();
    if (!std::isfinite(d))
        return 0;
    d = std::trunc(d);
    // Wraps modulo 2^32 after cutting the fraction. fmod keeps the sign of d, so a negative
    // remainder is lifted into range: -1.5 becomes -1, then 4294967295.
    double m = std::fmod(d, 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::int32_t Value::toInt() const
{
    // Reinterprets the wrapped 32 bits as signed, so 4294967295 becomes -1.
    return static_cast<std::int32_t>(toUInt());
}

std::string Value::toText() const
{
    switch (_type) {
    case Type::Undefined:
        return "undefined";
    case Type::Null:
        return "null";
    case Type::Bool:
        return _bool ? "true" : "false";
    case Type::Int:
        return std::to_string(_int);
    case Type::Double:
        return numberToText(_double);
    case Type::String:
    case Type::Xml:
        return rep<std::string>();
    case Type::Date:
        return numberToText(_double);
    case Type::Array: {
        const auto& items = rep<ArrayRep>().items;
        std::string out;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i)
                out += ",";
            // Null and undefined items leave an empty place between commas: [1, null, "a"] gives
            // "1,,a". Nested arrays join with the same comma, so their brackets do not show.
            if (!items[i].isNullish())
                out += items[i].toText();
        }
        return out;
    }
    case Type::Bytes:
        return std::string(rep<Bytes>().begin(), rep<Bytes>().end());
    default:
        // Dictionaries land here as well; their className() is empty, so they read "[object
        // Object]".
        return "[object " + (className().empty() ? std::string("Object") : className()) + "]";
    }
}

std::size_t Value::size() const
{
    switch (_type) {
    case Type::Array:
        return rep<ArrayRep>().items.size();
    case Type::Object:
        return rep<ObjectRep>().fields.size();
    case Type::Bytes:
        return rep<Bytes>().size();
    case Type::Dictionary:
        return rep<std::vector<Entry>>().size();
    // Strings and XML count as 0 too, so empty() is true for them whatever their text.
    default:
        return 0;
    }
}

const Value::Array& Value::items() const
{
    return _type == Type::Array ? rep<ArrayRep>().items : kEmptyArray;
}

// The gate for changes to arrays. The reference points into this value's store and ends with the
// value or its next assignment.
Value::ArrayRep& Value::arrayRep()
{
    if (_type == Type::Null || _type == Type::Undefined) {
        new (_store) ArrayRep();
        _type = Type::Array;
    }
    if (_type != Type::Array)
        throw std::logic_error("Value: not an array");
    return rep<ArrayRep>();
}

Value::Array& Value::items()
{
    return arrayRep().items;
}

const Value& Value::at(std::size_t index) const
{
    if (_type != Type::Array || index >= rep<ArrayRep>().items.size())
        return undefinedValue();
    return rep<ArrayRep>().items[index];
}

// Taking the item by value means that an element of this same array can be pushed, even when the
// vector reallocates.
void Value::push(Value item)
{
    arrayRep().items.push_back(std::move(item));
}

Value::ArrayKind Value::arrayKind() const
{
    return _type == Type::Array ? static_cast<ArrayKind>(_kind) : ArrayKind::Plain;
}
bool Value::fixedLength() const
{
    return _type == Type::Array && _flag;
}
const std::string& Value::vectorTypeName() const
{
    if (_type != Type::Array || !rep<ArrayRep>().extra)
        return kEmptyString;
    return rep<ArrayRep>().extra->typeName;
}

void Value::setVector(ArrayKind kind, bool fixedLength, std::string typeName)
{
    auto& a = arrayRep();
    _kind = static_cast<std::uint8_t>(kind);
    _flag = fixedLength;
    if (!typeName.empty()) {
        if (!a.extra)
            a.extra = std::make_unique<ArrayExtra>();
        a.extra->typeName = std::move(typeName);
    } else {
        // An empty name drops the extra, so a name from an earlier call does not linger.
        a.extra.reset();
    }
}

Value::ObjectRep& Value::objectRep()
{
    if (_type == Type::Null || _type == Type::Undefined) {
        new (_store) ObjectRep();
        _type = Type::Object;
        // Resets the header fields that objects share with other kinds, so a new object starts
        // plain, dynamic and without sealed members.
        _kind = 0;
        _flag = true; // dynamic
        _sealed = 0;
    }
    if (_type != Type::Object)
        throw std::logic_error("Value: not an object");
    return rep<ObjectRep>();
}

// Tells a missing key from one stored as undefined, which get() cannot.
bool Value::has(std::string_view key) const
{
    return _type == Type::Object && rep<ObjectRep>().find(key) != nullptr;
}

const Value& Value::get(std::string_view key) const
{
    if (_type != Type::Object)
        return undefinedValue();
    const Value* v = rep<ObjectRep>().find(key);
    return v ? *v : undefinedValue();
}

Value& Value::operator[](std::string_view key)
{
    auto& o = objectRep();
    if (Value* v = o.find(key))
        return *v;
    // The reference returned is valid until the next insertion or removal, as fields may then
    // move.
    return o.insert(std::string(key), Value::undefined());
}

void Value::set(std::string key, Value value)
{
    auto& o = objectRep();
    // The lookup must come before the move of key, which would leave nothing to search for.
    if (Value* v = o.find(key))
        *v = std::move(value);
    else
        o.insert(std::move(key), std::move(value));
}

bool Value::remove(std::string_view key)
{
    if (_type != Type::Object)
        return false;
    auto& o = rep<ObjectRep>();
    auto& f = o.fields;
    // Scans instead of using the index, because the erase is linear anyway and later fields shift.
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i].first == key) {
            f.erase(f.begin() + static_cast<std::ptrdiff_t>(i));
            // Sealed members are the first _sealed fields, so losing one of them shortens that
            // prefix; with 3 sealed, removing position 1 leaves 2, and removing position 3 changes
            // nothing.
            if (i < _sealed)
                --_sealed;
            // Every position after the removed field is now off by one, so the index is rebuilt,
            // or cleared if 12 fields or fewer remain.
            if (o.indexed())
                o.rebuildIndex();
            return true;
        }
    }
    return false;
}

const std::vector<Value::Field>& Value::fields() const
{
    return _type == Type::Object ? rep<ObjectRep>().fields : kEmptyFields;
}

std::vector<std::string> Value::keys() const
{
    std::vector<std::string> out;
    out.reserve(size());
    for (const auto& f : fields())
        out.push_back(f.first);
    return out;
}

const std::string& Value::className() const
{
    if (_type != Type::Object || !rep<ObjectRep>().extra)
        return kEmptyString;
    return rep<ObjectRep>().extra->className;
}

void Value::setClassName(std::string name)
{
    auto& o = objectRep();
    // Clearing the name of an object that has no extra needs no allocation. Where extra exists,
    // only the name changes and the index stays.
    if (!name.empty() || o.extra)
        o.ensureExtra().className = std::move(name);
}

std::size_t Value::sealedCount() const
{
    return _type == Type::Object ? _sealed : 0;
}
void Value::setSealedCount(std::size_t count)
{
    // Called for its effect: it makes null an object or throws, before the header is written.
    // setDynamic and setObjectKind rely on it in the same way.
    objectRep();
    _sealed = static_cast<std::uint32_t>(std::min<std::size_t>(count, UINT32_MAX));
}
bool Value::dynamic() const
{
    // Values that are not objects report true, which matches the state a new object starts in.
    return _type == Type::Object ? _flag : true;
}
void Value::setDynamic(bool dynamic)
{
    objectRep();
    _flag = dynamic;
}
Value::ObjectKind Value::objectKind() const
{
    return _type == Type::Object ? static_cast<ObjectKind>(_kind) : ObjectKind::Plain;
}
void Value::setObjectKind(ObjectKind kind)
{
    objectRep();
    _kind = static_cast<std::uint8_t>(kind);
}

const std::vector<Value::Entry>& Value::entries() const
{
    return _type == Type::Dictionary ? rep<std::vector<Entry>>() : kEmptyEntries;
}

std::vector<Value::Entry>& Value::entries()
{
    if (_type == Type::Null || _type == Type::Undefined) {
        // Built before the tag changes, as in arrayRep and objectRep, so the tag does not name a
        // container that is not there.
        new (_store) std::vector<Entry>();
        _type = Type::Dictionary;
        _flag = false;
    }
    if (_type != Type::Dictionary)
        throw std::logic_error("Value: not a dictionary");
    return rep<std::vector<Entry>>();
}

bool Value::weakKeys() const
{
    return _type == Type::Dictionary && _flag;
}
bool Value::xmlDocument() const
{
    return _type == Type::Xml && _flag;
}

bool Value::operator==(const Value& other) const
{
    // Numbers come before the type check so that int 1 equals double 1.0. Two ints compare
    // directly, which avoids rounding beyond 2^53. NaN equals nothing, itself included.
    if (isNumber() && other.isNumber()) {
        if (_type == Type::Int && other._type == Type::Int)
            return _int == other._int;
        return asDouble() == other.asDouble();
    }
    if (_type != other._type)
        return false;
    switch (_type) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Bool:
        return _bool == other._bool;
    case Type::Date:
        return _double == other._double;
    case Type::String:
        return rep<std::string>() == other.rep<std::string>();
    case Type::Bytes:
        return rep<Bytes>() == other.rep<Bytes>();
    case Type::Xml:
        return rep<std::string>() == other.rep<std::string>() && _flag == other._flag;
    case Type::Array:
        // Kind, fixed length and type name count too, so a plain [1] differs from a typed vector
        // holding 1.
        return rep<ArrayRep>().items == other.rep<ArrayRep>().items && _kind == other._kind &&
               _flag == other._flag && vectorTypeName() == other.vectorTypeName();
    case Type::Object:
        // Fields compare in order, so the same keys inserted in another order make the objects
        // unequal. The sealed count and the dynamic flag are not compared.
        return rep<ObjectRep>().fields == other.rep<ObjectRep>().fields && className() == other.className() &&
               _kind == other._kind;
    case Type::Dictionary:
        // Entries also compare in order; whether the keys are weak plays no part.
        return rep<std::vector<Entry>>() == other.rep<std::vector<Entry>>();
    default:
        return false;
    }
}

} // namespace platform
