// The sample results as the build scrambles them into its Data folder; the test that uses this
// defines TALLYSCOPE_DATA as that folder.
#pragma once

#include <QString>

inline QString sampleDataPath(const QString &sample)
{
    return QStringLiteral(TALLYSCOPE_DATA "/") + sample + QStringLiteral(".krp");
}
