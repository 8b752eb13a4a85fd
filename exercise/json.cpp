// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace exercise {

namespace {

    // Writes one JSON value into a string; commas come by themselves.
    class JsonWriter {
    public:
        // Each writing call returns the writer, so calls can be chained. Nesting is not checked:
        // the caller must pair every begin with its end and give every key one value.
        JsonWriter &beginObject() { return open('{'); }
        JsonWriter &endObject() { return close('}'); }
        JsonWriter &beginArray() { return open('['); }
        JsonWriter &endArray() { return close(']'); }

        // The comma, if one is due, goes before the name. m_afterKey then keeps the value that
        // follows from getting a comma of its own, so two pairs come out as {"a":1,"b":2}.
        JsonWriter &key(std::string_view name)
        {
            separate();
            quoted(name);
            m_text += ':';
            m_afterKey = true;
            return *this;
        }

        JsonWriter &value(std::string_view text)
        {
            separate();
            quoted(text);
            return *this;
        }
        // This overload is needed for more than null: without it a C string would convert to bool
        // in preference to string_view, and every caption would be written as true.
        JsonWriter &value(const char *text)
        {
            if (!text)
                return raw("null");
            return value(std::string_view(text));
        }
        JsonWriter &value(int number) { return raw(std::to_string(number)); }
        JsonWriter &value(bool flag) { return raw(flag ? "true" : "false"); }
        JsonWriter &value(Rgb colour)
        {
            // Seven characters and the terminator fill the array exactly. The view takes just the
            // seven, so FF, C0, FF becomes "#FFC0FF".
            std::array<char, 8> hex {};
            std::snprintf(
                hex.data(), hex.size(), "#%02X%02X%02X", colour.red, colour.green, colour.blue);
            return value(std::string_view(hex.data(), 7));
        }

        // Moves the text out, so this has to be the last call on a writer.
        std::string take() { return std::move(m_text); }

    private:
        // An object or array is itself a value and may need a comma before it, so separate() runs
        // first. It also clears m_first, which is why the flag is set only after the bracket.
        JsonWriter &open(char bracket)
        {
            separate();
            m_text += bracket;
            m_first = true;
            return *this;
        }
        // A closing bracket takes no comma. Clearing m_first matters after an empty object or
        // array, where it is still set: the next sibling would otherwise follow without a comma.
        JsonWriter &close(char bracket)
        {
            m_text += bracket;
            m_first = false;
            return *this;
        }
        // Writes the text unquoted and unescaped, so it suits only numbers, true, false and null.
        JsonWriter &raw(std::string_view text)
        {
            separate();
            m_text += text;
            return *this;
        }
        // Called once before every key, value and opening bracket. One m_first flag is enough
        // without a stack: when an inner object closes, the outer one holds at least that object
        // and so is no longer at its first element.
        void separate()
        {
            if (!m_afterKey && !m_first)
                m_text += ',';
            m_afterKey = false;
            m_first = false;
        }
        void quoted(std::string_view text)
        {
            m_text += '"';
            // Runs of characters that need no escape go in whole; UTF-8 as it is.
            const auto needsEscape = [](char c) {
                return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
            };
            // Start of the text not yet copied. For a"b the loop copies a, writes the escaped
            // quote and moves run to b, which the append after the loop adds.
            auto run = text.begin();
            for (auto c = text.begin(); c != text.end(); ++c) {
                if (!needsEscape(*c))
                    continue;
                m_text.append(run, c);
                run = c + 1;
                if (*c == '"' || *c == '\\') {
                    m_text += '\\';
                    m_text += *c;
                } else if (*c == '\n') {
                    m_text += "\\n";
                } else {
                    std::array<char, 8> escape {};
                    std::snprintf(escape.data(), escape.size(), "\\u%04X", unsigned(*c));
                    m_text += escape.data();
                }
            }
            m_text.append(run, text.end());
            m_text += '"';
        }

        std::string m_text;
        bool m_first = true; // nothing yet in the object or array just opened
        // Set by key() and cleared by the next separate(), which is the one for that key's value.
        bool m_afterKey = false;
    };

