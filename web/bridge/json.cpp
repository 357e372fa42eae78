// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge/json.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace bahnwender::web {

// Turns values into JSON text and JSON text back into values. JsonWriter appends to one string and
// keeps a flag for each open bracket, from which Next() decides whether a comma is due; callers
// put Next() before each element or key. JsonValue::Parse hands its text to a JsonReader, a
// recursive descent over one shared position, at_, that moves past each value and the space behind
// it. A failure at any depth comes back up as nullopt, with no partial value. The accessors of
// JsonValue answer a value of another kind with a fallback, an empty list or nullptr.
JsonWriter& JsonWriter::String(std::string_view text)
{
    out_ += '"';
    for (const char ch : text) {
        switch (ch) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                // The escape takes six characters and the terminating null, 7 of the 8 bytes.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
                out_ += escaped;
            } else {
                out_ += ch; // UTF-8 passes as it is
            }
        }
    }
    out_ += '"';
    return *this;
}

// Writes no comma itself: a bracket inside another needs Next() first, or Key() for a member's
// value.
JsonWriter& JsonWriter::Open(char bracket)
{
    out_ += bracket;
    first_.push_back(true);
    return *this;
}

// Needs a bracket still open, since pop_back on an empty vector is undefined, and the caller
// passes the character that matches it. The enclosing bracket's flag was already cleared by the
// Next() before the inner Open.
JsonWriter& JsonWriter::Close(char bracket)
{
    out_ += bracket;
    first_.pop_back();
    return *this;
}

// For [1,2] the first Next() finds the flag true, writes nothing and clears it; the second finds
// it false and writes the comma. Outside any bracket it does nothing.
JsonWriter& JsonWriter::Next()
{
    if (!first_.empty() && !first_.back())
        out_ += ',';
    if (!first_.empty())
        first_.back() = false;
    return *this;
}

// The order is left, top, width, height, so the last two are sizes and not the right and bottom
// edges.
JsonWriter& JsonWriter::Box(Rect box)
{
    return Open('[').Next().Int(box.left).Next().Int(box.top).Next().Int(box.width).Next().Int(box.height).Close(']');
}

JsonWriter& JsonWriter::Colour(Rgb colour)
{
    return Open('[').Next().Int(colour.red).Next().Int(colour.green).Next().Int(colour.blue).Close(']');
}

std::string JsonString(std::string_view text)
{
    return JsonWriter().String(text).Take();
}

