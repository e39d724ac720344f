#pragma once

#include <locale>
#include <string>

// For its lifetime, number formatting with a decimal comma in both the C library (LC_NUMERIC) and the C++ global
// locale; both are restored afterwards. The C side takes an installed German or French locale, or else the one the
// build generates into QELB_TEST_LOCALE_PATH, so the test does not depend on the machine's locales.
class CommaLocale
{
public:
    CommaLocale();
    ~CommaLocale();

    CommaLocale (const CommaLocale&) = delete;
    CommaLocale& operator= (const CommaLocale&) = delete;

    // Whether the C library now writes a decimal comma.
    bool Active() const;

private:
    std::string previousNumeric;
    std::locale previousGlobal;
    bool changedLocalePath = false;
    bool hadLocalePath = false;
    std::string previousLocalePath;
};