    // The names are part of the JSON a reader matches on, so renaming an enumerator need not
    // change them. The empty string is reached only by a value outside the enumeration.
    const char *kindName(ControlKind kind)
    {
        switch (kind) {
        case ControlKind::Label:
            return "Label";
        case ControlKind::TextBox:
            return "TextBox";
        case ControlKind::PushButton:
            return "PushButton";
        case ControlKind::Frame:
            return "Frame";
        case ControlKind::Line:
            return "Line";
        case ControlKind::Circle:
            return "Circle";
        }
        return "";
    }

    const char *fontName(FontRole role)
    {
        switch (role) {
        case FontRole::Default:
            return "Default";
        case FontRole::Bold:
            return "Bold";
        case FontRole::TitleItalic:
            return "TitleItalic";
        case FontRole::Large:
            return "Large";
        }
        return "";
    }

    const char *iconName(MessageIcon icon)
    {
        switch (icon) {
        case MessageIcon::Information:
            break;
        }
        return "Information";
    }

    void writeControl(JsonWriter &json, const ControlSpec &c)
    {
        json.beginObject();
        json.key("name").value(c.name).key("kind").value(kindName(c.kind));
        // A line keeps its two end points in the fields that hold position and size for other
        // kinds. The help window's Line1 is written as x1 720, y1 1680, x2 720, y2 1080.
        if (c.kind == ControlKind::Line) {
            json.key("x1").value(c.left).key("y1").value(c.top);
            json.key("x2").value(c.width).key("y2").value(c.height);
        } else {
            json.key("left").value(c.left).key("top").value(c.top);
            json.key("width").value(c.width).key("height").value(c.height);
        }
        json.key("tabIndex").value(c.tabIndex).key("text").value(c.text);
        json.key("parent").value(c.parent).key("font").value(fontName(c.font));
        json.key("alignment").value(c.alignment == Alignment::Center ? "Center" : "Left");
        // The key is written alone because its value has two forms, a colour string or null when
        // the control has no background of its own.
        json.key("background");
        if (c.background)
            json.value(*c.background);
        else
            json.value(static_cast<const char *>(nullptr));
        json.key("maxLength").value(c.maxLength);
        json.key("enabled").value(c.enabled).key("readOnly").value(c.readOnly);
        json.key("accessibleName").value(c.accessibleName);
        json.key("accessibleDescription").value(c.accessibleDescription);
        json.key("toolTip").value(c.toolTip).key("input").value(c.input);
        // Written in pixels already worked out from face and step, so a reader needs no rule of
        // its own: an 11 px label with Spacing gets 14, with Height 15.
        if (c.kind == ControlKind::Label)
            json.key("lineStep").value(lineStepPixels(c));
        if (!c.paragraphRows.empty()) {
            json.key("paragraphRows").beginArray();
            for (const char *row : c.paragraphRows)
                json.value(row);
            json.endArray();
        }
        // The other kinds also carry a pen, but only with its default values, so it is left out
        // for them; the circle look below is treated likewise.
        if (c.kind == ControlKind::Line) {
            json.key("pen").beginObject().key("colour").value(c.pen.colour);
            json.key("width").value(c.pen.width);
            json.key("style").value(c.pen.style == PenStyle::Dash ? "Dash" : "Solid");
            json.endObject();
        }
        if (c.kind == ControlKind::Circle) {
            json.key("circle").beginObject().key("fill").value(c.circle.fill);
            json.key("outline").value(c.circle.outline);
            json.key("outlineWidth").value(c.circle.outlineWidth).endObject();
        }
        json.endObject();
    }

} // namespace

