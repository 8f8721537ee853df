#pragma once
// PlistValue: one node of a parsed property list (atlases, particle definitions).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// A property-list value: nothing, a string, an integer, a real, a boolean,
/// an array or a dictionary. Readers never throw: asking a value for the wrong
/// kind returns the given fallback, and looking up a missing key returns a
/// value of type None, so chains like `root["frames"]["a.png"]["frame"]`
/// are safe.
class PlistValue {
public:
    enum class Type { None, String, Integer, Real, Boolean, Array, Dict };
    using Array = std::vector<PlistValue>;
    using Dict = std::map<std::string, PlistValue>; ///< ordered by key (byte-wise)

    PlistValue() = default;
    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(std::int64_t value);
    static PlistValue makeReal(double value);
    static PlistValue makeBoolean(bool value);
    static PlistValue makeArray(Array items = {});
    static PlistValue makeDict(Dict entries = {});

    Type type() const { return m_type; }
    bool isNone() const { return m_type == Type::None; }
    bool isDict() const { return m_type == Type::Dict; }
    bool isArray() const { return m_type == Type::Array; }
    /// Whether this is a String, Integer, Real or Boolean.
    bool isScalar() const;

    /// Text of a String; Integer/Real/Boolean in their plain decimal or
    /// "true"/"false" form; `fallback` for None, Array and Dict.
    std::string asString(const std::string& fallback = "") const;
    /// Integer, Real or a String that holds a number (blanks around it
    /// allowed; reals truncated toward zero), Boolean as 1/0; `fallback` for
    /// anything else and for reals outside the int64 range.
    std::int64_t asInt(std::int64_t fallback = 0) const;
    /// Real, Integer, Boolean or a String that holds a number; else `fallback`.
    double asDouble(double fallback = 0.0) const;
    /// asDouble narrowed to float.
    float asFloat(float fallback = 0.0f) const { return static_cast<float>(asDouble(fallback)); }
    /// Boolean; Integer/Real nonzero; String "true"/"yes"/"1" or
    /// "false"/"no"/"0"; else `fallback`.
    bool asBool(bool fallback = false) const;

    /// Items of an Array (empty for any other type).
    const Array& items() const;
    /// Entries of a Dict (empty for any other type).
    const Dict& entries() const;
    /// Number of items or entries; 0 for scalars.
    std::size_t size() const;
    /// Dict entry, or null when absent or when this is not a Dict.
    const PlistValue* find(const std::string& key) const;
    /// Dict entry, or a None value when absent.
    const PlistValue& operator[](const std::string& key) const;
    /// Array item, or a None value when out of range.
    const PlistValue& operator[](std::size_t index) const;

    /// Mutable access while building a tree (the reader uses these).
    Array& mutableItems() { return m_array; }
    Dict& mutableEntries() { return m_dict; }

private:
    Type m_type = Type::None;
    std::string m_text;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
    bool m_boolean = false;
    Array m_array;
    Dict m_dict;
};

} // namespace engine
