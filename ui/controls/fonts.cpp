// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <QFontInfo>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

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
    FcStrList *dirs = FcConfigGetCacheDirs(config); // null when out of memory
    if (!dirs)
        return false;
    const bool any = FcStrListNext(dirs) != nullptr;
    FcStrListDone(dirs);
    return any;
}

// Fontconfig writes its messages (a file it cannot read, an element it does
// not know) straight to stderr. While the program's own start-up parses,
// they go to a file in memory: shown once that start-up stands, dropped when
// it fails, as the toolkit's start-up then parses again and says them
// itself. Each message comes out once either way.
class HeldStderr {
public:
    HeldStderr()
    {
        std::fflush(stderr);
        m_held = memfd_create("fontconfig-messages", MFD_CLOEXEC);
        m_saved = m_held < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (m_saved < 0 || dup2(m_held, STDERR_FILENO) < 0)
            restore();
    }
    ~HeldStderr()
    {
        restore();
        if (m_held >= 0)
            close(m_held);
    }
    HeldStderr(const HeldStderr &) = delete;
    HeldStderr &operator=(const HeldStderr &) = delete;

    void show()
    {
        restore();
        if (m_held < 0 || lseek(m_held, 0, SEEK_SET) != 0)
            return;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(m_held, buffer, sizeof buffer)) > 0) {
            if (write(STDERR_FILENO, buffer, std::size_t(got)) != got)
                return;
        }
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    int m_held = -1;
    int m_saved = -1;
};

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
    // nothing is made current and the toolkit's FcInit() does it all, its
    // messages included.
    FcConfig *config = FcConfigCreate();
    if (!config)
        return;
    HeldStderr messages;
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) && hasCacheDirectory(config)
        && FcConfigBuildFonts(config) && FcConfigSetCurrent(config)) // takes its own reference
        messages.show();
    FcConfigDestroy(config);
}

QFont fontFor(FontRole role)
{
    const exercise::FontSpec face = exercise::fontSpec(role);
    QFont font(QString::fromUtf8(face.family));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setPixelSize(face.pixelSize);
    if (face.bold)
        font.setBold(true);
    if (face.italic)
        font.setItalic(true);
    warnIfMissing(font);
    return font;
}

} // namespace fonts
