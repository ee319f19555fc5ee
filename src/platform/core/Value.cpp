#include "platform/core/Value.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

namespace platform {

struct Value::ArrayData {
    Array items;
    ArrayKind kind = ArrayKind::Plain;
    bool fixed = false;
    std::string typeName;
};

struct Value::ObjectData {
    // Small objects search linearly; larger ones keep an index of key → position.
    static constexpr std::size_t kIndexFrom = 12;

    std::vector<Field> fields;
    std::unordered_map<std::string, std::size_t> index;
    std::string className;
    std::size_t sealedCount = 0;
    bool dynamic = true;
    ObjectKind kind = ObjectKind::Plain;

    const Value* find(std::string_view key) const
    {
        if (!index.empty()) {
            auto it = index.find(std::string(key));
            return it == index.end() ? nullptr : &fields[it->second].second;
        }
        for (const auto& f : fields)
            if (f.first == key)
                return &f.second;
        return nullptr;
    }

    Value* find(std::string_view key)
    {
        return const_cast<Value*>(static_cast<const ObjectData*>(this)->find(key));
    }

    Value& insert(std::string key, Value value)
    {
        fields.emplace_back(std::move(key), std::move(value));
        if (!index.empty())
            index.emplace(fields.back().first, fields.size() - 1);
        else if (fields.size() > kIndexFrom)
            rebuildIndex();
        return fields.back().second;
    }

