// The desktop's icon files against the window's icon: the 32 pixel PNG is the window's icon pixel
// for pixel, every other size shows the same figure at its own scale, and the SVG renders to the
// window's icon but for the smoothing of edges.
#include "Pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

namespace {

const QString IconRoot = QStringLiteral(TALLYSCOPE_ICON_ROOT);
const QString AppId = QStringLiteral(TALLYSCOPE_APP_ID);

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

class TestWindowIcons : public QObject {
    Q_OBJECT

private slots:
    void pngMatchesWindowIcon_data()
    {
        QTest::addColumn<int>("size");
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d pixels", size) << size;
    }
    void pngMatchesWindowIcon()
    {
        QFETCH(int, size);
        const QImage icon(IconRoot + QStringLiteral("/%1x%1/apps/").arg(size) + AppId + QStringLiteral(".png"));
        QCOMPARE(icon.size(), QSize(size, size));
        const QImage window = programIconImage();
        if (size == ProgramIconSize)
            QCOMPARE(icon.convertToFormat(QImage::Format_RGB32), window);
        // The figure at the file's scale: the tile's corners, the ring's left side and its gap at
        // the right, each at the point of the window's icon that it stands for.
        const auto at = [&](double x, double y) { return icon.pixel(int(x * size / 32), int(y * size / 32)); };
        for (const auto &[x, y] : {std::pair{0.5, 0.5}, std::pair{31.5, 31.5}, std::pair{25.5, 16.0}})
            QCOMPARE(QColor(at(x, y)), QColor(window.pixel(int(x), int(y))));
        QCOMPARE(QColor(at(6.5, 16.0)), QColor(Qt::white));
    }

    void svgMatchesWindowIcon()
    {
        QSvgRenderer svg(IconRoot + QStringLiteral("/scalable/apps/") + AppId + QStringLiteral(".svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, ProgramIconSize, ProgramIconSize));
        QImage rendered(ProgramIconSize, ProgramIconSize, QImage::Format_RGB32);
        rendered.fill(Qt::black);
        {
            QPainter painter(&rendered);
            svg.render(&painter);
        }
        QVERIFY2(largestDifference(rendered, programIconImage()) <= 64,
                 qPrintable(QString::number(largestDifference(rendered, programIconImage()))));
    }
};

QTEST_MAIN(TestWindowIcons)
#include "tst_window_icons.moc"
