#include "engine/platform/GeometryStrings.hpp"

#include "engine/platform/NumberText.hpp"

#include <cmath>

namespace eng {

namespace {

/// A cursor over the text; every reader skips leading spaces and returns false on a mismatch.
class Reader {
  public:
    explicit Reader(const std::string& text) : mText(text) {}

    bool symbol(char c) {
        skipSpaces();
        if (mPos < mText.size() && mText[mPos] == c) {
            ++mPos;
            return true;
        }
        return false;
    }

    bool number(float& out) {
        skipSpaces();
        const char* start = mText.c_str() + mPos;
        char* end = nullptr;
        // read straight into a float: a number beyond float range gives infinity instead of
        // a narrowing whose result is undefined. The reader also takes "inf", "nan" and
        // hex floats; geometry is plain decimal.
        const float value = floatFromText(start, &end);
        if (end == start || !std::isfinite(value) ||
            mText.find_first_of("xXnN", mPos) < mPos + static_cast<size_t>(end - start)) {
            return false;
        }
        mPos += static_cast<size_t>(end - start);
        out = value;
        return true;
    }

    bool pair(float& a, float& b) {
        return symbol('{') && number(a) && symbol(',') && number(b) && symbol('}');
    }

    bool atEnd() {
        skipSpaces();
        return mPos == mText.size();
    }

  private:
    void skipSpaces() {
        while (mPos < mText.size() && (mText[mPos] == ' ' || mText[mPos] == '\t')) {
            ++mPos;
        }
    }

    const std::string& mText;
    size_t mPos = 0;
};

} // namespace

std::optional<Point> pointFromString(const std::string& text) {
    Reader reader(text);
    Point point;
    if (reader.pair(point.x, point.y) && reader.atEnd()) {
        return point;
    }
    return std::nullopt;
}

std::optional<Size> sizeFromString(const std::string& text) {
    Reader reader(text);
    Size size;
    if (reader.pair(size.width, size.height) && reader.atEnd()) {
        return size;
    }
    return std::nullopt;
}

std::optional<Rect> rectFromString(const std::string& text) {
    Reader reader(text);
    Rect rect;
    if (reader.symbol('{') && reader.pair(rect.origin.x, rect.origin.y) && reader.symbol(',') &&
        reader.pair(rect.size.width, rect.size.height) && reader.symbol('}') && reader.atEnd()) {
        return rect;
    }
    return std::nullopt;
}

} // namespace eng
