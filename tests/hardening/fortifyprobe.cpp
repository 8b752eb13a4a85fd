// SPDX-FileCopyrightText: 2026 Zadacha 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A copy that fortification can check at run time: a text of run-time
// length into a buffer of known size. Built with the program's flags, the
// call becomes __strcpy_chk, which stops the program on an overflow instead
// of writing past the buffer. The program itself has no such call (its
// copies go into heap buffers of unknown size), so this is where the test
// sees that the flags take effect.

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    char buffer[8];
    std::strcpy(buffer, argv[1]);
    std::puts(buffer);
    return 0;
}
