// The two "Save" commands of the main window through its dialog seam: the save dialog's settings
// as they carry over between uses, the analysis text's bytes, the chart picture drawn by the chart
// itself (no screen to read here), the question before a name the dialog never showed, and every
// failure told with nothing written.
#include "FileSizeLimit.h"
#include "GifReader.h"
#include "PictureCompare.h"
#include "ResultFiles.h"
#include "WindowFixture.h"

#include "DecodeBuffer.h"
#include "GifWriter.h"
#include "InterpretResult.h"
#include "SaveMessages.h"
#include "ResultShape.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextBlock>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the save commands of a real MainWindow whose dialogs are replaced by an object that plays
// back queued answers and records what it was asked. A test queues replies in saveAnswers,
// triggers a menu action, then compares saveShown, questions and failures with what was expected
// and reads the bytes left on disk. Loading comes first, since the proposed names, the analysis
// text and the chart come from the result file. Input files live in dir_ for the whole run, while
// saved files go to out_, which is renewed after each data row so that its full listing can be
// checked.
const QString Caption = QStringLiteral("ОРСА - Методика \"Кольца Ландольта\"");
const QString ChartTitle = QStringLiteral("Запись графика динамики решений по 30 sec в gif-файл");
const QString AnalysisTitle = QStringLiteral("Запись результатов анализа методики Крепелина в txt.файл");
const QString GifFilter = QStringLiteral("GIF Files (*.gif) (*.GIF)");

// A window with a result shown, the way a user gets there.
struct LoadedWindow : WindowFixture {
    explicit LoadedWindow(const QString &resultFile) { load(resultFile); }
};

// Every entry of a folder, hidden ones included: a leftover temporary file shows up here.
QStringList entriesOf(const QString &folder)
{
    // Sorting by name makes the list comparable with a literal QStringList or an earlier listing.
    // QDir leaves out FIFOs unless QDir::System is given, so failuresAreTold checks its pipe with
    // lstat instead.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

enum class Command { Analysis, Chart };
// Each value stands for a state of the file system that the switch in failuresAreTold sets up
// before the command runs.
enum class Failure { MissingFolder, TargetIsAFolder, TargetIsAFifo, NameTooLong, ReadOnlyFile, FullDisk };

// Goes through the menu action, so the wiring from action to save is tested too. Callers check the
// recorded dialogs and the files right after it returns, without waiting.
void runCommand(MainWindow &mainWindow, Command command)
{
    if (command == Command::Analysis)
        mainWindow.action(MainCommand::SaveAnalysis)->trigger();
    else
        mainWindow.action(MainCommand::SaveChart)->trigger();
}

} // namespace

// QTest::addColumn and QFETCH carry values in a QVariant, which needs both enums declared as
// metatypes. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Failure)

class TestWindowSave : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the other tests; if a check fails here, Qt Test runs none of them. The
    // edited typical sample it writes is shared, so tests that need other content write a file of
    // their own.
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        typicalLines_ = sampleLines(QStringLiteral("typical"));
        // Line 3 goes into the analysis with a no-break space, line 7 long enough to wrap on screen.
        typicalLines_[3].replace(QStringLiteral(", 10:15"), QStringLiteral(",\u00A010:15"));
        // Adds 2 + 8 × 33 = 266 characters. The text ends in a space, and analysisRoundTrip looks
        // for that space to show that trailing blanks survive loading.
        typicalLines_[7] += QStringLiteral("; ") + QStringLiteral("внимание устойчивое, темп ровный ").repeated(8);
        typical_ = writeResultFile(dir_, QStringLiteral("typical.krp"), typicalLines_);
    }
    void init()
    {
        QVERIFY(out_.isValid());
    }
    // Runs after each data row, not just after each test function. Assigning a default-constructed
    // QTemporaryDir creates a new empty folder, whose validity the next init checks.
    void cleanup() { out_.remove(); out_ = {}; }

    void dialogSettingsCarryOver_data();
    void dialogSettingsCarryOver();
    void proposedNamesStayInResults_data();
    void proposedNamesStayInResults();
    void analysisRoundTrip_data();
    void analysisRoundTrip();
    void unencodableTextIsNamed_data();
    void unencodableTextIsNamed();
    void chartPictureIsTheChart();
    void appendedNameIsAsked_data();
    void appendedNameIsAsked();
    void failuresAreTold_data();
    void failuresAreTold();
    void gifFailureIsTold();
    void neverIntoTheShownFile_data();
    void neverIntoTheShownFile();
    void keyboardReachesBoth();

