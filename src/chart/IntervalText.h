// How an interval's counts are told to the user, the same wherever they are told: the result
// chart's entries for a screen reader, and the comparison chart's points, named alone or after
// their result.
#pragma once

#include <QString>

// "Интервал 3: решено 31, ошибок 5": interval `number` (from 1) with its counts as the axes write them.
inline QString intervalCountsText(int number, const QString &solved, const QString &errors)
{
    return QStringLiteral("Интервал %1: решено %2, ошибок %3").arg(number).arg(solved, errors);
}

// The same words within a sentence, after what they belong to: "интервал 3: решено 31, ошибок 5".
inline QString intervalCountsInSentence(int number, const QString &solved, const QString &errors)
{
    QString text = intervalCountsText(number, solved, errors);
    text[0] = text[0].toLower();
    return text;
}
