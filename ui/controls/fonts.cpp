// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontInfo>

#include <fontconfig/fontconfig.h>

namespace {

// FcInit() of fontconfig 2.13 and 2.14 parses the configuration (fonts.conf
// with conf.d and the user's files), then every template of conf.avail as
// well, enabled or not, only to keep their descriptions for listing (about
// a tenth of the program's start-up), and builds the font list. That is all
// it does there, so loadConfiguration() can do the same without the scan;
// other versions, and FC_DEBUG (which only FcInit() reads), take the
// ordinary path.
bool initIsKnown()
{
    const int version = FcGetVersion();
    return version >= 21300 && version < 21500 && qEnvironmentVariableIsEmpty("FC_DEBUG");
}

bool hasCacheDirectory(FcConfig *config)
{
    FcStrList *dirs = FcConfigGetCacheDirs(config);
    const bool any = dirs && FcStrListNext(dirs);
    FcStrListDone(dirs);
    return any;
}

void warnIfMissing(const QFont &font)
{
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    if (QFontInfo(font).family() != QLatin1StringView(fonts::kFamily))
        qWarning("The %s font is not installed (Debian: fonts-paratype); the texts are drawn in "
                 "the fallback face and may not fit their controls.",
            fonts::kFamily);
}

} // namespace

namespace fonts {

void loadConfiguration()
{
    if (!initIsKnown())
        return;
    // What FcInit() does but the template scan: the default configuration
    // file (or FONTCONFIG_FILE), its includes and the fonts it names. Where
    // that fails, or names no cache directory (FcInit() would add defaults),
    // nothing is made current and the toolkit's FcInit() does it all.
    FcConfig *config = FcConfigCreate();
    if (!config)
        return;
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && hasCacheDirectory(config)
        && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config); // takes its own reference
    FcConfigDestroy(config);
}

QFont fontFor(FontRole role)
{
    QFont font(QString::fromLatin1(kFamily));
    font.setStyleStrategy(QFont::PreferAntialias);
    switch (role) {
    case FontRole::Default:
        font.setPixelSize(11);
        break;
    case FontRole::Bold:
        font.setPixelSize(11);
        font.setBold(true);
        break;
    case FontRole::TitleItalic:
        font.setPixelSize(13);
        font.setBold(true);
        font.setItalic(true);
        break;
    case FontRole::Large:
        font.setPixelSize(16);
        break;
    }
    warnIfMissing(font);
    return font;
}

} // namespace fonts