private:
    // Keeps its files between rows, so a fixed name such as "stem.krp" is written again by each
    // row that uses it.
    QTemporaryDir dir_;
    QTemporaryDir out_;
    // Kept beside the written file so that analysisRoundTrip can swap one line and write a
    // variant.
    QStringList typicalLines_;
    QString typical_;
};

void TestWindowSave::dialogSettingsCarryOver_data()
{
    QTest::addColumn<QStringList>("steps");
    // Per step: whether the dialog shows the chart's filter and folder.
    QTest::addColumn<QList<bool>>("chartFolderShown");

    // Splits the steps at single spaces, one word per command. The list must hold one value per
    // word, because the test indexes it with the step number.
    const auto row = [](const char *name, const char *steps, QList<bool> shown) {
        QTest::newRow(name) << QString::fromLatin1(steps).split(QLatin1Char(' ')) << shown;
    };
    row("analysis first", "analysis", {false});
    row("cancelled analysis first", "analysis-cancel", {false});
    row("chart then analysis", "chart analysis", {true, true});
    // Cancelling the chart dialog still leaves its filter and folder behind for the analysis
    // dialog that follows.
    row("cancelled chart then analysis", "chart-cancel analysis", {true, true});
    // The first analysis shows no filter or folder; the chart then sets both, and the last
    // analysis inherits them: false, true, true.
    row("analysis, chart, analysis", "analysis chart analysis-cancel", {false, true, true});
    row("analyses keep nothing from before", "analysis-cancel analysis analysis", {false, false, false});
    row("analysis does not reach the chart", "analysis chart-cancel chart", {false, true, true});
}

void TestWindowSave::dialogSettingsCarryOver()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, chartFolderShown);
    LoadedWindow window(typical_);
    const SaveDialogSettings &start = window.mainWindow.saveDialogSettings();
    QVERIFY(start.title.isEmpty() && start.fileName.isEmpty() && start.initialFolder.isEmpty() && start.filter.isEmpty());
    QVERIFY(start.confirmOverwrite);

    // The parts are joined without a separator, so this names a subfolder only because appDir ends
    // in one.
    const QString results = window.mainWindow.appDir() + QStringLiteral("Results");
    for (int i = 0; i < steps.size(); ++i) {
        // The word carries two facts: its start picks the command and its end tells whether the
        // dialog is confirmed. "chart-cancel" gives chart = true and confirmed = false.
        const bool chart = steps[i].startsWith(u"chart");
        const bool confirmed = !steps[i].endsWith(u"-cancel");
        // The step number keeps the answers apart, so the existence check at the end of a step
        // cannot be met by a file from an earlier one.
        const QString answer = out_.filePath(QStringLiteral("step%1%2").arg(i).arg(chart ? ".gif" : ".txt"));
        // A null string plays the user cancelling the dialog.
        window.dialogs.saveAnswers.push_back(confirmed ? answer : QString());
        runCommand(window.mainWindow, chart ? Command::Chart : Command::Analysis);

        QCOMPARE(int(window.dialogs.saveShown.size()), i + 1);
        const SaveDialogSettings &shown = window.dialogs.saveShown.back();
        QCOMPARE(shown.title, chart ? ChartTitle : AnalysisTitle);
        // The name is proposed afresh each time from the results folder and the stem in the file.
        // The path chosen in an earlier step, which lies in out_, has no influence on it.
        QCOMPARE(shown.fileName, results + QStringLiteral("/P0412_2026-12-01 Krepelin") + (chart ? ".gif" : ".txt"));
        QCOMPARE(shown.initialFolder, chartFolderShown[i] ? results : QString());
        QCOMPARE(shown.filter, chartFolderShown[i] ? GifFilter : QString());
        QVERIFY(shown.confirmOverwrite);
        // Holds both ways: a confirmed step has written its file, and a cancelled one has created
        // nothing.
        QCOMPARE(QFileInfo::exists(answer), confirmed);
    }
    QVERIFY(window.dialogs.failures.empty());
    QVERIFY(window.dialogs.questions.empty());
}

