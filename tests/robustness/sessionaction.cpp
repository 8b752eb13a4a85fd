// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionaction.h"

#include "sessionrandom.h"

#include <QChar>
#include <Qt>

#include <array>

QString SessionAction::text() const
{
    QString whole;
    for (const QString &piece : pieces)
        whole += piece;
    return whole;
}

QString readable(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            shown += c;
        else
            shown += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
    }
    return shown;
}

namespace {

QString fromCodePoint(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1);
}

// One piece of typed text: mostly one character, drawn from the kinds of
// character that matter to a one-character box: ASCII digits (often, so that
// the counts move), other scripts' digits, letters, combining marks, emoji
// and other characters outside the Basic Multilingual Plane, controls and
// format characters, and invalid UTF-16 (lone or reversed surrogates).
QString randomCharacter(SessionRandom &random)
{
    static constexpr std::array<char32_t, 12> kFormatAndSpace {
        0x200D,
        0x200C,
        0x200F,
        0xFEFF,
        0xFFFD,
        0x00A0,
        0x2028,
        0x0009,
        0x000A,
        0x000D,
        0x0000,
        0x0020,
    };
    static constexpr std::array<char32_t, 5> kOtherDigitZeros { 0x0660, 0x06F0, 0x0966, 0xFF10,
        0x1D7CE };
    const int kind = random.below(100);
    if (kind < 32)
        return QString(QChar(u'0' + random.below(10)));
    if (kind < 42)
        return QString(QChar(char16_t(random.between(0x21, 0x7E))));
    if (kind < 47)
        return QString(QChar(char16_t(random.between(0x0410, 0x044F))));
    if (kind < 55)
        return fromCodePoint(
            kOtherDigitZeros[std::size_t(random.below(5))] + char32_t(random.below(10)));
    if (kind < 60)
        return QString(QChar(char16_t(random.between(0x0300, 0x036F))));
    if (kind < 67)
        return fromCodePoint(char32_t(random.between(0x1F300, 0x1FAFF)));
    if (kind < 73)
        return fromCodePoint(char32_t(random.between(0x10000, 0x10FFFF)));
    if (kind < 83) {
        char16_t unit = char16_t(random.below(0x10000));
        if (QChar::isSurrogate(unit))
            unit = u'?';
        return QString(QChar(unit));
    }
    if (kind < 90)
        return fromCodePoint(
            kFormatAndSpace[std::size_t(random.below(int(kFormatAndSpace.size())))]);
    switch (random.below(3)) {
    case 0:
        return QString(QChar(char16_t(random.between(0xD800, 0xDBFF)))); // a lone high surrogate
    case 1:
        return QString(QChar(char16_t(random.between(0xDC00, 0xDFFF)))); // a lone low surrogate
    default: // a pair in the wrong order
        return QString(QChar(char16_t(random.between(0xDC00, 0xDFFF))))
            + QChar(char16_t(random.between(0xD800, 0xDBFF)));
    }
}

QString randomText(SessionRandom &random)
{
    const int length = random.percent(60) ? 1
        : random.percent(75)              ? random.between(2, 3)
                                          : random.between(4, 12);
    QString text;
    for (int i = 0; i < length; ++i)
        text += randomCharacter(random);
    return text;
}

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int weight;
};

