// What the window tests share: dialogs that a test answers in place of the user, and result
// files written in a temporary folder the way the test program writes them.
#pragma once

#include "ScrambleKey.h"
#include "UserDialogs.h"

#include <QApplication>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <deque>
#include <vector>

// Answers each open and save dialog with the next queued path, an empty one cancelling (as does
// an empty queue), and each yes-or-no question with the next queued answer (none: no); keeps what
// every dialog was shown with, every question asked and every failure message told.
class AnsweringDialogs : public UserDialogs {
public:
    struct Failure {
        QString title;
        QString text;
        bool pointerBusy = false;   // whether an override pointer was set while it was shown
    };

    std::deque<QString> openAnswers;
    std::vector<OpenDialogSettings> openShown;
    std::deque<QString> saveAnswers;
    std::vector<SaveDialogSettings> saveShown;
    std::deque<bool> questionAnswers;
    std::vector<QString> questions;
    std::vector<Failure> failures;

    std::optional<QString> openFile(QWidget *, const OpenDialogSettings &settings) override
    {
        openShown.push_back(settings);
        return nextPath(openAnswers);
    }
    std::optional<QString> saveFile(QWidget *, const SaveDialogSettings &settings) override
    {
        saveShown.push_back(settings);
        return nextPath(saveAnswers);
    }
    void showFailure(QWidget *, const QString &title, const QString &text) override
    {
        failures.push_back({title, text, QApplication::overrideCursor() != nullptr});
    }
    bool askYesNo(QWidget *, const QString &, const QString &question) override
    {
        questions.push_back(question);
        if (questionAnswers.empty())
            return false;
        const bool answer = questionAnswers.front();
        questionAnswers.pop_front();
        return answer;
    }

private:
    static std::optional<QString> nextPath(std::deque<QString> &answers)
    {
        if (answers.empty())
            return std::nullopt;
        const QString answer = answers.front();
        answers.pop_front();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
};

// The plain text of a sample result (UTF-8, LF line ends), split into its lines.
inline QStringList sampleLines(const QString &name)
{
    QFile file(QStringLiteral(TALLYSCOPE_EXAMPLES "/%1.txt").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing sample %s", qPrintable(name));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Writes the lines as a result file: Windows-1251, each line ended by CR LF, scrambled.
inline QString writeResultFile(const QTemporaryDir &dir, const QString &name, const QStringList &lines)
{
    QStringEncoder toCp1251("windows-1251");
    const QByteArray plain = toCp1251(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    const std::string scrambled = scramble(std::string_view(plain.constData(), std::size_t(plain.size())));
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(scrambled.data(), qint64(scrambled.size())) != qint64(scrambled.size()))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