void TestWindowSave::proposedNamesStayInResults_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("namePart");

    QTest::newRow("plain") << QStringLiteral("Иванов_2026") << QStringLiteral("Иванов_2026");
    // Only the separators are replaced, the dots stay: each of the three slashes becomes an
    // underscore, which leaves one harmless name instead of a path.
    QTest::newRow("climbs out") << QStringLiteral("../../etc/x") << QStringLiteral(".._.._etc_x");
    QTest::newRow("windows separators and marks") << QStringLiteral("a:b*c\\d?") << QStringLiteral("a_b_c_d_");
    QTest::newRow("empty: the name begins with a space") << QString() << QString();
    // " Krepelin.gif" takes 13 of a name's 255 bytes.
    QTest::newRow("242 characters: whole") << QString(242, u'a') << QString(242, u'a');
    QTest::newRow("243 characters: cut to 242") << QString(243, u'a') << QString(242, u'a');
    // The limit counts bytes, not characters. In UTF-8 each of these letters takes two, so 121
    // letters make 242 bytes, and with the 13 of " Krepelin.gif" the name is exactly 255.
    QTest::newRow("300 Cyrillic letters: cut to 242 bytes") << QString(300, u'ж') << QString(121, u'ж');
}

// The proposed names keep to the "Results" folder and to the length a file name may have.
void TestWindowSave::proposedNamesStayInResults()
{
    QFETCH(QString, stem);
    QFETCH(QString, namePart);
    QStringList lines = sampleLines(QStringLiteral("typical"));
    // The stem is read from the result file itself, so any text at all can arrive here.
    lines[ExportStemLineIndex] = stem;
    LoadedWindow window(writeResultFile(dir_, QStringLiteral("stem.krp"), lines));
    QCOMPARE(window.mainWindow.exportStem(), stem);

    // No answers are queued for these two commands; what matters is the names they offer.
    window.mainWindow.action(MainCommand::SaveChart)->trigger();
    window.mainWindow.action(MainCommand::SaveAnalysis)->trigger();
    QCOMPARE(window.dialogs.saveShown.size(), 2u);
    const QString results = QDir::cleanPath(window.mainWindow.appDir() + QStringLiteral("Results"));
    for (const SaveDialogSettings &shown : window.dialogs.saveShown) {
        // cleanPath resolves any ".." in the proposal, so a name that climbed out of the folder
        // would show a different absolutePath here.
        const QFileInfo proposed(QDir::cleanPath(shown.fileName));
        QCOMPARE(proposed.absolutePath(), results);
        QVERIFY2(proposed.fileName() == namePart + QStringLiteral(" Krepelin.gif")
                     || proposed.fileName() == namePart + QStringLiteral(" Krepelin.txt"),
                 qPrintable(shown.fileName));
    }
    // The replacing and cutting apply to the proposed name alone; the stem held by the window is
    // the same after the dialogs as before.
    QCOMPARE(window.mainWindow.exportStem(), stem);

    // Each proposed name, chosen as it stands in another folder, is written.
    for (const SaveDialogSettings &shown : std::vector(window.dialogs.saveShown)) {
        const QString chosen = out_.filePath(QFileInfo(shown.fileName).fileName());
        window.dialogs.saveAnswers.push_back(chosen);
        // Each call appends to saveShown, which may move its elements. That is why the loop walks
        // a copy of the vector.
        runCommand(window.mainWindow, chosen.endsWith(u".gif") ? Command::Chart : Command::Analysis);
        QVERIFY(window.dialogs.failures.empty());
        QVERIFY(QFileInfo(chosen).isFile());
    }
}

