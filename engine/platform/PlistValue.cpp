/*
 * Holds the typed reads, lookups and setters of a property list value. A value carries one field
 * per kind of leaf, and the type says which one counts, so reads check it and fall back to zero or
 * null. A dictionary is two parallel vectors: the key at an index belongs to the child at the same
 * index, and both must grow together.
 */
#include "engine/platform/PlistValue.hpp"

#include <utility>

namespace eng {

namespace {

// 2^63, exact as a double: the reals that truncate into int64_t lie in [-2^63, 2^63)
constexpr double kIntegerLimit = 0x1p63;

} // namespace

int64_t PlistValue::asInteger() const {
    if (mType == Type::Integer) {
        return mInteger;
    }
    // casting a real outside the range is undefined; NaN fails both comparisons
    if (mType == Type::Real && mReal >= -kIntegerLimit && mReal < kIntegerLimit) {
        // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2, while 1e19 failed the range
        // check and gives 0.
        return static_cast<int64_t>(mReal);
    }
    return 0;
}

double PlistValue::asReal() const {
    if (mType == Type::Real) {
        return mReal;
    }
    // Integers beyond 2^53 in magnitude may be rounded, as a double has 53 bits of precision.
    return mType == Type::Integer ? static_cast<double>(mInteger) : 0.0;
}

const PlistValue* PlistValue::at(size_t index) const {
    return index < mChildren.size() ? &mChildren[index] : nullptr;
}

const std::string& PlistValue::keyAt(size_t index) const {
    static const std::string none;
    return index < mKeys.size() ? mKeys[index] : none;
}

const PlistValue* PlistValue::objectForKey(const std::string& key) const {
    if (mType != Type::Dictionary) {
        return nullptr;
    }
    for (size_t i = 0; i < mKeys.size(); ++i) {
        if (mKeys[i] == key) {
            return &mChildren[i];
        }
    }
    return nullptr;
}

void PlistValue::setString(std::string text, Type type) {
    mType = type;
    mText = std::move(text);
}

void PlistValue::setInteger(int64_t value) {
    mType = Type::Integer;
    mInteger = value;
}

void PlistValue::setReal(double value) {
    mType = Type::Real;
    mReal = value;
}

void PlistValue::setBool(bool value) {
    mType = Type::Boolean;
    mBoolean = value;
}

void PlistValue::setData(std::vector<unsigned char> bytes) {
    mType = Type::Data;
    mData = std::move(bytes);
}

// The returned reference lasts only until the next append, which may move the children.
PlistValue& PlistValue::append(PlistValue value) {
    mChildren.push_back(std::move(value));
    return mChildren.back();
}

PlistValue& PlistValue::insert(const std::string& key, PlistValue value) {
    for (size_t i = 0; i < mKeys.size(); ++i) {
        if (mKeys[i] == key) {
            return mChildren[i];
        }
    }
    mKeys.push_back(key);
    mChildren.push_back(std::move(value));
    return mChildren.back();
}

} // namespace eng
