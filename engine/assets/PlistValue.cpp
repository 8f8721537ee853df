#include "engine/assets/PlistValue.hpp"

#include "engine/assets/detail/NumberText.hpp"

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {

namespace {

using detail::parseWholeInteger;
using detail::parseWholeReal;
using detail::trimmedText;

bool realToInteger(double value, std::int64_t& out) {
    if (!std::isfinite(value) || value >= 9.2e18 || value <= -9.2e18) return false;
    out = static_cast<std::int64_t>(value);
    return true;
}

std::string formatReal(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const PlistValue& noneValue() {
    static const PlistValue s_none;
    return s_none;
}

} // namespace

PlistValue PlistValue::makeString(std::string text) {
    PlistValue v;
    v.m_type = Type::String;
    v.m_text = std::move(text);
    return v;
}

PlistValue PlistValue::makeInteger(std::int64_t value) {
    PlistValue v;
    v.m_type = Type::Integer;
    v.m_integer = value;
    return v;
}

PlistValue PlistValue::makeReal(double value) {
    PlistValue v;
    v.m_type = Type::Real;
    v.m_real = value;
    return v;
}

PlistValue PlistValue::makeBoolean(bool value) {
    PlistValue v;
    v.m_type = Type::Boolean;
    v.m_boolean = value;
    return v;
}

PlistValue PlistValue::makeArray(Array items) {
    PlistValue v;
    v.m_type = Type::Array;
    v.m_array = std::move(items);
    return v;
}

PlistValue PlistValue::makeDict(Dict entries) {
    PlistValue v;
    v.m_type = Type::Dict;
    v.m_dict = std::move(entries);
    return v;
}

bool PlistValue::isScalar() const {
    return m_type == Type::String || m_type == Type::Integer || m_type == Type::Real || m_type == Type::Boolean;
}

std::string PlistValue::asString(const std::string& fallback) const {
    switch (m_type) {
    case Type::String: return m_text;
    case Type::Integer: return std::to_string(m_integer);
    case Type::Real: return formatReal(m_real);
    case Type::Boolean: return m_boolean ? "true" : "false";
    default: return fallback;
    }
}

std::int64_t PlistValue::asInt(std::int64_t fallback) const {
    std::int64_t result = 0;
    double real = 0.0;
    switch (m_type) {
    case Type::Integer: return m_integer;
    case Type::Real: return realToInteger(m_real, result) ? result : fallback;
    case Type::Boolean: return m_boolean ? 1 : 0;
    case Type::String:
        if (parseWholeInteger(m_text, result)) return result;
        return parseWholeReal(m_text, real) && realToInteger(real, result) ? result : fallback;
    default: return fallback;
    }
}

double PlistValue::asDouble(double fallback) const {
    double result = 0.0;
    switch (m_type) {
    case Type::Integer: return static_cast<double>(m_integer);
    case Type::Real: return m_real;
    case Type::Boolean: return m_boolean ? 1.0 : 0.0;
    case Type::String: return parseWholeReal(m_text, result) ? result : fallback;
    default: return fallback;
    }
}

bool PlistValue::asBool(bool fallback) const {
    switch (m_type) {
    case Type::Boolean: return m_boolean;
    case Type::Integer: return m_integer != 0;
    case Type::Real: return m_real != 0.0;
    case Type::String: {
        const std::string t = trimmedText(m_text);
        if (t == "true" || t == "yes" || t == "1") return true;
        if (t == "false" || t == "no" || t == "0") return false;
        return fallback;
    }
    default: return fallback;
    }
}

const PlistValue::Array& PlistValue::items() const {
    static const Array s_empty;
    return m_type == Type::Array ? m_array : s_empty;
}

const PlistValue::Dict& PlistValue::entries() const {
    static const Dict s_empty;
    return m_type == Type::Dict ? m_dict : s_empty;
}

std::size_t PlistValue::size() const {
    if (m_type == Type::Array) return m_array.size();
    if (m_type == Type::Dict) return m_dict.size();
    return 0;
}

const PlistValue* PlistValue::find(const std::string& key) const {
    if (m_type != Type::Dict) return nullptr;
    const auto it = m_dict.find(key);
    return it == m_dict.end() ? nullptr : &it->second;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    const PlistValue* found = find(key);
    return found ? *found : noneValue();
}

const PlistValue& PlistValue::operator[](std::size_t index) const {
    return m_type == Type::Array && index < m_array.size() ? m_array[index] : noneValue();
}

} // namespace engine