void TestWindowSave::analysisRoundTrip_data()
{
    QTest::addColumn<QString>("line3");       // line 3 of the file, the analysis's fifth line; empty: as it is
    QTest::addColumn<QString>("edit");        // typed at the end of the first line
    QTest::addColumn<QByteArray>("inFile");   // what the edit gives in the file

    QTest::newRow("as loaded") << QString() << QString() << QByteArray();
    // The file is in Windows-1251, one byte per character: the 12 typed characters give 12 bytes,
    // with the dash as 0x97 and the number sign as 0xB9.
    QTest::newRow("typed letters") << QString() << QStringLiteral(" — правка №1") << QByteArray("\x20\x97\x20\xEF\xF0\xE0\xE2\xEA\xE0\x20\xB9\x31");
    QTest::newRow("typed paragraph") << QString() << QStringLiteral("\n") << QByteArray("\r\n");
    // A line separator inside a paragraph is written just like a paragraph end, so the file does
    // not tell the two apart.
    QTest::newRow("typed soft line break") << QString() << QStringLiteral("\u2028") << QByteArray("\r\n");
    // Only CR LF ends a line of a result file: a lone CR or LF goes back into the file as it came.
    QTest::newRow("lone CR and lone LF kept") << QStringLiteral("a\rb\nc") << QString() << QByteArray();
    // In the file the line ends in CR CR LF: the first CR belongs to the text, and the pair after
    // it ends the line.
    QTest::newRow("lone CR at the end of a line") << QStringLiteral("ab\r") << QString() << QByteArray();
    QTest::newRow("lone LF at the start of a line") << QStringLiteral("\nab") << QString() << QByteArray();
    QTest::newRow("lone CR, then a typed paragraph")
        << QStringLiteral("a\rb") << QStringLiteral("\n") << QByteArray("\r\n");
}

void TestWindowSave::analysisRoundTrip()
{
    QFETCH(QString, line3);
    QFETCH(QString, edit);
    QFETCH(QByteArray, inFile);
    const QString resultFile = line3.isEmpty()
                                   ? typical_
                                   : writeResultFile(dir_, QStringLiteral("lone.krp"), withLine(typicalLines_, 3, line3));
    // The expected bytes come from reading the file a second time without the window, so whatever
    // the text widget changes on the way in or out shows as a difference.
    DecodeBuffer buffer;
    QVERIFY(!buffer.load(QFile::encodeName(resultFile).toStdString()));
    const auto record = std::get<ResultRecord>(interpretResult(buffer.lines(), '.'));
    QByteArray expected = QByteArray::fromStdString(record.analysisText);
    // The first CR LF closes the first line, which is where the cursor is placed for typing below.
    // With an empty inFile nothing is inserted.
    expected.insert(expected.indexOf("\r\n"), inFile);
    // Makes sure the input really holds the case under test before the save is judged. The literal
    // is split after \xA0 because a hex escape would otherwise take in the digits of "10" as well.
    QVERIFY(line3.isEmpty() ? expected.contains("\xA0" "10:15") : expected.contains(line3.toLatin1() + "\r\n"));

    LoadedWindow window(resultFile);
    // The window has to be on screen before the text is laid out to its real width; the line count
    // below depends on that.
    window.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.mainWindow));
    // The long line is wrapped on screen, and still one line in the file.
    const QTextBlock longLine = analysisTextOf(window.mainWindow)->document()->findBlockByNumber(8);
    QVERIFY(longLine.text().endsWith(u"темп ровный "));
    QVERIFY(longLine.layout()->lineCount() > 1);
    if (!edit.isEmpty()) {
        QTextCursor cursor = analysisTextOf(window.mainWindow)->textCursor();
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::EndOfBlock);
        // textCursor returns a copy, so moving it has no effect on the widget until it is set
        // back.
        analysisTextOf(window.mainWindow)->setTextCursor(cursor);
        // The edit is made with key events, so the widget's own handling decides what is stored:
        // Return starts a new paragraph, Shift+Return puts a soft break inside the current one.
        if (edit == u"\n")
            QTest::keyClick(analysisTextOf(window.mainWindow), Qt::Key_Return);
        else if (edit == u"\u2028")
            QTest::keyClick(analysisTextOf(window.mainWindow), Qt::Key_Return, Qt::ShiftModifier);
        else
            for (const QChar c : edit)   // keyClicks takes Latin-1 alone
                QTest::sendKeyEvent(QTest::Click, analysisTextOf(window.mainWindow), Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // The analysis is written under exactly the name chosen, with no suffix added, whereas the
    // chart command appends ".gif".
    const QString path = out_.filePath(QStringLiteral("notes"));
    window.dialogs.saveAnswers.push_back(path);
    window.mainWindow.action(MainCommand::SaveAnalysis)->trigger();
    QVERIFY(window.dialogs.failures.empty());
    QCOMPARE(contentOf(path), expected);
    QCOMPARE(entriesOf(out_.path()), QStringList{QStringLiteral("notes")});
}

