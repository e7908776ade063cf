/*
 * Puts a handler in place of Qt's own that drops lesser messages and prints one fixed line to
 * stderr for a critical or fatal one.
 */
#include "ToolkitMessages.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

// Set once, before any thread or application object exists.
const char *programName = "";

void toldInOurWords(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    const QString text = type == QtFatalMsg
                             ? QStringLiteral("%1: внутренняя ошибка библиотеки Qt, работа прервана.\n")
                             : QStringLiteral("%1: внутренняя ошибка библиотеки Qt; работа продолжается.\n");
#ifdef Q_OS_WIN
    const QByteArray bytes = text.arg(QString::fromUtf8(programName)).toUtf8();
#else
    const QByteArray bytes = text.arg(QString::fromUtf8(programName)).toLocal8Bit();
#endif
    std::fputs(bytes.constData(), stderr);
    // Qt aborts the process when the handler returns from a fatal message, so the line must be out
    // by then.
    std::fflush(stderr);
}

} // namespace

void keepToolkitDiagnosticsFromUser(const char *program)
{
    if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        return;
    // Set before the handler that reads it; only the pointer is kept, so the string must outlive
    // every message.
    programName = program;
    qInstallMessageHandler(toldInOurWords);
}
