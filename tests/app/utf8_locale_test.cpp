// The locale the game starts Qt in: one whose characters are UTF-8 whatever the environment
// says, so that Qt has nothing to warn about; a UTF-8 locale the player chose is kept.
#include "app/utf8_locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <array>
#include <clocale>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace korvane {
namespace {

constexpr std::array<const char*, 4> kLocaleVariables = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG"};

std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Each case starts from an environment with none of the locale's variables but the ones named.
class Utf8Locale : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kLocaleVariables) saved_[name] = variable(name);
        before_ = std::setlocale(LC_ALL, nullptr);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        std::setlocale(LC_ALL, before_.c_str());
    }
    static void startFrom(std::initializer_list<std::pair<const char*, const char*>> set) {
        for (const char* name : kLocaleVariables) unsetenv(name);
        for (const auto& [name, value] : set) setenv(name, value, 1);
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
    std::string before_;
};

struct LocaleCase {
    const char* what;
    std::initializer_list<std::pair<const char*, const char*>> environment;
    std::optional<std::string> lcAllAfter;  // nullopt: LC_ALL stays unset
};

TEST_F(Utf8Locale, QtFindsUtf8CharactersAfterwardsAndAChosenUtf8LocaleIsKept) {
    const LocaleCase cases[] = {
        {"no locale at all", {}, "C.UTF-8"},
        {"LC_ALL=C", {{"LC_ALL", "C"}}, "C.UTF-8"},
        {"LANG=C", {{"LANG", "C"}}, "C.UTF-8"},
        {"LC_ALL=POSIX", {{"LC_ALL", "POSIX"}}, "C.UTF-8"},
        {"LC_CTYPE=C under a UTF-8 LANG", {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}}, "C.UTF-8"},
        {"a locale not installed", {{"LANG", "xx_YY.UTF-8"}}, "C.UTF-8"},
        {"LANG=C.UTF-8", {{"LANG", "C.UTF-8"}}, std::nullopt},
        {"LC_ALL=tr_TR.UTF-8", {{"LC_ALL", "tr_TR.UTF-8"}}, "tr_TR.UTF-8"},
        {"LANG=tr_TR.UTF-8", {{"LANG", "tr_TR.UTF-8"}}, std::nullopt},
    };
    for (const LocaleCase& c : cases) {
        startFrom(c.environment);
        preferUtf8Locale();
        EXPECT_EQ(variable("LC_ALL"), c.lcAllAfter) << c.what;
        // What Qt does as it starts, and then looks at.
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << c.what;
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8") << c.what;
    }
}

}  // namespace
}  // namespace korvane
