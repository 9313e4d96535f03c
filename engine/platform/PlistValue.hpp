#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

/// One value of a property list: a leaf (string, integer, real, boolean, date, data) or a
/// container (array, dictionary) that owns its children by value.
///
/// Dictionaries keep their keys in document order; a repeated key keeps its first value.
class PlistValue {
  public:
    enum class Type { String, Integer, Real, Boolean, Date, Data, Array, Dictionary };

    /// An empty string value.
    PlistValue() = default;
    /// Makes a value of the type: zero, false, empty text or an empty container.
    explicit PlistValue(Type type) : mType(type) {}

    Type getType() const { return mType; }
    bool isDictionary() const { return mType == Type::Dictionary; }
    bool isArray() const { return mType == Type::Array; }

    /// The text of a string or date (ISO 8601 as written); empty for other types.
    const std::string& asString() const { return mText; }
    /// An integer, or a real truncated towards zero; 0 for other types and for reals that
    /// are not finite or whose truncation does not fit 64 bits.
    int64_t asInteger() const;
    /// A real or an integer; 0 for other types.
    double asReal() const;
    /// A boolean; false for other types.
    bool asBool() const { return mType == Type::Boolean && mBoolean; }
    /// The decoded bytes of a data value; empty for other types.
    const std::vector<unsigned char>& asData() const { return mData; }

    /// Number of elements of an array or entries of a dictionary; 0 for leaves.
    size_t size() const { return mChildren.size(); }
    /// The element at the index of an array, or the value of the entry of a dictionary;
    /// null when out of range.
    const PlistValue* at(size_t index) const;
    /// The key of a dictionary's entry at the index; empty when out of range.
    const std::string& keyAt(size_t index) const;
    /// A dictionary's value under the key; null when absent or not a dictionary.
    const PlistValue* objectForKey(const std::string& key) const;

    void setString(std::string text, Type type = Type::String);
    void setInteger(int64_t value);
    void setReal(double value);
    void setBool(bool value);
    void setData(std::vector<unsigned char> bytes);
    /// Appends to an array; returns the stored element.
    PlistValue& append(PlistValue value);
    /// Adds a dictionary entry unless the key is present; returns the stored value.
    PlistValue& insert(const std::string& key, PlistValue value);

  private:
    Type mType = Type::String;
    std::string mText;
    int64_t mInteger = 0;
    double mReal = 0.0;
    bool mBoolean = false;
    std::vector<unsigned char> mData;
    std::vector<std::string> mKeys;
    std::vector<PlistValue> mChildren;
};

} // namespace eng