void TestWindowSave::unencodableTextIsNamed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");   // how the message names the character

    QTest::newRow("letter of another script") << QStringLiteral("日") << QStringLiteral("\"日\" (U+65E5)");
    // This character takes two QChars. The message has to name the whole code point, not one half
    // of the pair.
    QTest::newRow("beyond the basic plane") << QStringLiteral("\U0001F600") << QStringLiteral("\"\U0001F600\" (U+1F600)");
}

void TestWindowSave::unencodableTextIsNamed()
{
    QFETCH(QString, typed);
    QFETCH(QString, named);
    LoadedWindow window(typical_);
    QTextCursor cursor(analysisTextOf(window.mainWindow)->document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    cursor.insertText(QStringLiteral("ok") + typed + QStringLiteral("ё") + typed);
    const QString path = out_.filePath(QStringLiteral("analysis.txt"));
    // An earlier file under the chosen name shows whether the text is checked before the target is
    // touched.
    writeBytes(path, "old analysis");

    window.dialogs.saveAnswers.push_back(path);
    window.mainWindow.action(MainCommand::SaveAnalysis)->trigger();
    QCOMPARE(window.dialogs.failures.size(), 1u);
    const QString text = window.dialogs.failures.front().text;
    QCOMPARE(window.dialogs.failures.front().title, Caption);
    for (const QString &part : {path, named, QStringLiteral("строке 3"), QStringLiteral("позиция 7"),
                                QStringLiteral("Windows-1251")})
        QVERIFY2(text.contains(part), qPrintable(text + QStringLiteral(" lacks ") + part));
    QCOMPARE(contentOf(path), QByteArray("old analysis"));
    QCOMPARE(entriesOf(out_.path()), QStringList{QStringLiteral("analysis.txt")});
}

void TestWindowSave::chartPictureIsTheChart()
{
    LoadedWindow window(typical_);
    window.mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.mainWindow));
    // Set on the chart after loading, so the comparison below holds only if the picture is taken
    // from the chart in its present state.
    chartOf(window.mainWindow)->setBottomAxisTitle(QStringLiteral("ошибки 4+3=5 (7);"));
    const QString chosen = out_.filePath(QStringLiteral("chart"));
    window.dialogs.saveAnswers.push_back(chosen);
    window.mainWindow.action(MainCommand::SaveChart)->trigger();
    QVERIFY(window.dialogs.failures.empty());
    // The suffix is added to the name before writing, so nothing may appear under the bare name.
    QVERIFY(!QFileInfo::exists(chosen));

    const QByteArray bytes = contentOf(chosen + QStringLiteral(".gif"));
    // The GIF header stores sizes low byte first: FF 03 is 0x03FF = 1023 wide, 71 01 is 0x0171 =
    // 369 high. F7 announces a global table of 256 colours. The length 13 is given explicitly
    // because the data ends in zero bytes.
    QCOMPARE(bytes.left(13), QByteArray("GIF87a\xFF\x03\x71\x01\xF7\x00\x00", 13));
    const QImage decoded = decodedGif(contentOf(chosen + QStringLiteral(".gif")));
    QCOMPARE(decoded.size(), QSize(1023, 369));
    // A GIF holds at most 256 colours per table, so the chart's drawing goes through the same kind
    // of reduction before the pixels are compared.
    const std::optional<QPoint> differs = firstDifference(decoded, throughPalette(drawingOf(*chartOf(window.mainWindow))));
    QVERIFY2(!differs, differs ? qPrintable(QStringLiteral("differs at %1, %2").arg(differs->x()).arg(differs->y())) : "");
}