std::string windowJson(const WindowSpec &window)
{
    JsonWriter json;
    json.beginObject();
    json.key("name").value(window.name).key("title").value(window.title);
    json.key("clientWidth").value(window.clientWidth);
    json.key("clientHeight").value(window.clientHeight);
    json.key("background").value(window.background);
    json.key("firstFocus").value(window.firstFocus);
    json.key("cancelButton").value(window.cancelButton);
    // Every face is written once under the name that fontName gives it. The controls and the
    // balloon refer to a face by that same name, so both sides must keep using fontName.
    json.key("fonts").beginObject();
    for (const FontRole role : kFontRoles) {
        const FontSpec font = fontSpec(role);
        json.key(fontName(role)).beginObject();
        json.key("family").value(font.family).key("pixelSize").value(font.pixelSize);
        json.key("bold").value(font.bold).key("italic").value(font.italic);
        json.key("lines").beginObject().key("baseline").value(font.lines.baseline);
        json.key("height").value(font.lines.height).key("spacing").value(font.lines.spacing);
        // Closes "lines" first, then the face.
        json.endObject().endObject();
    }
    json.endObject();
    // Without a balloon the key is missing altogether, unlike cancelButton, which is written as
    // null.
    if (window.workingBalloon) {
        const WorkingBalloonSpec &balloon = *window.workingBalloon;
        json.key("workingBalloon").beginObject();
        json.key("headingFont").value(fontName(balloon.headingFont));
        json.key("headingLineHeight")
            .value(lineStepPixels(balloon.headingFont, balloon.headingLineStep));
        json.key("textFont").value(fontName(balloon.textFont));
        json.key("textLineStep").value(lineStepPixels(balloon.textFont, balloon.textLineStep));
        json.endObject();
    }
    // The array keeps the table's order, topmost first, which is the only record of how the
    // controls overlap.
    json.key("controls").beginArray();
    for (const ControlSpec &control : window.controls)
        writeControl(json, control);
    json.endArray();
    json.endObject();
    return json.take();
}

// Line breaks in the text survive as \n escapes, so the JSON itself stays on one line.
std::string messageBoxJson(const MessageBoxSpec &box)
{
    JsonWriter json;
    json.beginObject();
    json.key("name").value(box.name).key("title").value(box.title);
    json.key("icon").value(iconName(box.icon)).key("text").value(box.text);
    json.key("button").value(box.button);
    json.endObject();
    return json.take();
}

// Each part is written only when it is present, so effects with nothing set give {}. A reader must
// expect any of the keys to be missing.
std::string effectsJson(const Effects &effects)
{
    JsonWriter json;
    json.beginObject();
    if (!effects.results.empty()) {
        json.key("results").beginArray();
        for (const ResultWrite &result : effects.results) {
            json.beginObject().key("box").value(result.box).key("text").value(result.text);
            json.key("working").value(result.working).endObject();
        }
        json.endArray();
    }
    if (!effects.announcement.empty())
        json.key("announcement").value(effects.announcement);
    if (effects.workingView) {
        const WorkingView &view = *effects.workingView;
        json.key("workingView").beginObject();
        json.key("left").value(view.area.left).key("top").value(view.area.top);
        json.key("width").value(view.area.width).key("height").value(view.area.height);
        json.key("heading").value(view.heading).key("text").value(view.text);
        json.endObject();
    }
    // Tests whether a width is present, not its value: a width of 0 would still be written.
    if (effects.clientWidth)
        json.key("clientWidth").value(*effects.clientWidth);
    if (!effects.visibility.empty()) {
        // Control names serve as keys here, with the flag as value. Nothing merges entries, so two
        // for the same control would repeat the key.
        json.key("visibility").beginObject();
        for (const auto &[control, visible] : effects.visibility)
            json.key(control).value(visible);
        json.endObject();
    }
    if (!effects.window.empty())
        json.key("window").value(effects.window);
    if (!effects.dialog.empty())
        json.key("dialog").value(effects.dialog);
    json.endObject();
    return json.take();
}

std::string captionJson(const CaptionWrite &caption)
{
    JsonWriter json;
    json.beginObject();
    // The caption decides for both keys: when it is empty the result is {}, even if there is a
    // text.
    if (!caption.caption.empty())
        json.key("caption").value(caption.caption).key("text").value(caption.text);
    json.endObject();
    return json.take();
}

} // namespace exercise
