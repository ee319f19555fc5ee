#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

// The plain-object model shared by records, AMF3 and JSON: a tree of values with value
// semantics (a copy is a deep copy). Objects keep their keys in insertion order and may carry
// a class name and the sealed/dynamic trait layout that AMF3 objects travel with.
//
// Contents live inside the value itself: a reference taken from asString(), items() or fields()
// stays with that value and does not follow it when it is moved.
class Value {
public:
    enum class Type : std::uint8_t {
        Undefined,
        Null,
        Bool,
        Int,
        Double,
        String,
        Array,
        Object,
        Bytes,
        Date,
        Xml,
        Dictionary
    };

    // A plain array, or one of the runtime's typed vectors.
    enum class ArrayKind : std::uint8_t { Plain, VectorInt, VectorUInt, VectorDouble, VectorObject };

    // A plain object, or an array with named members (AMF3 arrays with an associative part):
    // its fields hold the named members first, then the dense items under "0", "1", ...
    enum class ObjectKind : std::uint8_t { Plain, AssociativeArray };

    using Array = std::vector<Value>;
    using Field = std::pair<std::string, Value>;
    using Entry = std::pair<Value, Value>;

    Value() noexcept : _int(0) {}
    Value(std::nullptr_t) noexcept : _int(0) {}
    Value(bool b) noexcept : _type(Type::Bool), _int(0) { _bool = b; }
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    Value(I i) noexcept
    {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
            if (i > static_cast<std::uint64_t>(INT64_MAX)) {
                setDouble(static_cast<double>(i));
                return;
            }
        }
        setInt(static_cast<std::int64_t>(i));
    }
    Value(double d) noexcept : _type(Type::Double), _double(d) {}
    Value(float f) noexcept : Value(static_cast<double>(f)) {}
    Value(const char* s);
    Value(std::string s);
    Value(std::string_view s);
    Value(Array items);
    Value(Bytes bytes);

    Value(const Value& other);
    Value(Value&& other) noexcept { takeFrom(other); }
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept
    {
        if (this == &other)
            return *this;
        if (!ownsStore()) {
            takeFrom(other); // a scalar holds nothing that other could live in
        } else {
            Value moved(std::move(other)); // other may live inside this value
            destroyStore();
            takeFrom(moved);
        }
        return *this;
    }
    ~Value()
    {
        if (ownsStore())
            destroyStore();
    }

    static Value undefined();
    static Value array(std::initializer_list<Value> items = {});
    static Value object(std::initializer_list<Field> fields = {}, std::string className = {});
    // An object of these fields in their order, as if each were set in turn: a repeated key keeps
    // its first place and takes the last value.
    static Value fromFields(std::vector<Field> fields, std::string className = {});
    static Value date(double millisecondsSinceEpoch);
    static Value xml(std::string text, bool document = false);
    static Value dictionary(bool weakKeys = false);

    Type type() const { return _type; }
    bool isUndefined() const { return _type == Type::Undefined; }
    bool isNull() const { return _type == Type::Null; }
    // Null or undefined: "no value" in the runtime's sense.
    bool isNullish() const { return _type == Type::Null || _type == Type::Undefined; }
    bool isBool() const { return _type == Type::Bool; }
    bool isInt() const { return _type == Type::Int; }
    bool isDouble() const { return _type == Type::Double; }
    bool isNumber() const { return _type == Type::Int || _type == Type::Double; }
    bool isString() const { return _type == Type::String; }
    bool isArray() const { return _type == Type::Array; }
    bool isObject() const { return _type == Type::Object; }
    bool isBytes() const { return _type == Type::Bytes; }
    bool isDate() const { return _type == Type::Date; }
    bool isXml() const { return _type == Type::Xml; }
    bool isDictionary() const { return _type == Type::Dictionary; }

    // Stored values, or the fallback when the value is of another type.
    bool asBool(bool fallback = false) const;
    std::int64_t asInt(std::int64_t fallback = 0) const; // an integral double counts
    double asDouble(double fallback = 0) const;          // ints and doubles
    const std::string& asString() const;                 // strings and XML text; "" otherwise
    const Bytes& asBytes() const;                        // empty unless bytes
    double dateMs() const;                               // 0 unless a date

    // The runtime's conversions: Boolean(v), Number(v), int(v), uint(v), String(v).
    bool toBool() const;
    double toNumber() const;
    std::int32_t toInt() const;
    std::uint32_t toUInt() const;
    std::string toText() const;

    // Items of an array, fields of an object, entries of a dictionary, bytes of a byte array.
    std::size_t size() const;
    bool empty() const { return size() == 0; }

    // Arrays.
    const Array& items() const;               // empty unless an array
    Array& items();                           // null becomes an empty array
    const Value& at(std::size_t index) const; // undefined when out of range
    void push(Value item);                    // null becomes an empty array
    ArrayKind arrayKind() const;
    bool fixedLength() const;
    const std::string& vectorTypeName() const;
    void setVector(ArrayKind kind, bool fixedLength = false, std::string typeName = {});

    // Objects.
    bool has(std::string_view key) const;
    const Value& get(std::string_view key) const; // undefined when missing
    const Value& operator[](std::string_view key) const { return get(key); }
    Value& operator[](std::string_view key); // null becomes an empty object; inserts undefined
    void set(std::string key, Value value);  // null becomes an empty object
    bool remove(std::string_view key);
    const std::vector<Field>& fields() const; // empty unless an object
    std::vector<std::string> keys() const;
    const std::string& className() const;
    void setClassName(std::string name);
    // The first sealedCount() fields are the class's sealed members; a dynamic object may have more.
    std::size_t sealedCount() const;
    void setSealedCount(std::size_t count);
    bool dynamic() const;
    void setDynamic(bool dynamic);
    ObjectKind objectKind() const;
    void setObjectKind(ObjectKind kind);

    // Dictionaries: keys of any type, in insertion order.
    const std::vector<Entry>& entries() const;
    std::vector<Entry>& entries(); // null becomes an empty dictionary
    bool weakKeys() const;

    // XML.
    bool xmlDocument() const; // the legacy XMLDocument form rather than E4X XML

    // Deep equality; ints and doubles compare by numeric value.
    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

