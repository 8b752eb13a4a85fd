// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtimefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

constexpr const char *kVariable = "XDG_RUNTIME_DIR";

QString &lentFolder()
{
    static QString path;
    return path;
}

} // namespace

// Only an empty folder is removed: whatever the toolkit might have put there
// stays.
void runtimefolder::giveBack()
{
    if (lentFolder().isEmpty())
        return;
    QDir().rmdir(lentFolder());
    lentFolder().clear();
    qunsetenv(kVariable);
}

void runtimefolder::lendWhileStarting()
{
    if (!qEnvironmentVariableIsEmpty(kVariable))
        return;
    // A name nobody can foresee; were it taken, the toolkit would refuse a
    // folder it does not own and fall back to its own, as without this.
    lentFolder() = QDir::tempPath() + QStringLiteral("/zadacha2-runtime-")
        + QString::number(QRandomGenerator::system()->generate64(), 16);
    qputenv(kVariable, QFile::encodeName(lentFolder()));
    // Runs at the end of the application object's constructor.
    qAddPreRoutine(giveBack);
}
