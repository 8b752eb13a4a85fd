#include "urncounts.h"

namespace urn {

double CountFromText(std::string_view text) noexcept
{
    double value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace urn
