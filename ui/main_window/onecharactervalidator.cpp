// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onecharactervalidator.h"

#include "visibletext.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace {

// One code point that is a character: a BMP unit that is not half of a
// surrogate pair, or a complete pair.
bool isOneCodePoint(QStringView text)
{
    if (text.size() == 1)
        return !text[0].isSurrogate();
    return text.size() == 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate();
}

// The first user-perceived character (grapheme cluster) of a text.
QStringView firstGrapheme(QStringView text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), int(text.size()));
    const qsizetype end = finder.toNextBoundary();
    return text.first(end > 0 ? end : text.size());
}

// The text without the characters that show nothing (see urn::VisibleText).
// A text with a lone surrogate is left as it is: UTF-8 cannot carry it, and
// the one-character rule refuses it.
QString visibleText(const QString &text)
{
    if (!text.isValidUtf16())
        return text;
    const QByteArray utf8 = text.toUtf8();
    const std::string visible
        = urn::VisibleText({ utf8.constData(), static_cast<std::size_t>(utf8.size()) });
    if (visible.size() == static_cast<std::size_t>(utf8.size()))
        return text;
    return QString::fromUtf8(visible.data(), static_cast<qsizetype>(visible.size()));
}

} // namespace

OneCharacterValidator::OneCharacterValidator(QLineEdit *box)
    : QValidator(box)
{
    m_accepted = box->text();
    box->setValidator(this);
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_accepted = text; });
}

bool OneCharacterValidator::isAtMostOneCharacter(const QString &text)
{
    return text.isEmpty() || isOneCodePoint(text);
}

void OneCharacterValidator::beginEntry()
{
    m_inEntry = true;
    m_cut.clear();
}

QString OneCharacterValidator::takeCut()
{
    m_inEntry = false;
    return std::exchange(m_cut, {});
}

QValidator::State OneCharacterValidator::validate(QString &input, int &pos) const
{
    if (isAtMostOneCharacter(input) && visibleText(input) == input)
        return Acceptable;

    // What the edit took out of the old text and put in: the two texts
    // agree on a common beginning and a common end.
    const QString &before = m_accepted;
    const qsizetype shorter = std::min(before.size(), input.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == input[head])
        ++head;
    qsizetype tail = 0;
    while (
        tail < shorter - head && before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    const qsizetype keptOfBefore = head + tail;
    if (keptOfBefore > 0)
        return Invalid; // the old character stays, and there is no room beside it

    // Characters that show nothing are dropped before the rule: a box that
    // held one would look empty and refuse the digit typed next.
    const QString inserted = visibleText(input.sliced(head, input.size() - head - tail));
    const QStringView first = firstGrapheme(inserted);
    if (!isOneCodePoint(first))
        return Invalid; // nothing visible, a lone surrogate, or a letter with its marks
    if (m_inEntry) {
        m_cut = first.toString();
        return Invalid;
    }
    input = first.toString();
    pos = int(input.size());
    return Acceptable;
}