    void rebuildIndex()
    {
        index.clear();
        if (fields.size() <= kIndexFrom)
            return;
        index.reserve(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i)
            index.emplace(fields[i].first, i);
    }
};

struct Value::DictData {
    std::vector<Entry> entries;
    bool weakKeys = false;
};

struct Value::XmlData {
    std::string text;
    bool document = false;
};

namespace {

const std::string kEmptyString;
const Bytes kEmptyBytes;
const Value::Array kEmptyArray;
const std::vector<Value::Field> kEmptyFields;
const std::vector<Value::Entry> kEmptyEntries;

const Value& undefinedValue()
{
    static const Value v = Value::undefined();
    return v;
}

double parseNumber(std::string_view s)
{
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    if (s.empty())
        return 0;
    if (s == "Infinity" || s == "+Infinity")
        return INFINITY;
    if (s == "-Infinity")
        return -INFINITY;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        std::uint64_t v = 0;
        auto [p, ec] = std::from_chars(s.data() + 2, s.data() + s.size(), v, 16);
        if (ec == std::errc() && p == s.data() + s.size())
            return static_cast<double>(v);
        return NAN;
    }
    // strtod accepts forms the runtime does not ("nan", "inf", hex floats); screen them out.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return NAN;
    std::string copy(s);
    char* end = nullptr;
    double d = std::strtod(copy.c_str(), &end);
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
    if (d == 0)
        return "0";
    // Shortest digits and exponent, then laid out by the runtime's (ECMAScript's) rules.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    bool negative = sci[0] == '-';
    if (negative)
        sci.erase(0, 1);
    auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    int exp10 = std::atoi(sci.c_str() + ePos + 1);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1; // position of the decimal point
    std::string out = negative ? "-" : "";
    if (k <= n && n <= 21) {
        out += digits + std::string(n - k, '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, n).append(".").append(digits, n);
    } else if (-6 < n && n <= 0) {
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

Value::Value() noexcept : _type(Type::Null), _int(0) {}
Value::Value(std::nullptr_t) noexcept : _type(Type::Null), _int(0) {}
Value::Value(bool b) noexcept : _type(Type::Bool), _bool(b) {}
Value::Value(double d) noexcept : _type(Type::Double), _double(d) {}
Value::Value(const char* s) : _type(Type::String), _string(new std::string(s ? s : "")) {}
Value::Value(std::string s) : _type(Type::String), _string(new std::string(std::move(s))) {}
Value::Value(std::string_view s) : _type(Type::String), _string(new std::string(s)) {}
Value::Value(Array items) : _type(Type::Array), _array(new ArrayData{std::move(items), {}, {}, {}}) {}
Value::Value(Bytes bytes) : _type(Type::Bytes), _bytes(new Bytes(std::move(bytes))) {}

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

Value::Value(const Value& other) : _type(Type::Null), _int(0) { copyFrom(other); }
Value::Value(Value&& other) noexcept : _type(Type::Null), _int(0) { moveFrom(std::move(other)); }

Value& Value::operator=(const Value& other)
{
    if (this != &other) {
        Value copy(other); // copy first: other may live inside this value
        destroy();
        moveFrom(std::move(copy));
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept
{
    if (this != &other) {
        Value moved(std::move(other)); // other may live inside this value
        destroy();
        moveFrom(std::move(moved));
    }
    return *this;
}

Value::~Value() { destroy(); }

void Value::destroy() noexcept
{
    switch (_type) {
    case Type::String: delete _string; break;
    case Type::Array: delete _array; break;
    case Type::Object: delete _object; break;
    case Type::Bytes: delete _bytes; break;
    case Type::Xml: delete _xml; break;
    case Type::Dictionary: delete _dict; break;
    default: break;
    }
    _type = Type::Null;
    _int = 0;
}

void Value::copyFrom(const Value& other)
{
    switch (other._type) {
    case Type::String: _string = new std::string(*other._string); break;
    case Type::Array: _array = new ArrayData(*other._array); break;
    case Type::Object: _object = new ObjectData(*other._object); break;
    case Type::Bytes: _bytes = new Bytes(*other._bytes); break;
    case Type::Xml: _xml = new XmlData(*other._xml); break;
    case Type::Dictionary: _dict = new DictData(*other._dict); break;
    case Type::Bool: _bool = other._bool; break;
    case Type::Double:
    case Type::Date: _double = other._double; break;
    default: _int = other._int; break;
    }
    _type = other._type;
}

void Value::moveFrom(Value&& other) noexcept
{
    _type = other._type;
    switch (_type) {
    case Type::String: _string = other._string; break;
    case Type::Array: _array = other._array; break;
    case Type::Object: _object = other._object; break;
    case Type::Bytes: _bytes = other._bytes; break;
    case Type::Xml: _xml = other._xml; break;
    case Type::Dictionary: _dict = other._dict; break;
    case Type::Bool: _bool = other._bool; break;
    case Type::Double:
    case Type::Date: _double = other._double; break;
    default: _int = other._int; break;
    }
    other._type = Type::Null;
    other._int = 0;
}

Value Value::undefined()
{
    Value v;
    v._type = Type::Undefined;
    return v;
}

Value Value::array(std::initializer_list<Value> items) { return Value(Array(items)); }

Value Value::object(std::initializer_list<Field> fields, std::string className)
{
    Value v;
    v._object = new ObjectData();
    v._type = Type::Object;
    for (const auto& f : fields)
        v.set(f.first, f.second);
    v._object->className = std::move(className);
    return v;
}

Value Value::date(double millisecondsSinceEpoch)
{
    Value v(millisecondsSinceEpoch);
    v._type = Type::Date;
    return v;
}

Value Value::xml(std::string text, bool document)
{
    Value v;
    v._xml = new XmlData{std::move(text), document};
    v._type = Type::Xml;
    return v;
}

Value Value::dictionary(bool weakKeys)
{
    Value v;
    v._dict = new DictData{{}, weakKeys};
    v._type = Type::Dictionary;
    return v;
}

bool Value::asBool(bool fallback) const { return _type == Type::Bool ? _bool : fallback; }

std::int64_t Value::asInt(std::int64_t fallback) const
{
    if (_type == Type::Int)
        return _int;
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
    if (_type == Type::String)
        return *_string;
    if (_type == Type::Xml)
        return _xml->text;
    return kEmptyString;
}

const Bytes& Value::asBytes() const { return _type == Type::Bytes ? *_bytes : kEmptyBytes; }

double Value::dateMs() const { return _type == Type::Date ? _double : 0; }

bool Value::toBool() const
{
    switch (_type) {
    case Type::Undefined:
    case Type::Null: return false;
    case Type::Bool: return _bool;
    case Type::Int: return _int != 0;
    case Type::Double: return _double != 0 && !std::isnan(_double);
    case Type::String: return !_string->empty();
    default: return true;
    }
}

double Value::toNumber() const
{
    switch (_type) {
    case Type::Undefined: return NAN;
    case Type::Null: return 0;
    case Type::Bool: return _bool ? 1 : 0;
    case Type::Int: return static_cast<double>(_int);
    case Type::Double:
    case Type::Date: return _double;
    case Type::String: return parseNumber(*_string);
    case Type::Xml: return parseNumber(_xml->text);
    case Type::Array:
        if (_array->items.empty())
            return 0;
        if (_array->items.size() == 1)
            return _array->items[0].toNumber();
        return NAN;
    default: return NAN;
    }
}

std::uint32_t Value::toUInt() const
{
    if (_type == Type::Int)
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(_int));
    double d = toNumber();
    if (!std::isfinite(d))
        return 0;
    d = std::trunc(d);
    double m = std::fmod(d, 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::int32_t Value::toInt() const { return static_cast<std::int32_t>(toUInt()); }

std::string Value::toText() const
{
    switch (_type) {
    case Type::Undefined: return "undefined";
    case Type::Null: return "null";
    case Type::Bool: return _bool ? "true" : "false";
    case Type::Int: return std::to_string(_int);
    case Type::Double: return numberToText(_double);
    case Type::String: return *_string;
    case Type::Xml: return _xml->text;
    case Type::Date: return numberToText(_double);
    case Type::Array: {
        std::string out;
        for (std::size_t i = 0; i < _array->items.size(); ++i) {
            if (i)
                out += ",";
            if (!_array->items[i].isNullish())
                out += _array->items[i].toText();
        }
        return out;
    }
    case Type::Bytes: return std::string(_bytes->begin(), _bytes->end());
    default: return "[object " + (className().empty() ? std::string("Object") : className()) + "]";
    }
}

std::size_t Value::size() const
{
    switch (_type) {
    case Type::Array: return _array->items.size();
    case Type::Object: return _object->fields.size();
    case Type::Bytes: return _bytes->size();
    case Type::Dictionary: return _dict->entries.size();
    default: return 0;
    }
}

const Value::Array& Value::items() const { return _type == Type::Array ? _array->items : kEmptyArray; }

Value::ArrayData& Value::arrayData()
{
    if (_type == Type::Null || _type == Type::Undefined) {
        _array = new ArrayData();
        _type = Type::Array;
    }
    if (_type != Type::Array)
        throw std::logic_error("Value: not an array");
    return *_array;
}

Value::Array& Value::items() { return arrayData().items; }

const Value& Value::at(std::size_t index) const
{
    if (_type != Type::Array || index >= _array->items.size())
        return undefinedValue();
    return _array->items[index];
}

void Value::push(Value item) { arrayData().items.push_back(std::move(item)); }

Value::ArrayKind Value::arrayKind() const { return _type == Type::Array ? _array->kind : ArrayKind::Plain; }
bool Value::fixedLength() const { return _type == Type::Array && _array->fixed; }
const std::string& Value::vectorTypeName() const { return _type == Type::Array ? _array->typeName : kEmptyString; }

void Value::setVector(ArrayKind kind, bool fixedLength, std::string typeName)
{
    auto& a = arrayData();
    a.kind = kind;
    a.fixed = fixedLength;
    a.typeName = std::move(typeName);
}

Value::ObjectData& Value::objectData()
{
    if (_type == Type::Null || _type == Type::Undefined) {
        _object = new ObjectData();
        _type = Type::Object;
    }
    if (_type != Type::Object)
        throw std::logic_error("Value: not an object");
    return *_object;
}

bool Value::has(std::string_view key) const { return _type == Type::Object && _object->find(key) != nullptr; }

const Value& Value::get(std::string_view key) const
{
    if (_type != Type::Object)
        return undefinedValue();
    const Value* v = _object->find(key);
    return v ? *v : undefinedValue();
}

Value& Value::operator[](std::string_view key)
{
    auto& o = objectData();
    if (Value* v = o.find(key))
        return *v;
    return o.insert(std::string(key), Value::undefined());
}

void Value::set(std::string key, Value value)
{
    auto& o = objectData();
    if (Value* v = o.find(key))
        *v = std::move(value);
    else
        o.insert(std::move(key), std::move(value));
}

bool Value::remove(std::string_view key)
{
    if (_type != Type::Object)
        return false;
    auto& f = _object->fields;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i].first == key) {
            f.erase(f.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < _object->sealedCount)
                --_object->sealedCount;
            if (!_object->index.empty())
                _object->rebuildIndex();
            return true;
        }
    }
    return false;
}

const std::vector<Value::Field>& Value::fields() const
{
    return _type == Type::Object ? _object->fields : kEmptyFields;
}

std::vector<std::string> Value::keys() const
{
    std::vector<std::string> out;
    for (const auto& f : fields())
        out.push_back(f.first);
    return out;
}

const std::string& Value::className() const { return _type == Type::Object ? _object->className : kEmptyString; }
void Value::setClassName(std::string name) { objectData().className = std::move(name); }
std::size_t Value::sealedCount() const { return _type == Type::Object ? _object->sealedCount : 0; }
void Value::setSealedCount(std::size_t count) { objectData().sealedCount = count; }
bool Value::dynamic() const { return _type == Type::Object ? _object->dynamic : true; }
void Value::setDynamic(bool dynamic) { objectData().dynamic = dynamic; }
Value::ObjectKind Value::objectKind() const { return _type == Type::Object ? _object->kind : ObjectKind::Plain; }
void Value::setObjectKind(ObjectKind kind) { objectData().kind = kind; }

const std::vector<Value::Entry>& Value::entries() const
{
    return _type == Type::Dictionary ? _dict->entries : kEmptyEntries;
}

std::vector<Value::Entry>& Value::entries()
{
    if (_type == Type::Null || _type == Type::Undefined) {
        _dict = new DictData();
        _type = Type::Dictionary;
    }
    if (_type != Type::Dictionary)
        throw std::logic_error("Value: not a dictionary");
    return _dict->entries;
}

bool Value::weakKeys() const { return _type == Type::Dictionary && _dict->weakKeys; }
bool Value::xmlDocument() const { return _type == Type::Xml && _xml->document; }

bool Value::operator==(const Value& other) const
{
    if (isNumber() && other.isNumber()) {
        if (_type == Type::Int && other._type == Type::Int)
            return _int == other._int;
        return asDouble() == other.asDouble();
    }
    if (_type != other._type)
        return false;
    switch (_type) {
    case Type::Undefined:
    case Type::Null: return true;
    case Type::Bool: return _bool == other._bool;
    case Type::Date: return _double == other._double;
    case Type::String: return *_string == *other._string;
    case Type::Bytes: return *_bytes == *other._bytes;
    case Type::Xml: return _xml->text == other._xml->text && _xml->document == other._xml->document;
    case Type::Array:
        return _array->items == other._array->items && _array->kind == other._array->kind &&
               _array->fixed == other._array->fixed && _array->typeName == other._array->typeName;
    case Type::Object:
        return _object->fields == other._object->fields && _object->className == other._object->className &&
               _object->kind == other._object->kind;
    case Type::Dictionary: return _dict->entries == other._dict->entries;
    default: return false;
    }
}

} // namespace platform
