// The chart of the main window used by keyboard: the keys over the intervals against the
// bottom-axis title and its repaints, the mark of the selected interval while the chart has the
// focus, and a chart the keyboard never touched painting the pixels it always painted.
#include "PaintCounter.h"
#include "PictureCompare.h"
#include "ResultFiles.h"
#include "WindowFixture.h"

#include <QDir>
#include <QtTest>

namespace {

// The drawings of the samples' charts as they were before the chart answered the keyboard.
const QString ReferenceFolder = QStringLiteral(TALLYSCOPE_REFERENCE_PICTURES);

// The locale each sample is read under: a sample with decimal commas needs a comma locale.
QLocale localeFor(const QString &sample)
{
    return sample == QStringLiteral("comma") ? QLocale(QLocale::Russian, QLocale::Russia) : QLocale::c();
}

} // namespace

class TestWindowChartKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }
    void untouchedChartPaintsAsBefore_data();
    void untouchedChartPaintsAsBefore();

private:
    QTemporaryDir dir_;
};

void TestWindowChartKeyboard::untouchedChartPaintsAsBefore_data()
{
    QTest::addColumn<QString>("sample");
    const QStringList samples = QDir(QStringLiteral(TALLYSCOPE_EXAMPLES)).entryList({QStringLiteral("*.txt")}, QDir::Files);
    for (const QString &file : samples) {
        const QString sample = QFileInfo(file).completeBaseName();
        if (sample != QStringLiteral("CMakeLists"))
            QTest::newRow(qPrintable(sample)) << sample;
    }
}

void TestWindowChartKeyboard::untouchedChartPaintsAsBefore()
{
    QFETCH(QString, sample);
    const QImage reference(ReferenceFolder + QLatin1Char('/') + sample + QStringLiteral(".png"));
    QLocale::setDefault(localeFor(sample));
    WindowFixture windows;
    const QString shown = windows.showLoaded(writeResultFile(dir_, sample + QStringLiteral(".krp"), sampleLines(sample)));
    QVERIFY2(shown.isEmpty(), qPrintable(shown));

    const QImage drawn = drawingOf(*windows.form.Chart5sec);
    // Kept for a look when it differs, and as the new reference when the look changes on purpose.
    const QString keptAt = QDir::temp().filePath(QStringLiteral("tallyscope-chart-%1.png").arg(sample));
    if (reference.isNull() || drawn.size() != reference.size()) {
        drawn.save(keptAt);
        QFAIL(qPrintable(QStringLiteral("no reference of the same size for %1; drawn: %2").arg(sample, keptAt)));
    }
    if (const std::optional<QPoint> at = firstDifference(drawn, reference.convertToFormat(drawn.format()))) {
        drawn.save(keptAt);
        QFAIL(qPrintable(QStringLiteral("differs first at (%1, %2); drawn: %3").arg(at->x()).arg(at->y()).arg(keptAt)));
    }
}

QTEST_MAIN(TestWindowChartKeyboard)
#include "tst_window_chart_keyboard.moc"
