#pragma once
#include <cctype>
#include <string>

namespace korvane::testing {

// A case's words as a test name: letters and digits only, "header only" as "headeronly".
inline std::string caseName(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

}  // namespace korvane::testing
