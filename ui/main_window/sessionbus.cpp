// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sessionbus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";

// The user's bus as libdbus finds it: a socket of the user's own at
// $XDG_RUNTIME_DIR/bus.
bool userBusInRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat info { };
    return ::stat((runtime + "/bus").constData(), &info) == 0 && S_ISSOCK(info.st_mode)
        && info.st_uid == ::getuid();
}

} // namespace

void sessionbus::preventAutolaunch()
{
    if (qEnvironmentVariableIsEmpty(kAddressVariable) && !userBusInRuntimeFolder())
        qputenv(kAddressVariable, "disabled:");
}