// A reader over the whole text: each Read reads one value and the space
// after it, or fails.
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    std::optional<JsonValue> ReadWhole()
    {
        // Read() skips space behind a value but not before it, so leading space is taken here.
        SkipSpace();
        std::optional<JsonValue> value = Read(0);
        // Text left over is a failure: "1 2" reads the 1, stops at the 2 and gives nullopt.
        if (!value || at_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    // Deeper than any document the page sends: a text nested deeper is
    // refused rather than read on the stack.
    static constexpr int deepest = 16;

    std::optional<JsonValue> Read(int depth)
    {
        // The outermost value has depth 0, so a number inside sixteen arrays is still read at
        // depth 16, and one inside seventeen is refused.
        if (depth > deepest || at_ >= text_.size())
            return std::nullopt;
        JsonValue value;
        const char c = text_[at_];
        if (c == '{') {
            JsonValue::Members members;
            // ReadString() and Expect() both skip the space behind what they take, so the colon
            // and then the value stand right at at_. Repeated keys are all kept, in the order
            // read.
            if (!ReadList('}', [&] {
                    std::optional<std::string> key = ReadString();
                    if (!key || !Expect(':'))
                        return false;
                    std::optional<JsonValue> member = Read(depth + 1);
                    if (!member)
                        return false;
                    members.emplace_back(std::move(*key), std::move(*member));
                    return true;
                }))
                return std::nullopt;
            value.value_ = std::move(members);
        } else if (c == '[') {
            JsonValue::Items items;
            if (!ReadList(']', [&] {
                    std::optional<JsonValue> item = Read(depth + 1);
                    if (item)
                        items.push_back(std::move(*item));
                    return item.has_value();
                }))
                return std::nullopt;
            value.value_ = std::move(items);
        } else if (c == '"') {
            std::optional<std::string> text = ReadString();
            if (!text)
                return std::nullopt;
            value.value_ = std::move(*text);
        } else if (Word("true")) {
            value.value_ = true;
        } else if (Word("false")) {
            value.value_ = false;
        } else if (Word("null")) {
            value.value_ = nullptr;
        } else {
            // Whatever starts no other kind is tried as a number; a stray character such as ']'
            // fails there because no digit is collected.
            std::optional<double> number = ReadNumber();
            if (!number)
                return std::nullopt;
            value.value_ = *number;
        }
        SkipSpace();
        return value;
    }

    // '[' or '{', elements read by `element` with commas between, then `close`.
    template <class Element>
    bool ReadList(char close, Element element)
    {
        // The caller has already seen the opening bracket, so it is stepped over unchecked.
        ++at_;
        SkipSpace();
        // The empty list is settled before the loop, which demands an element each time round.
        // That is why "[]" reads but "[1,]" fails: after the comma, ']' is no element.
        if (at_ < text_.size() && text_[at_] == close) {
            ++at_;
            return true;
        }
        for (;;) {
            if (!element())
                return false;
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                SkipSpace();
                continue;
            }
            return Expect(close);
        }
    }

    bool Expect(char c)
    {
        if (at_ >= text_.size() || text_[at_] != c)
            return false;
        ++at_;
        SkipSpace();
        return true;
    }

    // Near the end of the text substr gives a shorter piece, which simply does not match. Read()
    // has checked that at_ is inside the text, as substr requires. On a mismatch at_ stays put for
    // the next try.
    bool Word(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    void SkipSpace()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    std::optional<double> ReadNumber()
    {
        const std::size_t start = at_;
        // Collects each character a number may contain, in any order; whether they form one is
        // left to strtod below.
        while (at_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[at_]) != std::string_view::npos)
            ++at_;
        if (at_ == start)
            return std::nullopt;
        // strtod needs a terminating null, which a view into the middle of the text does not have.
        const std::string digits(text_.substr(start, at_ - start));
        char* end = nullptr;
        const double number = std::strtod(digits.c_str(), &end);
        // The whole run must be used up: for "1-2" strtod stops after the 1, so the text is
        // refused.
        if (end != digits.c_str() + digits.size())
            return std::nullopt;
        return number;
    }

    std::optional<std::string> ReadString()
    {
        if (at_ >= text_.size() || text_[at_] != '"')
            return std::nullopt;
        ++at_;
        std::string text;
        while (at_ < text_.size() && text_[at_] != '"') {
            // Up to the next quote or escape in one piece: the page's
            // catalogue is some thirty thousand characters, read as the
            // page starts.
            const std::size_t plain = std::min(text_.find_first_of("\"\\", at_), text_.size());
            if (plain > at_) {
                text.append(text_.substr(at_, plain - at_));
                at_ = plain;
                continue;
            }
            // Only a backslash can stand here: the loop condition excludes the quote, and anything
            // else was appended as plain text.
            ++at_; // the backslash
            if (at_ >= text_.size())
                return std::nullopt;
            const char escaped = text_[at_++];
            switch (escaped) {
            case '"': case '\\': case '/': text += escaped; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': {
                std::optional<unsigned> unit = ReadHex4();
                if (!unit)
                    return std::nullopt;
                unsigned code = *unit;
                // A surrogate pair is one character beyond the first plane.
                if (code >= 0xD800 && code < 0xDC00 && text_.substr(at_, 2) == "\\u") {
                    at_ += 2;
                    std::optional<unsigned> low = ReadHex4();
                    if (!low || *low < 0xDC00 || *low >= 0xE000)
                        return std::nullopt;
                    code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                }
                AppendUtf8(text, code);
                break;
            }
            default: return std::nullopt;
            }
        }
        // The loop also ends when the text runs out; without a closing quote that is a failure.
        if (at_ >= text_.size())
            return std::nullopt;
        ++at_;
        SkipSpace();
        return text;
    }

    // The length is checked once for all four digits, so the loop can index freely. Both letter
    // cases count: "00e9" and "00E9" give 233.
    std::optional<unsigned> ReadHex4()
    {
        if (at_ + 4 > text_.size())
            return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + unsigned(digit);
        }
        return value;
    }

    // Puts the top bits in a lead byte that tells the length, then six bits in each following
    // byte. 0xE9 becomes 0xC3 0xA9, and 0x1F600 becomes 0xF0 0x9F 0x98 0x80.
    static void AppendUtf8(std::string& text, unsigned code)
    {
        if (code < 0x80) {
            text += char(code);
        } else if (code < 0x800) {
            text += char(0xC0 | (code >> 6));
            text += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += char(0xE0 | (code >> 12));
            text += char(0x80 | ((code >> 6) & 0x3F));
            text += char(0x80 | (code & 0x3F));
        } else {
            text += char(0xF0 | (code >> 18));
            text += char(0x80 | ((code >> 12) & 0x3F));
            text += char(0x80 | ((code >> 6) & 0x3F));
            text += char(0x80 | (code & 0x3F));
        }
    }

    // A view, not a copy: the text must outlive the reader. The strings in the values are copies
    // and do not depend on it.
    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<JsonValue> JsonValue::Parse(std::string_view text)
{
    return JsonReader(text).ReadWhole();
}

// The view points into this value or into the fallback's text, so it must not outlive whichever it
// came from.
std::string_view JsonValue::StringOr(std::string_view fallback) const
{
    const std::string* text = std::get_if<std::string>(&value_);
    return text ? std::string_view(*text) : fallback;
}

double JsonValue::NumberOr(double fallback) const
{
    const double* number = std::get_if<double>(&value_);
    return number ? *number : fallback;
}

const JsonValue::Members& JsonValue::MembersOf() const
{
    // A static empty list gives the returned reference something lasting to refer to when the
    // value is no object.
    static const Members none;
    const Members* members = std::get_if<Members>(&value_);
    return members ? *members : none;
}

const JsonValue::Items& JsonValue::ItemsOf() const
{
    static const Items none;
    const Items* items = std::get_if<Items>(&value_);
    return items ? *items : none;
}

// Searches from the front, so the first of several equal names wins. The pointer refers into this
// value and lasts as long as its member list is unchanged.
const JsonValue* JsonValue::Member(std::string_view name) const
{
    for (const auto& [key, value] : MembersOf())
        if (key == name)
            return &value;
    return nullptr;
}

} // namespace bahnwender::web
