// Result files from outside the viewer: the one file of the command line (and of a file manager's
// "Open with"), shown at the About window's OK, and a file dropped on the main window, shown as
// "Data" shows a chosen file once "Data" is available and ignored before.
#include "AnyNameFolder.h"
#include "ResultFiles.h"
#include "SampleData.h"
#include "TerminalText.h"
#include "WindowFixture.h"

#include <QDir>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QtTest>

#include <memory>

namespace {

// As a file manager drags them: "file:" URLs of the names' bytes, percent-encoded.
std::unique_ptr<QMimeData> filesDragged(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromEncoded("file://" + localFileName(path).toPercentEncoding("/"));
    data->setUrls(urls);
    return data;
}

// Drags `paths` onto `target` and, where the window takes them, drops them there; whether it took
// them. The file is shown once the events the drop left behind have run.
bool drop(QWidget *target, const QStringList &paths)
{
    const std::unique_ptr<QMimeData> data = filesDragged(paths);
    const QPoint at(target->width() / 2, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    QCoreApplication::processEvents();
    return dropped.isAccepted();
}

} // namespace

class TestWindowOutside : public QObject {
    Q_OBJECT
private slots:
    void arguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("refused");
        const QString here = QDir::currentPath() + QLatin1Char('/');
        QTest::newRow("none") << QStringList{"tallyscope"} << QString() << false;
        QTest::newRow("absolute file") << QStringList{"tallyscope", "/data/a.krp"} << QStringLiteral("/data/a.krp") << false;
        QTest::newRow("relative file") << QStringList{"tallyscope", "Data/a b.krp"} << here + QStringLiteral("Data/a b.krp")
                                       << false;
        QTest::newRow("a name that starts with a dash, after --")
            << QStringList{"tallyscope", "--", "-a.krp"} << here + QStringLiteral("-a.krp") << false;
        QTest::newRow("two files") << QStringList{"tallyscope", "a.krp", "b.krp"} << QString() << true;
        QTest::newRow("an option") << QStringList{"tallyscope", "--verbose"} << QString() << true;
        QTest::newRow("a short option") << QStringList{"tallyscope", "-v", "a.krp"} << QString() << true;
    }
    void arguments()
    {
        QFETCH(QStringList, arguments);
        const StartArguments start = startArguments(arguments);
        QTEST(start.file, "file");
        QTEST(!start.error.isEmpty(), "refused");
    }

