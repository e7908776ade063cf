// Whether the C library has a locale, for the tests that are about one: the suite runs under the
// users' ru_RU.UTF-8 where scripts/install-deps.sh test has generated it.
#pragma once

#include <QString>

#include <clocale>

inline bool localeInstalled(const QString &name)
{
    const locale_t locale = newlocale(LC_ALL_MASK, name.toUtf8().constData(), nullptr);
    if (locale)
        freelocale(locale);
    return locale != nullptr;
}
