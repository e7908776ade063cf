// Bad input through the real main window: a good result is shown first, then the "Data" command
// is answered with a file that is wrong in one way. Each file either shows as the line and
// number rules make of it, or is refused with a message that names the file and what is wrong,
// leaving every part of the result shown before exactly as it was.
#include "WindowFixture.h"

#include "About.h"
#include "DecodeBuffer.h"
#include "KLan.h"

#include <QAction>
#include <QColor>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

namespace {

// Everything of a shown result that a failed load must leave alone, one entry per item, so that a
// comparison names the first item that differs.
QStringList shownState(const TForm1 &form)
{
    const ChartContent &chart = form.Chart5sec->content();
    QStringList state;
    for (int series = 0; series < SeriesCount; ++series) {
        for (const SeriesPoint &point : chart.series[series]) {
            const QString colour = point.colour ? QColor(point.colour->red, point.colour->green, point.colour->blue).name()
                                                : QStringLiteral("none");
            state << QStringLiteral("series %1: x %2, y %3, colour %4, label \"%5\"")
                         .arg(series)
                         .arg(point.x)
                         .arg(point.y)
                         .arg(colour, point.label);
        }
    }
    state << QStringLiteral("title: ") + chart.titleLines.join(QLatin1Char('|'))
          << QStringLiteral("foot: ") + chart.footLines.join(QLatin1Char('|'))
          << QStringLiteral("bottom axis: ") + chart.bottomAxisTitle
          << QStringLiteral("left axis: ") + chart.leftAxisTitle
          << QStringLiteral("analysis: ") + form.meAnalysis->toPlainText()
          << QStringLiteral("subject: ") + KLan::SubjectLine
          << QStringLiteral("stem: ") + KLan::ExportStem
          << QStringLiteral("caption: ") + form.windowTitle()
          << QStringLiteral("data %1, save %2, work %3")
                 .arg(form.mmOpen->isEnabled())
                 .arg(form.mmSave->isEnabled())
                 .arg(!form.paWork->isHidden());
    return state;
}

// The main window with the typical sample shown and a bar's label in the bottom-axis title, the
// way a user gets there.
struct LoadedWindows {
    AnsweringDialogs dialogs;
    TForm1 form{dialogs};
    TAboutBox about;

    explicit LoadedWindows(const QString &typical)
    {
        form.WMSysCommand(AboutCommandId);
        about.OKButton->click();
        dialogs.openAnswers.push_back(typical);
        form.mmOpen->trigger();
        form.Chart5secClickSeries(Series5secNpl, 0, Qt::LeftButton, Qt::NoModifier, 0, 0);
    }

