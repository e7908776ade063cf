// The command-line companion run as a user runs it: a separate process with its arguments, on a
// pipe or, through the pseudo-terminal helper, on a terminal. Needs TALLYSCOPE_EXPORT_TOOL (the
// program) and, for terminals, TALLYSCOPE_PTY_RUNNER (the helper script).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

struct ToolRun {
    int exitCode = -1;
    QByteArray output;   // the error stream; on a terminal, everything the terminal received
    QByteArray standardOutput;
};

// The tool with `arguments`, its error stream a pipe; `environment` entries are added to the
// test's own, whose locale is the user's that the suite runs under.
inline ToolRun runExportTool(const QStringList &arguments, const QStringList &environment = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : environment)
        env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TALLYSCOPE_EXPORT_TOOL), arguments);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardError(), process.readAllStandardOutput()};
}

// The tool on a pseudo-terminal. For each text of `interruptWhen`, in turn, Ctrl+C is typed once
// the terminal has shown it. With `timing` set, that file receives the seconds from the last
// Ctrl+C to the tool's end.
inline ToolRun runExportToolOnTerminal(const QStringList &arguments, const QList<QByteArray> &interruptWhen = {},
                                       const QString &timing = {})
{
    QStringList helper{QStringLiteral(TALLYSCOPE_PTY_RUNNER)};
    for (const QByteArray &text : interruptWhen)
        helper << QStringLiteral("--interrupt-when") << QString::fromUtf8(text);
    if (!timing.isEmpty())
        helper << QStringLiteral("--timing") << timing;
    helper << QStringLiteral("--") << QStringLiteral(TALLYSCOPE_EXPORT_TOOL) << arguments;
    QProcess process;
    process.start(QStringLiteral("python3"), helper);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), {}};
}