void TestWindowSave::appendedNameIsAsked_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");

    QTest::newRow("appended, exists, yes") << QStringLiteral("chart") << true << true << true;
    QTest::newRow("appended, exists, no") << QStringLiteral("chart") << false << true << false;
    // The suffix check is case-sensitive: "chart.GIF" becomes "chart.GIF.gif". The dialog never
    // showed that name, so the program has to ask about it itself.
    QTest::newRow("upper case, exists, no") << QStringLiteral("chart.GIF") << false << true << false;
    // Here the name is used unchanged, and the dialog's own confirmOverwrite has covered it. The
    // queued "no" would stop the save if a second question came up.
    QTest::newRow("as chosen: the dialog asked") << QStringLiteral("chart.gif") << false << false << true;
    QTest::newRow("appended, new") << QStringLiteral("other") << false << false << true;
}

void TestWindowSave::appendedNameIsAsked()
{
    QFETCH(QString, chosen);
    QFETCH(bool, answer);
    LoadedWindow window(typical_);
    writeBytes(out_.filePath(QStringLiteral("chart.gif")), "old picture");
    writeBytes(out_.filePath(QStringLiteral("chart.GIF.gif")), "old picture");
    // Follows the rule expected of the program: a name ending in lower-case ".gif" stays, and any
    // other gets the suffix.
    const QString target = out_.filePath(chosen.endsWith(u".gif") ? chosen : chosen + QStringLiteral(".gif"));

    window.dialogs.saveAnswers.push_back(out_.filePath(chosen));
    window.dialogs.questionAnswers.push_back(answer);
    window.mainWindow.action(MainCommand::SaveChart)->trigger();
    QVERIFY(window.dialogs.failures.empty());
    QTEST(!window.dialogs.questions.empty(), "asked");
    if (!window.dialogs.questions.empty())
        QVERIFY2(window.dialogs.questions.front().contains(target), qPrintable(window.dialogs.questions.front()));
    // The earlier content "old picture" does not begin with the GIF signature, so this tells a
    // replaced file from one left alone.
    QTEST(contentOf(target).startsWith("GIF87a"), "written");
    QVERIFY(!QFileInfo::exists(out_.filePath(chosen)) || chosen.endsWith(u".gif"));
}

void TestWindowSave::failuresAreTold_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Failure>("failure");

    const std::pair<const char *, Failure> failures[] = {
        {"missing folder", Failure::MissingFolder}, {"target is a folder", Failure::TargetIsAFolder},
        {"target is a FIFO", Failure::TargetIsAFifo},        {"name too long", Failure::NameTooLong},     {"read-only file", Failure::ReadOnlyFile},
        {"full disk", Failure::FullDisk},
    };
    // Six failures with two commands each give twelve rows.
    for (const auto &[name, failure] : failures) {
        QTest::addRow("analysis: %s", name) << Command::Analysis << failure;
        QTest::addRow("chart: %s", name) << Command::Chart << failure;
    }
}

