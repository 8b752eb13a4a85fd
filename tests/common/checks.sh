# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# For the shell tests, sourced: fail MESSAGE counts a failed check and goes
# on; end_if_failed ends the test with status 1 if any check failed.

failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

end_if_failed() {
    if ((failures)); then
        echo "$failures check(s) failed"
        exit 1
    fi
}