    void open(const QString &path)
    {
        dialogs.openAnswers.push_back(path);
        form.mmOpen->trigger();
    }
};

QStringList withLine(QStringList lines, int index, const QString &text)
{
    lines[index] = text;
    return lines;
}

// The label text an ErrorDetail line gives: all but its first three characters.
QString detail(const QStringList &lines, int index)
{
    return lines[index].mid(3);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

QString writeBytes(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A plain character whose scrambled form neither ends the content nor breaks a line, whatever
// the key: one key can spoil only one of the two.
char plainFiller()
{
    for (const char c : {'A', 'B'}) {
        const char scrambled = char(c ^ ScrambleKey);
        if (scrambled != '\0' && scrambled != '\r' && scrambled != '\n')
            return c;
    }
    Q_UNREACHABLE();
}

// A good result whose last line goes on until the file is one byte over the limit: refused for
// its size alone.
QString writeOverLimit(const QTemporaryDir &dir, const QStringList &lines)
{
    const QString path = writeResultFile(dir, QStringLiteral("over-limit.krp"), lines);
    QFile file(path);
    if (!file.open(QIODevice::Append))
        qFatal("cannot append to %s", qPrintable(path));
    const std::string chunk = scramble(std::string(1 << 20, plainFiller()));
    const qint64 size = qint64(DecodeBuffer::MaxContentSize) + 1;
    while (file.size() < size) {
        const qint64 part = std::min<qint64>(qint64(chunk.size()), size - file.size());
        if (file.write(chunk.data(), part) != part)
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

QString writeRandomBytes(const QTemporaryDir &dir)
{
    // The engine's output is the same everywhere for one seed; a distribution's would not be.
    std::mt19937 random(20261222);
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random() & 0xFF);
    return writeBytes(dir, QStringLiteral("random.krp"), bytes);
}

// "$1A", or where the key is one of its characters, another spelling of the same number: the
// key's own character cannot stand in a result file, as it scrambles to the zero that ends it.
QString hexadecimal26()
{
    for (const char *text : {"$1A", "$1a", "x1A"}) {
        if (!QByteArrayView(text).contains(ScrambleKey))
            return QString::fromLatin1(text);
    }
    Q_UNREACHABLE();
}

const QStringList Typical = sampleLines(QStringLiteral("typical"));
const QList<double> TypicalSolutions{38, 41, 40, 42, 39, 41, 38, 39};
const QList<double> TypicalErrors{1, 0, 1, 0, 0, 1, 0, 2};
const QStringList TypicalLabels{detail(Typical, 25), {}, detail(Typical, 26), {}, {}, detail(Typical, 27), {},
                                detail(Typical, 28) + detail(Typical, 29)};

} // namespace

class TestWindowBadInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // The rows below change this sample; they rely on its counts and its five detail lines.
        QCOMPARE(Typical.size(), 30);
        typical_ = writeResultFile(dir_, QStringLiteral("typical.krp"), Typical);
    }
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void shown_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("locale");   // announced as the user's after the first result
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("deviation");
        QTest::addColumn<QList<double>>("errors");
        QTest::addColumn<QStringList>("labels");

        QTest::newRow("mean 25,5 under a comma locale")
            << withLine(withLine(Typical, 8, QStringLiteral("25,5")), 9, QStringLiteral("1,5")) << QStringLiteral("ru_RU")
            << 25.5 << 1.5 << TypicalErrors << TypicalLabels;
        // Twenty-six details asked for, five there: all of them, and none left for later bars.
        QTest::newRow("errors $1A")
            << withLine(Typical, 14, QStringLiteral("  1     38    ") + hexadecimal26()) << QStringLiteral("C") << 39.75 << 1.49
            << QList<double>{26, 0, 1, 0, 0, 1, 0, 2}
            << QStringList{detail(Typical, 25) + detail(Typical, 26) + detail(Typical, 27) + detail(Typical, 28)
                               + detail(Typical, 29),
                           {}, {}, {}, {}, {}, {}, {}};
        // The running position goes back by five, so later bars take lines that stand before the
        // details.
        QTest::newRow("errors -5")
            << withLine(Typical, 14, QStringLiteral("  1     38     -5")) << QStringLiteral("C") << 39.75 << 1.49
            << QList<double>{-5, 0, 1, 0, 0, 1, 0, 2}
            << QStringList{{}, {}, detail(Typical, 20), {}, {}, detail(Typical, 21), {},
                           detail(Typical, 22) + detail(Typical, 23)};
        // Ten digits run past the seven columns of the count; the columns hold its first seven.
        QTest::newRow("errors 2147483647 past its columns")
            << withLine(Typical, 14, QStringLiteral("  1     382147483647")) << QStringLiteral("C") << 39.75 << 1.49
            << QList<double>{2147483, 0, 1, 0, 0, 1, 0, 2}
            << QStringList{detail(Typical, 25) + detail(Typical, 26) + detail(Typical, 27) + detail(Typical, 28)
                               + detail(Typical, 29),
                           {}, {}, {}, {}, {}, {}, {}};
        const QString longDetail =
            (QStringLiteral("  1 ") + QStringLiteral("ошибка в сложении 4+3=5; ").repeated(200)).left(5000);
        QStringList longLabels = TypicalLabels;
        longLabels[0] = longDetail.left(ResultLines::MaxLineLength).mid(3);
        QTest::newRow("5000-character detail line")
            << withLine(Typical, 25, longDetail) << QStringLiteral("C") << 39.75 << 1.49 << TypicalErrors << longLabels;
    }
    void shown()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, locale);
        QFETCH(double, mean);
        QFETCH(double, deviation);
        QFETCH(QList<double>, errors);
        QFETCH(QStringList, labels);
        const QString path = writeResultFile(dir_, QStringLiteral("shown.krp"), lines);

        LoadedWindows windows(typical_);
        QLocale::setDefault(QLocale(locale));
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(&windows.form, &change);
        windows.open(path);

        for (const AnsweringDialogs::Failure &failure : windows.dialogs.failures)
            QFAIL(qPrintable(failure.text));
        QVERIFY(!QApplication::overrideCursor());
        const ChartContent &chart = windows.form.Chart5sec->content();
        for (int series = 0; series < SeriesCount; ++series) {
            QCOMPARE(chart.series[series].size(), 8u);
            for (int k = 1; k <= 8; ++k)
                QCOMPARE(chart.series[series][k - 1].x, double(k));
        }
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(chart.series[Series5sec][i].y, TypicalSolutions[i]);
            QCOMPARE(chart.series[Series5secAv][i].y, mean);
            QCOMPARE(chart.series[Series5sec2Dp][i].y, mean + 2 * deviation);
            QCOMPARE(chart.series[Series5sec2Dm][i].y, mean - 2 * deviation);
            QCOMPARE(chart.series[Series5secNpl][i].y, errors[i]);
            QCOMPARE(chart.series[Series5secNpl][i].label, labels[i]);
        }
        QCOMPARE(chart.titleLines.value(0), QStringLiteral("Число решений за 30-ти секундные интервалы [%1]").arg(lines[7]));
        QCOMPARE(chart.footLines, QStringList{lines[1]});
        QCOMPARE(KLan::SubjectLine, lines[1]);
        QCOMPARE(KLan::ExportStem, lines[2]);
        // The interval rows and the tail stand two lines higher in the analysis than in the file,
        // each cut to the longest line a result file has.
        const QStringList analysis = windows.form.meAnalysis->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(analysis.size(), lines.size() - 1);
        for (int i = 12; i < lines.size(); ++i) {
            if (i != 22)
                QCOMPARE(analysis[i - 2], lines[i].left(ResultLines::MaxLineLength));
        }

        // Drawn, the left axis reaches from 0 to the largest value of any series.
        windows.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows.form));
        windows.form.Chart5sec->grab();
        double largest = 0;
        for (const auto &series : chart.series)
            for (const SeriesPoint &point : series)
                largest = std::max(largest, point.y);
        QCOMPARE(windows.form.Chart5sec->layout().leftAxis.minimum, 0.0);
        QCOMPARE(windows.form.Chart5sec->layout().leftAxis.maximum, largest);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("told");   // what the message must say besides the file

        const QStringList emptyMean{QStringLiteral("в строке 9 стоит \"\""), QStringLiteral("ожидалось число")};
        QTest::newRow("empty file") << writeBytes(dir_, QStringLiteral("empty.krp"), {}) << emptyMean;
        QTest::newRow("first byte zero")
            << writeBytes(dir_, QStringLiteral("zero.krp"), QByteArray(1, '\0') + contentOf(typical_)) << emptyMean;
        QTest::newRow("over the size limit")
            << writeOverLimit(dir_, Typical)
            << QStringList{QStringLiteral("слишком велик"), QLocale::c().toString(qulonglong(DecodeBuffer::MaxContentSize))};
        // Only the two bytes that decode to CR LF, side by side, would break a line: random bytes
        // hardly ever hold them, so all of them are line 0, cut at their first zero byte.
        QTest::newRow("random bytes") << writeRandomBytes(dir_) << emptyMean;
        QTest::newRow("mean 25,5 under a point locale")
            << writeResultFile(dir_, QStringLiteral("comma.krp"), withLine(Typical, 8, QStringLiteral("25,5")))
            << QStringList{QStringLiteral("в строке 9 стоит \"25,5\""), QStringLiteral("разделителем \".\"")};
        QTest::newRow("blank after a solutions count")
            << writeResultFile(dir_, QStringLiteral("solutions-blank.krp"),
                               withLine(Typical, 18, QStringLiteral("  5    39       0")))
            << QStringList{QStringLiteral("в строке 19 стоит \"    39 \""), QStringLiteral("с 4-го по 10-й")};
        QTest::newRow("blank after the last errors count")
            << writeResultFile(dir_, QStringLiteral("errors-blank.krp"),
                               withLine(Typical, 21, QStringLiteral("  8     39     2 ")))
            << QStringList{QStringLiteral("в строке 22 стоит \"     2 \""), QStringLiteral("с 11-го по 17-й")};
        // Ten digits push the errors count three columns on, so its field ends in blanks.
        QTest::newRow("solutions 2147483647 past its columns")
            << writeResultFile(dir_, QStringLiteral("solutions-wide.krp"),
                               withLine(Typical, 14, QStringLiteral("  12147483647      1")))
            << QStringList{QStringLiteral("в строке 15 стоит \"647    \""), QStringLiteral("с 11-го по 17-й")};
        // Too many digits for any number; the message quotes the line's start, marked as cut.
        QTest::newRow("5000-character mean")
            << writeResultFile(dir_, QStringLiteral("long-mean.krp"), withLine(Typical, 8, QString(5000, QLatin1Char('3'))))
            << QStringList{QStringLiteral("в строке 9 стоит \"%1…\"").arg(QString(60, QLatin1Char('3')))};
        QTest::newRow("missing file")
            << dir_.filePath(QStringLiteral("absent.krp"))
            << QStringList{QStringLiteral("не удалось открыть"), QString::fromLocal8Bit(std::strerror(ENOENT))};
        QTest::newRow("folder") << dir_.path()
                                << QStringList{QStringLiteral("не удалось открыть"),
                                               QString::fromLocal8Bit(std::strerror(EISDIR))};
    }
    void refused()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, told);
        LoadedWindows windows(typical_);
        QVERIFY(windows.dialogs.failures.empty());
        const QStringList before = shownState(windows.form);

        windows.open(path);

        QCOMPARE(shownState(windows.form), before);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(windows.dialogs.failures.size(), 1u);
        const AnsweringDialogs::Failure &failure = windows.dialogs.failures.front();
        QCOMPARE(failure.title, windows.form.windowTitle());
        QVERIFY(!failure.pointerBusy);
        QVERIFY2(failure.text.contains(QStringLiteral("Файл \"%1\"").arg(path)), qPrintable(failure.text));
        for (const QString &part : told)
            QVERIFY2(failure.text.contains(part), qPrintable(failure.text + QStringLiteral("\nlacks: ") + part));
    }

private:
    QTemporaryDir dir_;
    QString typical_;
};

QTEST_MAIN(TestWindowBadInput)
#include "tst_window_badinput.moc"
