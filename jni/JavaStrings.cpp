/*
 * Converts text between Java's UTF-16 and standard UTF-8 by decoding to code points and encoding
 * them again. The two converters work on plain C++ strings and touch no JNI; the two Java
 * functions copy characters across the boundary and pass them through these converters. Malformed
 * input never stops a conversion: the bad part becomes U+FFFD and reading goes on.
 */
#include "jni/JavaStrings.hpp"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Expects a code point up to U+10FFFF. For example U+20AC takes the third branch and gives E2 82
// AC.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void appendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        // Removing 0x10000 leaves 20 bits, ten for each half: U+1F600 leaves 0xF600, which gives
        // D83D and DE00.
        out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
}

/// A sequence's length by its first byte and the range its second byte must lie in, which
/// rules out overlong forms, surrogates and code points above U+10FFFF; length 0 for a
/// byte that starts no sequence.
struct Lead {
    int length;
    unsigned char low;
    unsigned char high;
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {1, 0, 0};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (byte == 0xE0) {
        // E0 80 to E0 9F would encode values below U+0800, which have shorter forms.
        return {3, 0xA0, 0xBF};
    }
    if (byte == 0xED) {
        // ED A0 and above would encode surrogates; ED 9F BF is U+D7FF, the last value before them.
        return {3, 0x80, 0x9F};
    }
    if (byte >= 0xE1 && byte <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (byte == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (byte >= 0xF1 && byte <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (byte == 0xF4) {
        // F4 8F BF BF is U+10FFFF, the highest code point.
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

} // namespace

std::string utf8FromUtf16(const std::u16string& units) {
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half was consumed with its pair, so the loop must not read it again.
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string utf16FromUtf8(const std::string& bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const Lead lead = leadOf(first);
        if (lead.length == 0) {
            appendUtf16(out, kReplacement);
            ++i;
            continue;
        }
        // The shift keeps only the payload bits of the first byte: 0x1F for length 2, 0x0F for 3,
        // 0x07 for 4.
        char32_t code = lead.length == 1 ? first : first & (0x7F >> lead.length);
        // a cut-short sequence is replaced once, as far as it went, and reading resumes at
        // the byte that broke it
        size_t taken = 1;
        // In E2 82 41 the byte 41 stops the loop with taken at 2, so one U+FFFD is written and 41
        // is read next as the letter A.
        for (; taken < static_cast<size_t>(lead.length) && i + taken < bytes.size(); ++taken) {
            const auto next = static_cast<unsigned char>(bytes[i + taken]);
            const unsigned char low = taken == 1 ? lead.low : 0x80;
            const unsigned char high = taken == 1 ? lead.high : 0xBF;
            if (next < low || next > high) {
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        appendUtf16(out, taken == static_cast<size_t>(lead.length) ? code : kReplacement);
        i += taken;
    }
    return out;
}

std::optional<std::string> stringFromJava(JNIEnv* env, jstring text) {
    if (!text) {
        return std::nullopt;
    }
    const jsize length = env->GetStringLength(text);
    const jchar* chars = env->GetStringChars(text, nullptr);
    if (!chars) {
        return std::nullopt;
    }
    // The length is passed because the characters need not end in a zero; the copy is made before
    // they are released.
    const std::u16string units(reinterpret_cast<const char16_t*>(chars),
                               static_cast<size_t>(length));
    env->ReleaseStringChars(text, chars);
    return utf8FromUtf16(units);
}

jstring stringToJava(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf16FromUtf8(text);
    // The explicit length keeps zero characters inside the text.
    return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                          static_cast<jsize>(units.size()));
}