// The keys a user presses besides text: editing, moving and selecting,
// the clipboard and undo, the focus keys, and keys a box or button ignores.
const std::array<KeyChoice, 30> kKeys { {
    { Qt::Key_Backspace, Qt::NoModifier, 10 },
    { Qt::Key_Delete, Qt::NoModifier, 8 },
    { Qt::Key_Tab, Qt::NoModifier, 14 },
    { Qt::Key_Backtab, Qt::ShiftModifier, 10 },
    { Qt::Key_Space, Qt::NoModifier, 6 },
    { Qt::Key_Return, Qt::NoModifier, 3 },
    { Qt::Key_Enter, Qt::KeypadModifier, 1 },
    { Qt::Key_Escape, Qt::NoModifier, 3 },
    { Qt::Key_Left, Qt::NoModifier, 3 },
    { Qt::Key_Right, Qt::NoModifier, 3 },
    { Qt::Key_Home, Qt::NoModifier, 2 },
    { Qt::Key_End, Qt::NoModifier, 2 },
    { Qt::Key_Left, Qt::ShiftModifier, 3 },
    { Qt::Key_Right, Qt::ShiftModifier, 3 },
    { Qt::Key_Home, Qt::ShiftModifier, 3 },
    { Qt::Key_End, Qt::ShiftModifier, 3 },
    { Qt::Key_A, Qt::ControlModifier, 4 },
    { Qt::Key_C, Qt::ControlModifier, 2 },
    { Qt::Key_X, Qt::ControlModifier, 3 },
    { Qt::Key_V, Qt::ControlModifier, 3 },
    { Qt::Key_Z, Qt::ControlModifier, 3 },
    { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 2 },
    { Qt::Key_Y, Qt::ControlModifier, 1 },
    { Qt::Key_Backspace, Qt::ControlModifier, 1 },
    { Qt::Key_Delete, Qt::ControlModifier, 1 },
    { Qt::Key_Insert, Qt::ShiftModifier, 1 },
    { Qt::Key_Up, Qt::NoModifier, 1 },
    { Qt::Key_Down, Qt::NoModifier, 1 },
    { Qt::Key_F1, Qt::NoModifier, 1 },
    { Qt::Key_PageDown, Qt::NoModifier, 1 },
} };

struct KindChoice {
    SessionAction::Kind kind;
    int weight;
};

// Close requests are rare: on the main window one ends the program, and the
// session goes on with the program started anew.
constexpr std::array<KindChoice, 9> kKinds { {
    { SessionAction::Kind::TypeText, 22 },
    { SessionAction::Kind::CommitText, 5 },
    { SessionAction::Kind::PasteText, 5 },
    { SessionAction::Kind::PasteBytes, 2 },
    { SessionAction::Kind::Key, 29 },
    { SessionAction::Kind::Click, 23 },
    { SessionAction::Kind::DragSelect, 3 },
    { SessionAction::Kind::SpaceOnButton, 9 },
    { SessionAction::Kind::CloseRequest, 2 },
} };

SessionAction randomAction(SessionRandom &random)
{
    SessionAction action;
    action.kind = random.weighted(kKinds).kind;
    switch (action.kind) {
    case SessionAction::Kind::TypeText: {
        // Usually one key press per character; now and then one press that
        // carries several, as a compose sequence can.
        const QString text = randomText(random);
        if (random.percent(15)) {
            action.pieces.push_back(text);
        } else {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const bool pair = text[i].isHighSurrogate() && i + 1 < text.size()
                    && text[i + 1].isLowSurrogate();
                action.pieces.push_back(text.mid(i, pair ? 2 : 1));
                i += pair ? 1 : 0;
            }
        }
        break;
    }
    case SessionAction::Kind::CommitText:
    case SessionAction::Kind::PasteText:
        action.pieces.push_back(randomText(random));
        break;
    case SessionAction::Kind::PasteBytes:
        for (int i = random.between(1, 8); i > 0; --i)
            action.bytes.append(char(random.below(256)));
        break;
    case SessionAction::Kind::Key: {
        const KeyChoice &choice = random.weighted(kKeys);
        action.key = choice.key;
        action.modifiers = int(choice.modifiers.toInt());
        break;
    }
    case SessionAction::Kind::Click:
    case SessionAction::Kind::DragSelect:
    case SessionAction::Kind::SpaceOnButton:
        action.target = random.below(1 << 20);
        action.from = random.between(2, 98);
        action.to = random.between(2, 98);
        break;
    case SessionAction::Kind::CloseRequest:
        break;
    }
    return action;
}

} // namespace

std::vector<SessionAction> generateSession(std::uint64_t seed, int count)
{
    SessionRandom random(seed);
    std::vector<SessionAction> actions;
    actions.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        actions.push_back(randomAction(random));
    return actions;
}
