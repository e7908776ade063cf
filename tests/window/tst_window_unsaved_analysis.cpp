// Analysis text typed by the user is never dropped without a question: "Data" and closing the
// window ask first when the text differs from what was loaded or last saved by "Analysis", and
// go on as the answer says. On a display, with the text typed by keys; the question's own box as
// the system shows it, answered by its buttons.
#include "ResultFiles.h"
#include "SampleData.h"
#include "WindowFixture.h"

#include "SystemDialogs.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

const QString Question = QStringLiteral("Сохранить изменения в анализе результатов?");
const QString Typed = QStringLiteral("Вывод психолога: внимание устойчиво.");

enum class Trigger { Data, Close };
// What the user answers: the question's three buttons, "Сохранить" followed by a cancelled save
// dialog, and no question at all (nothing typed).
enum class Answer { Cancel, Discard, SaveConfirmed, SaveCancelled, NotEdited };

// Gives the analysis text the keyboard, as a click into it would: no window manager activates the
// window here, so the program does.
bool typeInto(WindowFixture &window)
{
    window.mainWindow.activateWindow();
    if (!QTest::qWaitForWindowActive(&window.mainWindow))
        return false;
    analysisTextOf(window.mainWindow)->setFocus();
    return QTest::qWaitFor([&] { return analysisTextOf(window.mainWindow)->hasFocus(); });
}

// Each character as a key press carrying it, as a keyboard with the Russian layout gives it.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Answer)

class TestWindowUnsavedAnalysis : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void askedBeforeTheTextGoes_data()
    {
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("goesOn");   // the next result's dialog is shown, or the window closes
        for (const auto &[name, trigger] : {std::pair{"Data", Trigger::Data}, std::pair{"closing", Trigger::Close}}) {
            QTest::addRow("%s, Отмена", name) << trigger << Answer::Cancel << false;
            QTest::addRow("%s, Не сохранять", name) << trigger << Answer::Discard << true;
            QTest::addRow("%s, Сохранить", name) << trigger << Answer::SaveConfirmed << true;
            QTest::addRow("%s, Сохранить, save cancelled", name) << trigger << Answer::SaveCancelled << false;
            QTest::addRow("%s, nothing typed", name) << trigger << Answer::NotEdited << true;
        }
    }
    void askedBeforeTheTextGoes()
    {
        QFETCH(Trigger, trigger);
        QFETCH(Answer, answer);
        QFETCH(bool, goesOn);
        WindowFixture window;
        const QString shown = window.showLoaded(sampleDataPath(QStringLiteral("typical")));
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        QPlainTextEdit *text = analysisTextOf(window.mainWindow);
        if (answer != Answer::NotEdited) {
            QVERIFY(typeInto(window));
            QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
            typeText(text, Typed);
        }
        const QString before = text->toPlainText();
        const QString saved = dir_.filePath(QStringLiteral("saved-%1.txt").arg(QTest::currentDataTag()));

        switch (answer) {
        case Answer::Cancel:
        case Answer::NotEdited:
            window.dialogs.unsavedAnswers.push_back(UnsavedChoice::Cancel);
            break;
        case Answer::Discard:
            window.dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
            break;
        case Answer::SaveConfirmed:
        case Answer::SaveCancelled:
            window.dialogs.unsavedAnswers.push_back(UnsavedChoice::Save);
            window.dialogs.saveAnswers.push_back(answer == Answer::SaveConfirmed ? saved : QString());
            break;
        }
        const std::size_t openDialogs = window.dialogs.openShown.size();
        if (trigger == Trigger::Data)
            window.mainWindow.action(MainCommand::Data)->trigger();   // the open dialog, if shown, is cancelled
        else
            window.mainWindow.close();

        QCOMPARE(window.dialogs.unsavedQuestions,
                 answer == Answer::NotEdited ? std::vector<QString>{} : std::vector<QString>{Question});
        if (trigger == Trigger::Data)
            QCOMPARE(window.dialogs.openShown.size() > openDialogs, goesOn);
        else
            QCOMPARE(window.mainWindow.isVisible(), !goesOn);
        // Nothing the question guards changes: the text and the result shown stay.
        QCOMPARE(text->toPlainText(), before);
        QVERIFY(before.contains(Typed) == (answer != Answer::NotEdited));
        QCOMPARE(window.mainWindow.exportStem(), QStringLiteral("P0412_2026-12-01"));
        QCOMPARE(QFileInfo::exists(saved), answer == Answer::SaveConfirmed);
        if (answer == Answer::SaveConfirmed) {
            QVERIFY(QString(windows1251Decoder().decode(contentOf(saved))).contains(Typed));
            // Saved by "Analysis", the text asks nothing any more.
            window.mainWindow.action(MainCommand::Data)->trigger();
            QCOMPARE(window.dialogs.unsavedQuestions.size(), 1u);
        }
    }

    void typedAndTakenBackAsksNothing()
    {
        WindowFixture window;
        QVERIFY(window.showLoaded(sampleDataPath(QStringLiteral("typical"))).isEmpty());
        QPlainTextEdit *text = analysisTextOf(window.mainWindow);
        QVERIFY(typeInto(window));
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(text, QStringLiteral("ab"));
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Backspace);
        window.mainWindow.action(MainCommand::Data)->trigger();
        QVERIFY(window.dialogs.unsavedQuestions.empty());
        QCOMPARE(window.dialogs.openShown.size(), 2u);
    }

    void systemQuestionButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<UnsavedChoice>("choice");
        QTest::newRow("Сохранить") << "Сохранить" << UnsavedChoice::Save;
        QTest::newRow("Не сохранять") << "Не сохранять" << UnsavedChoice::Discard;
        QTest::newRow("Отмена") << "Отмена" << UnsavedChoice::Cancel;
    }
    // The box the program shows: the question and its three buttons, each giving its answer.
    void systemQuestionButtons()
    {
        QFETCH(QString, button);
        SystemDialogs dialogs;
        QStringList buttons;
        QString shownText;
        QTimer driver;
        driver.setInterval(10);
        connect(&driver, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shownText = box->text();
            for (QAbstractButton *b : box->buttons()) {
                buttons += b->text();
                if (b->text() == button)
                    b->click();
            }
        });
        driver.start();
        QTEST(dialogs.askSaveChanges(nullptr, QStringLiteral("Tallyscope"), Question), "choice");
        QCOMPARE(shownText, Question);
        buttons.sort();
        QCOMPARE(buttons, QStringList({QStringLiteral("Не сохранять"), QStringLiteral("Отмена"), QStringLiteral("Сохранить")}));
    }

private:
    QTemporaryDir dir_;
};

QTEST_MAIN(TestWindowUnsavedAnalysis)
#include "tst_window_unsaved_analysis.moc"
