// The sample results as the build scrambles them into its Data folder, which test_support names
// TALLYSCOPE_DATA.
#pragma once

#include <QString>

inline QString sampleDataPath(const QString &sample)
{
    return QStringLiteral(TALLYSCOPE_DATA "/") + sample + QStringLiteral(".krp");
}