private:
    struct ArrayExtra;
    struct ObjectExtra;
    struct ArrayRep;
    struct ObjectRep;

    void setInt(std::int64_t i) noexcept;
    void setDouble(double d) noexcept;
    // The kinds whose data sits in _store and needs its destructor run.
    bool ownsStore() const noexcept
    {
        constexpr unsigned kStored =
            1u << static_cast<unsigned>(Type::String) | 1u << static_cast<unsigned>(Type::Array) |
            1u << static_cast<unsigned>(Type::Object) | 1u << static_cast<unsigned>(Type::Bytes) |
            1u << static_cast<unsigned>(Type::Xml) | 1u << static_cast<unsigned>(Type::Dictionary);
        return (kStored >> static_cast<unsigned>(_type)) & 1u;
    }
    void destroyStore() noexcept;
    void moveStore(Value& other) noexcept; // other's stored data into this empty value
    void clearHeader() noexcept
    {
        _type = Type::Null;
        _kind = 0;
        _flag = false;
        _sealed = 0;
        _int = 0;
    }
    void destroy() noexcept
    {
        if (ownsStore())
            destroyStore();
        clearHeader();
    }
    // Takes other's value, leaving it null; this value holds nothing yet.
    void takeFrom(Value& other) noexcept
    {
        _type = other._type;
        _kind = other._kind;
        _flag = other._flag;
        _sealed = other._sealed;
        if (other.ownsStore())
            moveStore(other);
        else
            _int = other._int; // the bits of whichever scalar is there
        other.clearHeader();
    }
    void copyFrom(const Value& other);
    template <class T> T& rep() noexcept;
    template <class T> const T& rep() const noexcept;
    ObjectRep& objectRep(); // null becomes an object; throws std::logic_error on other types
    ArrayRep& arrayRep();

    // Strings, arrays, objects, bytes and dictionaries live in place, so that a short text or a
    // small record costs no allocation beyond its own buffer.
    static constexpr std::size_t kStoreSize = 32;

    Type _type = Type::Null;
    std::uint8_t _kind = 0;    // ArrayKind or ObjectKind
    bool _flag = false;        // fixed length, dynamic object, weak keys or legacy XML document
    std::uint32_t _sealed = 0; // sealed members of an object
    union {
        bool _bool;
        std::int64_t _int;
        double _double;
        alignas(8) unsigned char _store[kStoreSize];
    };
};

// The text form of a number as the runtime writes it: integers without a decimal point,
// others in the shortest form that reads back the same, "NaN", "Infinity", "-Infinity".
std::string numberToText(double d);

} // namespace platform
