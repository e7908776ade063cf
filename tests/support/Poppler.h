// PDF files read back through poppler's tools (poppler-utils), which the project did not write.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What the program wrote on its standard output; empty when it could not run.
inline QString programOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of pages `first` to `last` of the file (all pages for 0), in reading order.
inline QString pdfText(const QString &path, int first = 0, int last = 0)
{
    QStringList arguments;
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    return programOutput(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
}

// One field of pdfinfo's report on the file, dates in ISO 8601.
inline QString pdfInfo(const QString &path, const QString &field)
{
    const QString info = programOutput(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), path});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1);
}

// Where poppler places the first word `word` of the file, in points from the page's top left;
// an empty box when it is not there.
inline QRectF wordBox(const QString &path, const QString &word)
{
    const QString boxes = programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRegularExpression box(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">%1<")
                                     .arg(QRegularExpression::escape(word)));
    const auto found = box.match(boxes);
    if (!found.hasMatch())
        return {};
    return QRectF(QPointF(found.captured(1).toDouble(), found.captured(2).toDouble()),
                  QPointF(found.captured(3).toDouble(), found.captured(4).toDouble()));
}