    // Started as a user starts it, where XDG_RUNTIME_DIR is not set, on a wrong command line: the
    // terminal gets the program's own words alone, never Qt's English diagnostics.
    void onlyOurWordsOnTheTerminal_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("told");
        const QString usage = QStringLiteral("Запуск: tallyscope [ФАЙЛ]\n");
        QTest::newRow("two files") << QStringList{"a.krp", "b.krp"}
                                   << QStringLiteral("tallyscope: можно указать только один файл результатов\n") + usage;
        QTest::newRow("an option") << QStringList{"--verbose"}
                                   << QStringLiteral("tallyscope: неизвестный параметр \"--verbose\"\n") + usage;
        QTest::newRow("a short option") << QStringList{"-v", "a.krp"}
                                        << QStringLiteral("tallyscope: неизвестный параметр \"-v\"\n") + usage;
    }
    void onlyOurWordsOnTheTerminal()
    {
        QFETCH(QStringList, arguments);
        QProcess viewer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        viewer.setProcessEnvironment(environment);
        viewer.start(QStringLiteral(TALLYSCOPE_VIEWER), arguments);
        QVERIFY(viewer.waitForFinished(30000));
        QCOMPARE(viewer.exitCode(), 2);
        QTEST(QString::fromLocal8Bit(viewer.readAllStandardError()), "told");
    }

    // The About window comes first; only its OK makes "Data" available and shows the file.
    void fileAtStart()
    {
        WindowFixture windows;
        windows.windows.showAtStart(sampleDataPath(QStringLiteral("typical")));
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
        QVERIFY(windows.about.isVisible());
        QVERIFY(!windows.mainWindow.action(MainCommand::Data)->isEnabled());
        QVERIFY(workPanelOf(windows.mainWindow)->isHidden());

        okButtonOf(windows.about)->click();
        QVERIFY(!windows.about.isVisible());
        QVERIFY(windows.dialogs.failures.empty());
        QVERIFY(windows.dialogs.openShown.empty());
        QVERIFY(windows.mainWindow.action(MainCommand::Data)->isEnabled());
        QVERIFY(windows.mainWindow.action(MainCommand::Save)->isEnabled());
        QVERIFY(!workPanelOf(windows.mainWindow)->isHidden());
        QCOMPARE(windows.mainWindow.exportStem(), QStringLiteral("P0412_2026-12-01"));

        // The file is shown once: a later OK changes nothing.
        analysisTextOf(windows.mainWindow)->appendPlainText(QStringLiteral("правка"));
        windows.confirmAbout();
        QVERIFY(analysisTextOf(windows.mainWindow)->toPlainText().endsWith(QStringLiteral("правка")));
    }

    void noFileAtStart()
    {
        WindowFixture windows;
        windows.windows.showAtStart(QString());
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
        QVERIFY(!windows.about.isVisible());
        QVERIFY(!windows.mainWindow.action(MainCommand::Data)->isEnabled());
    }

    // A file that cannot be shown is told as "Data" tells it, and "Data" is available all the same.
    void badFileAtStart()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("absent.krp"));
        WindowFixture windows;
        windows.windows.showAtStart(missing);
        okButtonOf(windows.about)->click();
        QCOMPARE(windows.dialogs.failures.size(), 1u);
        QCOMPARE(windows.dialogs.failures.front().text,
                 QStringLiteral("Файл \"%1\" не удалось открыть: такого файла нет.").arg(missing));
        QVERIFY(windows.mainWindow.action(MainCommand::Data)->isEnabled());
        QVERIFY(workPanelOf(windows.mainWindow)->isHidden());
    }

    // Before the About window's OK a drop is not taken; after it, on the window or on the text, the
    // file shows as "Data" would show it, a bad one told.
    void dropInEachState()
    {
        QTemporaryDir dir;
        WindowFixture windows;
        windows.mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
        const QString typical = sampleDataPath(QStringLiteral("typical"));
        const QString falling = sampleDataPath(QStringLiteral("falling"));

        QVERIFY(!drop(&windows.mainWindow, {typical}));
        QVERIFY(workPanelOf(windows.mainWindow)->isHidden());
        QVERIFY(windows.dialogs.failures.empty());

        windows.confirmAbout();
        QVERIFY(!drop(&windows.mainWindow, {typical, falling}));   // two files: which one?
        QVERIFY(workPanelOf(windows.mainWindow)->isHidden());
        QVERIFY(drop(&windows.mainWindow, {typical}));
        QVERIFY(windows.dialogs.failures.empty());
        QVERIFY(!workPanelOf(windows.mainWindow)->isHidden());
        QCOMPARE(windows.mainWindow.exportStem(), QStringLiteral("P0412_2026-12-01"));

        // Loaded: dropped on the analysis text, the file replaces the result and types no name.
        QVERIFY(drop(analysisTextOf(windows.mainWindow)->viewport(), {falling}));
        QVERIFY(windows.dialogs.failures.empty());
        QCOMPARE(windows.mainWindow.exportStem(), QStringLiteral("P0633_2026-12-08"));
        QVERIFY(!analysisTextOf(windows.mainWindow)->toPlainText().contains(QStringLiteral("file:")));

        const QString text = writeBytes(dir.filePath(QStringLiteral("notes.txt")), QByteArray("plain\nnotes\n"));
        QVERIFY(drop(&windows.mainWindow, {text}));
        QCOMPARE(windows.dialogs.failures.size(), 1u);
        QVERIFY(windows.dialogs.failures.front().text.startsWith(QStringLiteral("Файл \"%1\"").arg(text)));
        QCOMPARE(windows.mainWindow.exportStem(), QStringLiteral("P0633_2026-12-08"));
        QVERIFY(windows.dialogs.openShown.empty());

        // Edited analysis text is not dropped with the drop unasked: "Отмена" keeps it and the
        // result, "Не сохранять" shows the file dropped.
        analysisTextOf(windows.mainWindow)->appendPlainText(QStringLiteral("Вывод психолога"));
        QVERIFY(drop(&windows.mainWindow, {typical}));
        QCOMPARE(windows.dialogs.unsavedQuestions.size(), 1u);
        QCOMPARE(windows.mainWindow.exportStem(), QStringLiteral("P0633_2026-12-08"));
        QVERIFY(analysisTextOf(windows.mainWindow)->toPlainText().contains(QStringLiteral("Вывод психолога")));
        windows.dialogs.unsavedAnswers.push_back(UnsavedChoice::Discard);
        QVERIFY(drop(&windows.mainWindow, {typical}));
        QCOMPARE(windows.dialogs.unsavedQuestions.size(), 2u);
        QCOMPARE(windows.mainWindow.exportStem(), QStringLiteral("P0412_2026-12-01"));
    }

    // A file copied from a Windows machine, its name in Windows-1251 bytes, is shown from the
    // command line as its bytes came, by "Data" and by a drop; one that cannot be shown is named with those
    // bytes written out. The report's foot names it so too.
    void windows1251Name()
    {
        AnyNameFolder dir;
        QVERIFY(dir.isValid());
        const QString result = writeBytes(dir.pathOfBytes(Windows1251FileName), resultFileBytes(sampleLines(QStringLiteral("falling"))));
        const QString notes = writeBytes(dir.pathOfBytes("\xC7\xE0\xEC\xE5\xF2\xEA\xE8.txt"), QByteArray("plain\nnotes\n"));

        QByteArray program("tallyscope");
        QByteArray argument = localFileName(result);
        char *argv[] = {program.data(), argument.data(), nullptr};
        const StartArguments start = startArguments(programArguments(2, argv));
        QVERIFY(start.error.isEmpty());
        QCOMPARE(start.file, result);
        {
            WindowFixture windows;
            windows.windows.showAtStart(start.file);
            okButtonOf(windows.about)->click();
            QVERIFY2(windows.dialogs.failures.empty(), qPrintable(windows.dialogs.failures.empty() ? QString() : windows.dialogs.failures.front().text));
            QCOMPARE(windows.mainWindow.exportStem(), QStringLiteral("P0633_2026-12-08"));
        }

        WindowFixture windows;
        windows.mainWindow.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.mainWindow));
        windows.confirmAbout();
        // "Data", its dialog giving the path as it lists such a file below its own list.
        windows.open(result);
        QVERIFY(windows.dialogs.failures.empty());
        QCOMPARE(windows.mainWindow.exportStem(), QStringLiteral("P0633_2026-12-08"));
        QVERIFY(drop(&windows.mainWindow, {sampleDataPath(QStringLiteral("typical"))}));
        QVERIFY(drop(&windows.mainWindow, {result}));
        QVERIFY(windows.dialogs.failures.empty());
        QCOMPARE(windows.mainWindow.exportStem(), QStringLiteral("P0633_2026-12-08"));

        QVERIFY(drop(&windows.mainWindow, {notes}));
        QCOMPARE(windows.dialogs.failures.size(), 1u);
        const QString shownFolder = terminalText(dir.path());
        QCOMPARE(windows.dialogs.failures.front().text,
                 QStringLiteral("Файл \"%1/\\xC7\\xE0\\xEC\\xE5\\xF2\\xEA\\xE8.txt\" не открыт: файл не зашифрован: похоже, это "
                                "обычный текст, а не файл результатов.").arg(shownFolder));
    }
};

QTEST_MAIN(TestWindowOutside)
#include "tst_window_outside.moc"
