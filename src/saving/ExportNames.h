// The file-name rules of the exports, and the suffixes of their names.
#pragma once

#include <QString>

// What follows the export stem in the name of each export: the viewer proposes these names, and
// the companion writes them. The three of a result are of one length, so one name part fits all.
inline const QString AnalysisExportSuffix = QStringLiteral(" Krepelin.txt");
inline const QString ChartExportSuffix = QStringLiteral(" Krepelin.gif");
inline const QString ReportExportSuffix = QStringLiteral(" Krepelin.pdf");
// The comparison's, after the first compared result's stem.
inline const QString ComparePdfSuffix = QStringLiteral(" Krepelin compare.pdf");
inline const QString CompareGifSuffix = QStringLiteral(" Krepelin compare.gif");

#include <optional>

// The longest name of a file or folder that the file systems the viewer writes to take, in bytes
// of the file system's encoding (QFile::encodeName).
inline constexpr qsizetype MaxFileNameBytes = 255;

// The bytes a name takes in the file system's encoding, as MaxFileNameBytes counts them.
qsizetype encodedNameSize(QStringView name);

// The chosen path of a chart picture: kept when it ends in ".gif" exactly (lower case only),
// otherwise ".gif" is appended to the whole path ("chart.GIF" becomes "chart.GIF.gif").
QString withGifExtension(const QString &chosenPath);

// The export stem made safe for a proposed file name: path separators, control characters and the
// characters Windows file names may not hold (\ / : * ? " < > |) become "_", so that the name
// cannot leave the folder it is proposed in.
QString exportNamePart(const QString &exportStem);

// The proposed file name of an export: the stem made safe, followed by `suffix`. A stem too long
// for the name to stay within MaxFileNameBytes loses its end, whole characters at a time, so that
// the proposed name can always be written.
QString exportFileName(const QString &exportStem, const QString &suffix);

// The first name along the path, folder or file, that is longer than MaxFileNameBytes; nothing
// when every one fits.
std::optional<QString> overlongNameIn(const QString &path);
