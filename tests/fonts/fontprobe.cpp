// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Started by tst_fonts with a private home and fontconfig setting: the
// program's start-up, then what the toolkit made of the fonts, one fact a
// line on standard output:
//   form1 <digest>, form2 <digest>  the pixels of the two windows as drawn
//   text <family>                   the face that draws the windows' Russian texts
//   system <family>                 the face the toolkit's own font resolves to
//   fallback-greek <family>         the face that draws a pasted Greek letter
//   fallback-cjk <family>           the face that draws a pasted Chinese one
// "--ordinary" leaves fontconfig's start-up to the toolkit, as a program
// that does nothing about it has it.

#include "appearance.h"
#include "fonts.h"
#include "form1.h"
#include "form2.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <cstdio>

namespace {

QByteArray pictureDigest(QWidget &window)
{
    window.show();
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(
        QByteArrayView(picture.constBits(), picture.sizeInBytes()), QCryptographicHash::Md5)
        .toHex();
}

// The family of the face the toolkit draws the text with in the font.
QString drawingFamily(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.first().rawFont().familyName() : QStringLiteral("(several)");
}

} // namespace

int main(int argc, char *argv[])
{
    const bool ordinary = argc > 1 && qstrcmp(argv[1], "--ordinary") == 0;
    if (!ordinary)
        fonts::loadConfiguration();
    QApplication app(argc, argv);
    appearance::applyToApplication(app);
    Form1 form1;
    Form2 form2;

    const QFont text = fonts::fontFor(FontRole::Default);
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QByteArray report = "form1 " + pictureDigest(form1) + "\nform2 " + pictureDigest(form2)
        + "\ntext " + drawingFamily(QStringLiteral("Задача"), text).toUtf8() + "\nsystem "
        + QFontInfo(system).family().toUtf8() + "\nfallback-greek "
        + drawingFamily(QStringLiteral("λ"), text).toUtf8() + "\nfallback-cjk "
        + drawingFamily(QStringLiteral("中"), text).toUtf8() + '\n';
    std::fwrite(report.constData(), 1, std::size_t(report.size()), stdout);
    return 0;
}
