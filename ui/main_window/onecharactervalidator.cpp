// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "onecharactervalidator.h"

#include "onecharacter.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <string>
#include <string_view>
#include <utility>

namespace {

// Holds a text box to one whole character by weighing each proposed text against the last one the
// box reported through textChanged. The exercise's rule returns the text to keep, and validate()
// turns it into an acceptance, a refusal or a cut. Between beginEntry() and takeCut() a cut is
// refused and remembered, so that the box can insert it itself.
std::u16string_view utf16View(QStringView text)
{
    return std::u16string_view(text.utf16(), std::size_t(text.size()));
}

// The length of the first user-perceived character (grapheme cluster) of a
// text, as the toolkit segments it.
std::size_t firstGraphemeLength(std::u16string_view text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
        reinterpret_cast<const QChar *>(text.data()), qsizetype(text.size()));
    const qsizetype end = finder.toNextBoundary();
    // For an empty text the finder has no boundary ahead and returns -1; the length is then 0.
    return end > 0 ? std::size_t(end) : text.size();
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
    return exercise::isAtMostOneCharacter(utf16View(text));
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
    const std::u16string kept
        = exercise::boxTextAfterEdit(utf16View(m_accepted), utf16View(input), firstGraphemeLength);
    // Tested first: where the edit changes nothing, the kept text equals both others, and the next
    // test would refuse what the box already holds.
    if (kept == utf16View(input))
        return Acceptable;
    if (kept == utf16View(m_accepted))
        return Invalid;
    // Cut to its first character.
    const QString cut = QString::fromUtf16(kept.data(), qsizetype(kept.size()));
    if (m_inEntry) {
        m_cut = cut;
        return Invalid;
    }
    input = cut;
    pos = int(input.size());
    return Acceptable;
}
