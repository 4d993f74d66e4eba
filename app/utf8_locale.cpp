#include "app/utf8_locale.h"

#include <langinfo.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>

namespace korvane {
namespace {

constexpr const char* kUtf8Locale = "C.UTF-8";

// Takes up the locale the environment names, as Qt does first thing, and says whether its
// characters are UTF-8. A locale that cannot be taken up leaves "C", which is not.
bool environmentLocaleIsUtf8() {
    if (std::setlocale(LC_ALL, "") == nullptr) return false;
    const char* codeset = nl_langinfo(CODESET);
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0;
}

}  // namespace

void preferUtf8Locale() {
    if (environmentLocaleIsUtf8()) return;
    // Left alone where even C.UTF-8 is missing: Qt then says why, as it would have.
    if (std::setlocale(LC_ALL, kUtf8Locale) == nullptr) return;
    setenv("LC_ALL", kUtf8Locale, 1);
}

}  // namespace korvane
