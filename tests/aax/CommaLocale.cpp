/*
 * Switches number formatting to a decimal comma for a scope, in both the C++ global locale
 * (through a custom numpunct facet) and the C library's LC_NUMERIC. Each is saved in the
 * constructor and restored in the destructor. If no installed comma locale exists and a test
 * locale path is built in, LOCPATH is pointed there before trying again, and any earlier value is
 * kept so it can be put back.
 */
#include "CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace
{
class CommaNumbers : public std::numpunct<char>
{
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, e.g. 1234567 written as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

bool SetCommaNumeric()
{
    // Locale names are spelled differently across systems; the first one setlocale accepts is
    // used.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"})
        if (std::setlocale (LC_NUMERIC, name) != nullptr)
            return true;

    return false;
}
} // namespace

// The locale name is copied into a string at once, because the text setlocale returns can be
// overwritten by the next call.
CommaLocale::CommaLocale() : previousNumeric (std::setlocale (LC_NUMERIC, nullptr)), previousGlobal (std::locale())
{
    // A locale with an unnamed facet: installing it leaves the C library's locale alone.
    std::locale::global (std::locale (std::locale::classic(), new CommaNumbers));

    if (SetCommaNumeric())
        return;

#ifdef QELB_TEST_LOCALE_PATH
    if (const char* localePath = std::getenv ("LOCPATH"))
    {
        hadLocalePath = true;
        previousLocalePath = localePath;
    }

    changedLocalePath = true;
    setenv ("LOCPATH", QELB_TEST_LOCALE_PATH, 1);
    // The result is not checked here; Active() reports whether the comma took effect.
    SetCommaNumeric();
#endif
}

CommaLocale::~CommaLocale()
{
    std::locale::global (previousGlobal);
    std::setlocale (LC_NUMERIC, previousNumeric.c_str());

    // LOCPATH is touched only if the constructor changed it: the old value is put back, or the
    // variable is removed if there was none.
    if (changedLocalePath && hadLocalePath)
        setenv ("LOCPATH", previousLocalePath.c_str(), 1);
    else if (changedLocalePath)
        unsetenv ("LOCPATH");
}

bool CommaLocale::Active() const
{
    return std::strcmp (std::localeconv()->decimal_point, ",") == 0;
}