// Each failure in a folder that holds one earlier file, which must stay as it was.
void TestWindowSave::failuresAreTold()
{
    QFETCH(Command, command);
    QFETCH(Failure, failure);
    // Root may write to a file whatever its permission bits say, so the save would succeed and
    // there would be no failure to look for.
    if (failure == Failure::ReadOnlyFile && geteuid() == 0)
        QSKIP("permissions do not bind root");
    const QString suffix = command == Command::Chart ? QStringLiteral(".gif") : QStringLiteral(".txt");
    const QString existing = out_.filePath(QStringLiteral("earlier") + suffix);
    writeBytes(existing, "earlier file");

    QString path;
    switch (failure) {
    case Failure::MissingFolder:
        // The subfolder is never created in out_, so the path has no parent folder.
        path = out_.filePath(QStringLiteral("Results/chart") + suffix);
        break;
    case Failure::TargetIsAFolder:
        path = out_.filePath(QStringLiteral("folder") + suffix);
        QVERIFY(QDir(out_.path()).mkdir(QStringLiteral("folder") + suffix));
        break;
    case Failure::TargetIsAFifo:
        path = out_.filePath(QStringLiteral("pipe") + suffix);
        // Opening a FIFO for writing blocks while nobody reads it, so a save that simply opened
        // its target would hang here instead of reporting anything.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Failure::NameTooLong:
        // 300 letters of two bytes plus the suffix make 604 bytes, well over the 255 a file name
        // may have.
        path = out_.filePath(QString(300, u'ж') + suffix);
        break;
    case Failure::ReadOnlyFile:
    case Failure::FullDisk:
        path = existing;
        // The full-disk row leaves the file writable, so the size limit set later is the cause of
        // that failure.
        QVERIFY(failure == Failure::FullDisk || QFile::setPermissions(existing, QFile::ReadOwner));
        break;
    }
    // Taken after the obstacle is in place and before the command runs, so any difference later
    // comes from the save.
    const QStringList entries = entriesOf(out_.path());

    LoadedWindow window(typical_);
    window.dialogs.saveAnswers.push_back(path);
    std::optional<SaveError> expected;
    {
        // The limit lives only inside this block: the window has already loaded its file when it
        // starts, and it is gone before the results are read back.
        std::optional<FileSizeLimit> limit;
        if (failure == Failure::FullDisk)
            limit.emplace(100);
        runCommand(window.mainWindow, command);
        // Failing again the same way gives the system's own reason to compare with.
        expected = saveFileSafely(path, QByteArray(5000, 'x'));
    }
    QFile::setPermissions(existing, QFile::ReadOwner | QFile::WriteOwner);
    // Must come before the text comparison, which dereferences the optional.
    QVERIFY(expected);
    QCOMPARE(window.dialogs.failures.size(), 1u);
    QCOMPARE(window.dialogs.failures.front().title, Caption);
    QCOMPARE(window.dialogs.failures.front().text, saveFailureText(*expected));
    QVERIFY(window.dialogs.failures.front().text.contains(path));
    QCOMPARE(entriesOf(out_.path()), entries);
    QCOMPARE(contentOf(existing), QByteArray("earlier file"));
    if (failure == Failure::TargetIsAFifo) {
        QVERIFY(window.dialogs.failures.front().text.endsWith(QStringLiteral("не обычный файл.")));
        struct stat status {};
        // lstat looks at the name itself: the pipe must still be a pipe, not an ordinary file that
        // was moved over it.
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }
}

void TestWindowSave::neverIntoTheShownFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("hardLink");
    // Two more ways of writing a file are held to the same rule here; with two kinds of link that
    // gives eight rows.
    const std::pair<const char *, const char *> commands[] = {
        {"analysis", ".txt"}, {"chart", ".gif"}, {"report", ".pdf"}, {"print to file", ".pdf"}};
    for (const auto &[command, suffix] : commands) {
        QTest::addRow("%s over a symbolic link", command) << command << suffix << false;
        QTest::addRow("%s over a hard link", command) << command << suffix << true;
    }
}

