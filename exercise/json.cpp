// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json.h"

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace exercise {

namespace {

    // The digits of value in upper-case hexadecimal, exactly digits of them
    // (no printf, which would bring its whole formatter into the web build).
    void appendHex(std::string &text, unsigned value, int digits)
    {
        // Starts from the highest digit asked for: 0xC0 with two digits uses shifts 4 and 0 and
        // gives "C0". Leading zeros are kept, and digits above the number asked for are dropped.
        for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
            text += "0123456789ABCDEF"[(value >> shift) & 0xFu];
    }

    // Writes one JSON value into a string; commas come by themselves.
    class JsonWriter {
    public:
        // Each of these returns the writer, so that calls can be chained. The caller has to pair
        // every begin with its end and give each key exactly one value.
        JsonWriter &beginObject() { return open('{'); }
        JsonWriter &endObject() { return close('}'); }
        JsonWriter &beginArray() { return open('['); }
        JsonWriter &endArray() { return close(']'); }

        JsonWriter &key(std::string_view name)
        {
            // The comma, if one is due, goes before the key. The flag set afterwards keeps the
            // value's own separate() from putting another between the colon and the value.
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
        // This overload is needed for string literals and char pointers: without it C++ would
        // prefer the built-in conversion from pointer to bool over the one to string_view, and a
        // name would come out as true.
        JsonWriter &value(const char *text)
        {
            // A null pointer becomes JSON null, which a reader can tell from the empty string "".
            // A string_view must not be made from a null pointer.
            if (!text)
                return raw("null");
            return value(std::string_view(text));
        }
        JsonWriter &value(int number) { return raw(std::to_string(number)); }
        // Drawing coordinates: whole numbers as such, others to a hundredth
        // of a unit, the same digits in every build.
        JsonWriter &value(double number)
        {
            // Working in whole hundredths avoids the locale and the formatting of floating point:
            // 3.14159 becomes 314 and is written as 3.14.
            const long long hundredths = std::llround(number * 100);
            std::string text = std::to_string(hundredths / 100);
            // Integer division drops the sign between -1 and 0: -0.5 is -50 hundredths, whose
            // quotient is 0, so the minus is put back by hand. From -1 down the quotient carries
            // it.
            if (hundredths < 0 && hundredths > -100)
                text.insert(0, "-");
            // The remainder has the sign of the number, so its absolute value is taken. -2.5
            // leaves -50 and adds ".5", while a whole number leaves 0 and gets no point.
            if (const long long rest = std::llabs(hundredths % 100); rest != 0) {
                text += '.';
                // The tenths are written even when they are 0, so 5 hundredths give ".05"; the
                // second digit is left out when it is 0, so 50 give ".5".
                text += char('0' + rest / 10);
                if (rest % 10 != 0)
                    text += char('0' + rest % 10);
            }
            return raw(text);
        }
        JsonWriter &value(bool flag) { return raw(flag ? "true" : "false"); }
        JsonWriter &value(Rgb colour)
        {
            // Two digits for each channel keep the length fixed: 0xFF, 0xC0, 0xFF gives "#FFC0FF".
            std::string hex = "#";
            for (const unsigned channel : { colour.red, colour.green, colour.blue })
                appendHex(hex, channel, 2);
            return value(std::string_view(hex));
        }

        // Moves the text out, so this is the last call on a writer.
        std::string take() { return std::move(m_text); }

    private:
        JsonWriter &open(char bracket)
        {
            // An object or array is itself a value in whatever encloses it, so its comma is
            // settled first; only then does m_first start afresh for the new level.
            separate();
            m_text += bracket;
            m_first = true;
            return *this;
        }
        JsonWriter &close(char bracket)
        {
            m_text += bracket;
            // Needed after an empty object or array, where m_first is still true: without this,
            // two empty arrays in a row would come out as [][] with no comma between them.
            m_first = false;
            return *this;
        }
        // The text goes in without quotes or escapes, so it has to be a complete JSON token
        // already; the callers pass numbers, true, false and null.
        JsonWriter &raw(std::string_view text)
        {
            separate();
            m_text += text;
            return *this;
        }
        void separate()
        {
            // No comma after a key or directly after an opening bracket, otherwise one. For an
            // object with two numbers this gives {"a":1,"b":2}. Both flags are spent by the one
            // item they were set for.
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
                // The cast matters where char is signed: the bytes of a Cyrillic letter in UTF-8
                // would be negative there, count as less than 0x20 and be escaped one by one.
                return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
            };
            auto run = text.begin();
            for (auto c = text.begin(); c != text.end(); ++c) {
                if (!needsEscape(*c))
                    continue;
                // Copies what has gathered since the last escape, then moves run past the
                // character about to be escaped. For a"b this writes a, then the escaped quote,
                // and leaves b for the append after the loop.
                m_text.append(run, c);
                run = c + 1;
                if (*c == '"' || *c == '\\') {
                    m_text += '\\';
                    m_text += *c;
                } else if (*c == '\n') {
                    m_text += "\\n";
                } else {
                    m_text += "\\u";
                    appendHex(m_text, static_cast<unsigned char>(*c), 4);
                }
            }
            // Writes what follows the last escape, or the whole text when nothing needed one.
            m_text.append(run, text.end());
            m_text += '"';
        }

        std::string m_text;
        bool m_first = true; // nothing yet in the object or array just opened
        bool m_afterKey = false;
    };

    const char *kindName(ControlKind kind)
    {
        // There is no default case, so a compiler that checks switches over enums can report a
        // kind without a name. The return after the switch covers values outside the enum.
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
        // A line's spec keeps its end point in width and height. The help window's Line3, with
        // 720, 1680, 1200 and 1920, runs from (720, 1680) to (1200, 1920), so those two must not
        // be read as a size.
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
        // The key is written in either case, with null for a control that has no background of its
        // own; the typed null pointer picks the overload that writes it.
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
        if (c.kind == ControlKind::Label)
            json.key("lineStep").value(lineStepPixels(c));
        // Left out altogether when there are no rows, unlike the keys above, so a reader has to
        // allow for its absence.
        if (!c.paragraphRows.empty()) {
            json.key("paragraphRows").beginArray();
            for (const char *row : c.paragraphRows)
                json.value(row);
            json.endArray();
        }
        if (c.kind == ControlKind::Line) {
            // Inside "drawing", x1 to y2 occur a second time with what lineDrawing() works out;
            // the outer ones remain the spec's own ends.
            const LineDrawing drawing = lineDrawing(c);
            json.key("drawing").beginObject();
            json.key("left").value(drawing.left).key("top").value(drawing.top);
            json.key("width").value(drawing.width).key("height").value(drawing.height);
            json.key("x1").value(drawing.x1).key("y1").value(drawing.y1);
            json.key("x2").value(drawing.x2).key("y2").value(drawing.y2);
            json.key("slanted").value(drawing.slanted).endObject();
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
    // Keyed by the names that fontName() gives, the same ones each control writes as its "font",
    // so a reader finds a control's font by that name.
    json.key("fonts").beginObject();
    for (const FontRole role : kFontRoles) {
        const FontSpec font = fontSpec(role);
        json.key(fontName(role)).beginObject();
        json.key("family").value(font.family).key("pixelSize").value(font.pixelSize);
        json.key("bold").value(font.bold).key("italic").value(font.italic);
        json.key("lines").beginObject().key("baseline").value(font.lines.baseline);
        json.key("height").value(font.lines.height).key("spacing").value(font.lines.spacing);
        // The first call closes "lines", the second the font; the object of all fonts is closed
        // after the loop.
        json.endObject().endObject();
    }
    json.endObject();
    // Only a window with a balloon gets this key. Both line steps go through lineStepPixels(),
    // each with its own font, so the reader gets finished numbers and not the rule behind them.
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
    json.key("controls").beginArray();
    // The array keeps the order of the table, which in the help window runs from the topmost
    // control down, so sorting the rows would change which control covers which.
    for (const ControlSpec &control : window.controls)
        writeControl(json, control);
    json.endArray();
    if (!window.readingOrder.empty()) {
        json.key("readingOrder").beginArray();
        for (const char *name : window.readingOrder)
            json.value(name);
        json.endArray();
    }
    json.endObject();
    return json.take();
}

std::string messageBoxJson(const MessageBoxSpec &box)
{
    JsonWriter json;
    json.beginObject();
    json.key("name").value(box.name).key("title").value(box.title);
    // A line feed in the text, such as the one between the two lines of the about box, goes out as
    // the escape \n and is a line feed again once the JSON is parsed.
    json.key("icon").value(iconName(box.icon)).key("text").value(box.text);
    json.key("button").value(box.button);
    json.endObject();
    return json.take();
}

std::string pageJson(const PageDescription &page)
{
    JsonWriter json;
    json.beginObject();
    json.key("title").value(page.title).key("description").value(page.description);
    json.key("heading").value(page.heading).key("instruction").value(page.instruction);
    json.key("actualSizeSwitch").value(page.actualSizeSwitch);
    json.key("fontsLicence").value(page.fontsLicence);
    json.key("teacherTitle").value(page.teacherTitle);
    json.key("teacherDescription").value(page.teacherDescription);
    json.key("loadFailed").value(page.loadFailed).key("actionFailed").value(page.actionFailed);
    json.key("rightPanelLeft").value(page.rightPanelLeft);
    json.endObject();
    return json.take();
}

namespace {

    const char *elementKindName(ElementKind kind)
    {
        // Works as kindName() does: a kind added to the enum needs a case here, or panelJson()
        // sends an empty string for it.
        switch (kind) {
        case ElementKind::Heading:
            return "Heading";
        case ElementKind::Paragraph:
            return "Paragraph";
        case ElementKind::Field:
            return "Field";
        case ElementKind::Button:
            return "Button";
        case ElementKind::Output:
            return "Output";
        case ElementKind::Status:
            return "Status";
        case ElementKind::List:
            return "List";
        case ElementKind::Picture:
            return "Picture";
        case ElementKind::Link:
            return "Link";
        case ElementKind::Choice:
            return "Choice";
        case ElementKind::Checkbox:
            return "Checkbox";
        case ElementKind::Slip:
            return "Slip";
        case ElementKind::Table:
            return "Table";
        }
        return "";
    }

    const char *shapeKindName(ShapeKind kind)
    {
        switch (kind) {
        case ShapeKind::Rect:
            return "Rect";
        case ShapeKind::Circle:
            return "Circle";
        case ShapeKind::Line:
            return "Line";
        case ShapeKind::Polyline:
            return "Polyline";
        case ShapeKind::Text:
            return "Text";
        }
        return "";
    }

    void writeArea(JsonWriter &json, const TwipsRect &area)
    {
        // Adds four members to the object that is already open and opens none of its own, so the
        // area's numbers lie beside the operation's other keys.
        json.key("left").value(area.left).key("top").value(area.top);
        json.key("width").value(area.width).key("height").value(area.height);
    }

    void writeDrawing(JsonWriter &json, const Drawing &drawing)
    {
        // Writes the key as well as the object, so it may be called only between the members of an
        // open object, as SetPicture and SetSlip do.
        json.key("drawing").beginObject();
        json.key("width").value(drawing.width).key("height").value(drawing.height);
        json.key("shapes").beginArray();
        for (const Shape &shape : drawing.shapes) {
            json.beginObject().key("kind").value(shapeKindName(shape.kind));
            // One flat list of numbers whatever the shape; each goes through the double overload
            // and so is rounded to hundredths.
            json.key("coordinates").beginArray();
            for (const double coordinate : shape.coordinates)
                json.value(coordinate);
            json.endArray();
            json.key("role").value(shape.role);
            // Shapes of other kinds have no "text" key at all.
            if (shape.kind == ShapeKind::Text)
                json.key("text").value(shape.text);
            json.endObject();
        }
        json.endArray().endObject();
    }

    // One operation as an object whose "op" names its kind.
    struct OperationWriter {
        // A reference, so that what is written lands in operationJson()'s writer. That function
        // opens and closes the braces; the operators below only add members.
        JsonWriter &json;

        // std::visit needs an overload for every type the Operation variant can hold, so an
        // operation added to the variant without one here does not compile.
        void operator()(const SetText &o) const
        {
            begin("setText", o.window).key("control").value(o.control);
            json.key("text").value(o.text);
        }
        void operator()(const SetDescription &o) const
        {
            begin("setDescription", o.window).key("control").value(o.control);
            json.key("text").value(o.text);
        }
        void operator()(const SetShown &o) const
        {
            begin("setShown", o.window).key("control").value(o.control);
            json.key("shown").value(o.shown);
        }
        void operator()(const SetEnabled &o) const
        {
            begin("setEnabled", o.window).key("control").value(o.control);
            json.key("enabled").value(o.enabled);
        }
        void operator()(const SetInvalid &o) const
        {
            begin("setInvalid", o.window).key("control").value(o.control);
            json.key("invalid").value(o.invalid);
        }
        void operator()(const SetClientWidth &o) const
        {
            begin("setClientWidth", o.window).key("twips").value(o.twips);
        }
        void operator()(const ShowWindow &o) const { begin("showWindow", o.window); }
        void operator()(const OpenDialog &o) const
        {
            // Written without begin(), which would add a "window" key; a dialog, an announcement
            // and an address belong to no window.
            json.key("op").value("openDialog").key("dialog").value(o.dialog);
        }
        void operator()(const Announce &o) const
        {
            json.key("op").value("announce").key("text").value(o.text);
        }
        void operator()(const ShowWorking &o) const
        {
            begin("showWorking", o.window);
            writeArea(json, o.area);
            json.key("heading").value(o.heading).key("text").value(o.text);
        }
        void operator()(const SetList &o) const
        {
            begin("setList", o.window).key("control").value(o.control);
            json.key("items").beginArray();
            // The items stay in one flat array, and a nested list shows only through each item's
            // depth, so their order has to be kept.
            for (const ListItem &item : o.items) {
                json.beginObject().key("depth").value(item.depth);
                json.key("text").value(item.text).endObject();
            }
            json.endArray();
        }
        void operator()(const SetPicture &o) const
        {
            begin("setPicture", o.window).key("control").value(o.control);
            json.key("accessibleName").value(o.accessibleName);
            writeDrawing(json, o.drawing);
        }
        void operator()(const SetAddress &o) const
        {
            json.key("op").value("setAddress").key("fragment").value(o.fragment);
        }
        void operator()(const CopyText &o) const
        {
            json.key("op").value("copyText").key("text").value(o.text);
            json.key("window").value(o.window).key("control").value(o.control);
        }

        void operator()(const SavePackage &o) const
        {
            json.key("op").value("savePackage").key("fileName").value(o.fileName);
            json.key("manifest").value(o.manifest).key("sheet").value(o.sheet);
        }
        void operator()(const SetSlip &o) const
        {
            begin("setSlip", o.window).key("control").value(o.control);
            json.key("title").value(o.title).key("task").value(o.task);
            json.key("pictureName").value(o.pictureName);
            writeDrawing(json, o.drawing);
            json.key("link").value(o.link).key("linkText").value(o.linkText);
            // Empty notes or blanks still go out, as [], so both keys are present in every slip.
            texts("notes", o.notes);
            texts("blanks", o.blanks);
            json.key("sheet").value(o.sheet);
        }
        void operator()(const SetTable &o) const
        {
            begin("setTable", o.window).key("control").value(o.control);
            json.key("heading").value(o.heading);
            texts("columns", o.columns);
            json.key("rows").beginArray();
            // Each row becomes an array of strings of its own length; nothing here fills it up or
            // cuts it to the number of columns.
            for (const std::vector<std::string> &row : o.rows) {
                json.beginArray();
                for (const std::string &cell : row)
                    json.value(cell);
                json.endArray();
            }
            json.endArray();
        }
        void operator()(const Focus &o) const
        {
            begin("focus", o.window).key("control").value(o.control);
        }

        void texts(const char *key, const std::vector<std::string> &list) const
        {
            json.key(key).beginArray();
            for (const std::string &text : list)
                json.value(text);
            json.endArray();
        }

        JsonWriter &begin(const char *op, const std::string &window) const
        {
            // Starts the members, not an object: it writes "op" and "window" and returns the
            // writer, so that the caller can chain "control" to it.
            return json.key("op").value(op).key("window").value(window);
        }
    };

} // namespace

std::string operationJson(const Operation &operation)
{
    JsonWriter json;
    json.beginObject();
    // The order of keys and the form of numbers are fixed, so equal operations give equal text.
    // DrawnState remembers this text for each state, so anything that varied between calls would
    // make an unchanged state look changed.
    std::visit(OperationWriter { json }, operation);
    json.endObject();
    return json.take();
}

std::string operationsJson(const Operations &operations)
{
    // Put together by hand, because each operation is finished JSON already and the writer's
    // value() would quote it as a string.
    std::string json = "[";
    for (const Operation &operation : operations) {
        // A length above 1 means that something follows the opening bracket, so the first
        // operation gets no comma and an empty list gives [].
        if (json.size() > 1)
            json += ',';
        json += operationJson(operation);
    }
    return json += ']';
}

std::string panelJson(const PanelDescription &panel)
{
    JsonWriter json;
    json.beginObject();
    json.key("name").value(panel.name).key("heading").value(panel.heading);
    json.key("elements").beginArray();
    for (const PanelElement &element : panel.elements) {
        json.beginObject().key("name").value(element.name);
        json.key("kind").value(elementKindName(element.kind)).key("text").value(element.text);
        json.key("accessibleName").value(element.accessibleName);
        json.key("partner").value(element.partner);
        // The key is there for each element, but only a field carries the limit; the others get 0.
        json.key("maxLength").value(element.kind == ElementKind::Field ? kLongestFieldText : 0);
        // Like the rows of a paragraph, the options are left out when there are none.
        if (!element.options.empty()) {
            json.key("options").beginArray();
            for (const char *option : element.options)
                json.value(option);
            json.endArray();
        }
        json.endObject();
    }
    json.endArray().endObject();
    return json.take();
}

std::string lookJson(const Look &look)
{
    JsonWriter json;
    json.beginObject();
    json.key("text").value(look.text).key("outline").value(look.outline);
    json.key("focus").value(look.focus).key("buttonFace").value(look.buttonFace);
    json.key("base").value(look.base).key("disabledBase").value(look.disabledBase);
    json.key("disabledText").value(look.disabledText);
    json.key("neutralWindow").value(look.neutralWindow);
    json.key("balloonBase").value(look.balloonBase);
    json.key("balloonPadding").value(look.balloonPadding);
    json.key("frameCaptionIndent").value(look.frameCaptionIndent);
    json.key("frameCaptionGap").value(look.frameCaptionGap);
    // A constant and not a part of the look; it travels with it so that the reader converts twips
    // by the same factor as this code.
    json.key("twipsPerPixel").value(kTwipsPerPixel);
    json.endObject();
    return json.take();
}

std::string namesJson(std::span<const std::string_view> names)
{
    JsonWriter json;
    // No names give an empty array, never null.
    json.beginArray();
    for (const std::string_view name : names)
        json.value(name);
    json.endArray();
    return json.take();
}

std::string scormValuesJson(const ScormValues &values)
{
    JsonWriter json;
    json.beginArray();
    // Each value is a pair in an array, as in [["a","1"],["b","2"]]. Unlike the keys of an object,
    // this keeps the order of the values and allows an element to occur twice.
    for (const ScormValue &value : values)
        json.beginArray().value(value.element).value(value.value).endArray();
    json.endArray();
    return json.take();
}

std::string errorJson(std::string_view message)
{
    JsonWriter json;
    // The message goes through the same escaping as other texts, so quotes or line feeds in it
    // still leave valid JSON.
    json.beginObject().key("error").value(message).endObject();
    return json.take();
}

} // namespace exercise
