// The file-name rules of the two exports.
#pragma once

#include <QString>

// The chosen path of a chart picture: kept when it ends in ".gif" exactly (lower case only),
// otherwise ".gif" is appended to the whole path ("chart.GIF" becomes "chart.GIF.gif").
QString withGifExtension(const QString &chosenPath);

// The export stem made safe for a proposed file name: path separators, control characters and the
// characters Windows file names may not hold (\ / : * ? " < > |) become "_", so that the name
// cannot leave the folder it is proposed in.
QString exportNamePart(const QString &exportStem);