// A name that leads to the result file shown, by a link of either kind: the save is refused with a
// message naming both, and the shown file keeps its bytes.
void TestWindowSave::neverIntoTheShownFile()
{
    QFETCH(QString, command);
    QFETCH(QString, suffix);
    QFETCH(bool, hardLink);
    // The shown file is a copy in a folder of its own. The shared typical sample is not at risk if
    // a save goes through, and out_ holds nothing but the link.
    QTemporaryDir shownDir;
    const QString shown = writeBytes(shownDir.filePath(QStringLiteral("typical.krp")), contentOf(typical_));
    const QString link = out_.filePath(QStringLiteral("shown") + suffix);
    const QByteArray from = QFile::encodeName(shown);
    const QByteArray to = QFile::encodeName(link);
    QCOMPARE(hardLink ? ::link(from.constData(), to.constData()) : ::symlink(from.constData(), to.constData()), 0);

    LoadedWindow window(shown);
    if (command == QStringLiteral("print to file")) {
        // Stands in for a user who prints to a PDF file from the preview. The target is set on the
        // printer, so this path reaches the check without a save dialog.
        window.dialogs.previewPrint = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(link);
            return true;
        };
        window.mainWindow.action(MainCommand::PrintPreview)->trigger();
    } else {
        window.dialogs.saveAnswers.push_back(link);
        const MainCommand entry = command == QStringLiteral("analysis") ? MainCommand::SaveAnalysis
                                  : command == QStringLiteral("chart")  ? MainCommand::SaveChart
                                                                        : MainCommand::SaveReport;
        window.mainWindow.action(entry)->trigger();
    }
    QCOMPARE(window.dialogs.failures.size(), 1u);
    // The refusal names the chosen link first and the shown file second, so the user can see that
    // both lead to the same file.
    QCOMPARE(window.dialogs.failures.front().text, sameFileText(link, shown, KeptFileRole::Shown));
    QCOMPARE(contentOf(shown), contentOf(typical_));
    // A symbolic link must still be a link afterwards; had the save put a new file over it, this
    // would fail.
    QCOMPARE(QFileInfo(link).isSymLink(), !hardLink);
    QCOMPARE(entriesOf(out_.path()), QStringList{QStringLiteral("shown") + suffix});
}

void TestWindowSave::gifFailureIsTold()
{
    // An empty picture is refused by the encoder, which gives a genuine GifError without needing a
    // window or a disk. The test then checks that the message carries its step and reason along
    // with the path.
    const auto refused = encodeGif(IndexedPicture{});
    QVERIFY(std::holds_alternative<GifError>(refused));
    const GifError &error = std::get<GifError>(refused);
    const QString text = gifFailureText(QStringLiteral("/data/Results/x Krepelin.gif"), error);
    for (const QString &part : {QStringLiteral("/data/Results/x Krepelin.gif"), error.step, error.reason,
                                QStringLiteral("не записан")})
        QVERIFY2(text.contains(part), qPrintable(text + QStringLiteral(" lacks ") + part));
}

void TestWindowSave::keyboardReachesBoth()
{
    LoadedWindow window(typical_);
    window.mainWindow.show();
    window.mainWindow.activateWindow();
    // Shortcuts such as Alt+S reach the window only while it is active, so the keys have to wait
    // for that.
    QVERIFY(QTest::qWaitForWindowActive(&window.mainWindow));
    for (const auto &[key, title] : {std::pair{Qt::Key_A, AnalysisTitle}, std::pair{Qt::Key_C, ChartTitle}}) {
        const std::size_t before = window.dialogs.saveShown.size();
        QTest::keyClick(&window.mainWindow, Qt::Key_S, Qt::AltModifier);
        // The menu opens through the event loop, so the second key is held back until it is
        // visible.
        QTRY_VERIFY(window.mainWindow.action(MainCommand::Save)->menu()->isVisible());
        QTest::keyClick(window.mainWindow.action(MainCommand::Save)->menu(), key);
        // Counting from the size before the keys proves that this round opened a dialog of its
        // own; the title then tells which command it was.
        QTRY_COMPARE(window.dialogs.saveShown.size(), before + 1);
        QCOMPARE(window.dialogs.saveShown.back().title, title);
    }
}

QTEST_MAIN(TestWindowSave)
#include "tst_window_save.moc"
