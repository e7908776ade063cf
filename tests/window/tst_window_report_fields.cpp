// The report's fields on a real display, typed as a user types them into the real dialog: "Report"
// asks for the organisation, the psychologist and the conclusion, puts them on the report, proposes
// them again for the next report of the run, and keeps them for a later run only after
// «Запомнить», which taken back forgets them again. A later run is a new main window: the fields
// live with the window, and only the settings file lies between two of them.
#include "Poppler.h"
#include "ResultFiles.h"
#include "SampleData.h"
#include "WindowFixture.h"

#include "ReportFieldsDialog.h"
#include "ReportFieldsKeeper.h"
#include "SystemDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The answering dialogs with the system's dialog of the report's fields.
struct FieldsOnDisplay : AnsweringDialogs {
    SystemDialogs system;
    std::optional<ReportFieldsAnswer> askReportFields(QWidget *parent, const ReportFieldsAnswer &proposed) override
    {
        fieldsShown.push_back(proposed);
        return system.askReportFields(parent, proposed);
    }
};

// What a field of the dialog shows.
struct Shown {
    QString organisation;
    QString psychologist;
    QString conclusion;
    bool remember = false;
};

// Runs `command` while `type` is called once with the fields dialog as soon as it has the
// keyboard; gives what the dialog showed before anything was typed.
std::optional<Shown> typedInto(const std::function<void()> &command, const std::function<void(QWidget *)> &type)
{
    std::optional<Shown> shown;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<ReportFieldsDialog *>(QApplication::activeModalWidget());
        if (!dialog || shown || !QApplication::focusWidget())
            return;
        shown = Shown{dialog->findChild<QLineEdit *>(QStringLiteral("organisation"))->text(),
                      dialog->findChild<QLineEdit *>(QStringLiteral("psychologist"))->text(),
                      dialog->findChild<QPlainTextEdit *>(QStringLiteral("conclusion"))->toPlainText(),
                      dialog->findChild<QCheckBox *>(QStringLiteral("remember"))->isChecked()};
        type(dialog);
    });
    driver.start();
    command();
    return shown;
}

// The key of `letter`, Cyrillic too, with `modifiers`, pressed and let go on the widget that
// has the keyboard.
void press(QChar letter, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const auto key = Qt::Key(letter.toUpper().unicode());
    const QString text = modifiers & (Qt::AltModifier | Qt::ControlModifier) ? QString() : QString(letter);
    QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), key, text, modifiers);
}

void typeText(const QString &text)
{
    for (const QChar letter : text)
        press(letter);
}

} // namespace

class TestWindowReportFields : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(config_.isValid() && dir_.isValid());
        // The settings file goes to a configuration folder of the test's own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        QCOMPARE(reportSettingsPath(), config_.filePath(QStringLiteral("Tallyscope/tallyscope.ini")));
    }

    void askedKeptForTheRunRememberedOnlyWhenAsked()
    {
        {
            BasicWindowFixture<FieldsOnDisplay> run;
            run.mainWindow.show();
            QVERIFY(QTest::qWaitForWindowExposed(&run.mainWindow));
            run.load(sampleDataPath(QStringLiteral("typical")));

            // The first report: typed field by field, reached by their access letters.
            const QString first = dir_.filePath(QStringLiteral("first.pdf"));
            run.dialogs.saveAnswers = {first};
            const auto shown = typedInto([&] { run.mainWindow.action(MainCommand::SaveReport)->trigger(); }, [](QWidget *) {
                typeText(QStringLiteral("ПНД № 3"));
                press(u'п', Qt::AltModifier);
                typeText(QStringLiteral("Иванова А. П."));
                press(u'з', Qt::AltModifier);
                typeText(QStringLiteral("Внимание в норме."));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                typeText(QStringLiteral("Повторить через год."));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            });
            QVERIFY(shown);
            QCOMPARE(shown->organisation, QString());
            QVERIFY(!shown->remember);
            QVERIFY2(run.dialogs.failures.empty(), qPrintable(run.dialogs.failures.empty() ? QString() : run.dialogs.failures.front().text));
            QStringList lines;
            for (const QString &line : pdfText(first, 1, 1).split(u'\n'))
                lines += line.simplified();
            for (const QString &expected : {QStringLiteral("Организация: ПНД № 3"), QStringLiteral("Психолог: Иванова А. П."),
                                            QStringLiteral("Внимание в норме."), QStringLiteral("Повторить через год.")})
                QVERIFY2(lines.contains(expected), qPrintable(lines.join(u'\n')));
            QVERIFY(!QFileInfo::exists(reportSettingsPath()));

            // The next report of the run proposes them; Escape cancels it with nothing asked or written.
            const auto again = typedInto([&] { run.mainWindow.action(MainCommand::SaveReport)->trigger(); }, [](QWidget *) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            QVERIFY(again);
            QCOMPARE(again->organisation, QStringLiteral("ПНД № 3"));
            QCOMPARE(again->psychologist, QStringLiteral("Иванова А. П."));
            QCOMPARE(again->conclusion, QStringLiteral("Внимание в норме.\nПовторить через год."));
            QCOMPARE(run.dialogs.saveShown.size(), std::size_t(1));
        }
        {
            // A later run starts empty; «Запомнить» (Alt+М) writes the settings file.
            BasicWindowFixture<FieldsOnDisplay> run;
            run.mainWindow.show();
            QVERIFY(QTest::qWaitForWindowExposed(&run.mainWindow));
            run.load(sampleDataPath(QStringLiteral("typical")));
            run.dialogs.saveAnswers = {dir_.filePath(QStringLiteral("second.pdf"))};
            const auto shown = typedInto([&] { run.mainWindow.action(MainCommand::SaveReport)->trigger(); }, [](QWidget *dialog) {
                typeText(QStringLiteral("ГБУЗ ПНД"));
                press(u'м', Qt::AltModifier);
                // A button's access letter clicks it as a press shown for a moment.
                QTRY_COMPARE(dialog->findChild<QCheckBox *>(QStringLiteral("remember"))->isChecked(), true);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            });
            QVERIFY(shown);
            QCOMPARE(shown->organisation, QString());
            QVERIFY(QFileInfo::exists(reportSettingsPath()));
        }
        {
            // The run after it proposes them, «Запомнить» ticked; taken back, the file is gone.
            BasicWindowFixture<FieldsOnDisplay> run;
            run.mainWindow.show();
            QVERIFY(QTest::qWaitForWindowExposed(&run.mainWindow));
            run.load(sampleDataPath(QStringLiteral("typical")));
            run.dialogs.saveAnswers = {dir_.filePath(QStringLiteral("third.pdf"))};
            const auto shown = typedInto([&] { run.mainWindow.action(MainCommand::SaveReport)->trigger(); }, [](QWidget *dialog) {
                press(u'м', Qt::AltModifier);
                // A button's access letter clicks it as a press shown for a moment.
                QTRY_COMPARE(dialog->findChild<QCheckBox *>(QStringLiteral("remember"))->isChecked(), false);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            });
            QVERIFY(shown);
            QCOMPARE(shown->organisation, QStringLiteral("ГБУЗ ПНД"));
            QVERIFY(shown->remember);
            QVERIFY(!QFileInfo::exists(reportSettingsPath()));
            QVERIFY(pdfText(dir_.filePath(QStringLiteral("third.pdf"))).contains(QStringLiteral("Организация: ГБУЗ ПНД")));
        }
    }

private:
    QTemporaryDir config_;
    QTemporaryDir dir_;
};

QTEST_MAIN(TestWindowReportFields)
#include "tst_window_report_fields.moc"
