// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/base/paint_area.h"
#include "core/base/rect.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// JSON as the bridge speaks it with the page: a writer of the documents the
// core hands the page, and a reader of what the page hands the core (an
// action's arguments, a catalogue). Small documents, made and read a few
// times a second at most: plain string appends and a recursive reader do.
namespace bahnwender::web {

class JsonWriter {
public:
    JsonWriter& Raw(std::string_view text)
    {
        out_ += text;
        return *this;
    }
    JsonWriter& String(std::string_view text);
    JsonWriter& Int(long long value) { return Raw(std::to_string(value)); }
    JsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
    JsonWriter& Key(std::string_view key) { return String(key).Raw(":"); }
    // A comma before every element but the first of an array or object:
    // Next() returns the writer after writing one where one is due.
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& Next();
    JsonWriter& Box(Rect box);
    JsonWriter& Colour(Rgb colour);
    // A text or null.
    JsonWriter& TextOrNull(const std::string* text) { return text ? String(*text) : Raw("null"); }

    std::string Take() { return std::move(out_); }

private:
    std::string out_;
    std::vector<bool> first_; // of each array or object open now: nothing written in it yet
};

// A text as a JSON string, quotes included.
std::string JsonString(std::string_view text);

// A JSON value read from text.
class JsonValue {
public:
    using Members = std::vector<std::pair<std::string, JsonValue>>;
    using Items = std::vector<JsonValue>;

    // The value the text holds, whole; none for a text that is not JSON or
    // nests deeper than any document of the page.
    static std::optional<JsonValue> Parse(std::string_view text);

    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsNumber() const { return std::holds_alternative<double>(value_); }
    bool IsObject() const { return std::holds_alternative<Members>(value_); }
    // What the value is, or the fallback for a value of another kind.
    std::string_view StringOr(std::string_view fallback) const;
    double NumberOr(double fallback) const;
    // An object's members in their order, an array's items; empty for any
    // other value.
    const Members& MembersOf() const;
    const Items& ItemsOf() const;
    // An object's member of that name; nullptr for none.
    const JsonValue* Member(std::string_view name) const;

private:
    friend class JsonReader;
    std::variant<std::nullptr_t, bool, double, std::string, Items, Members> value_;
};

} // namespace bahnwender::web
