// The rows of a catalogue as a table model: one row per result file, in the order they were read,
// each file once (a file read again replaces its row). The figures' texts are the summary's
// cells, their numbers written with the decimal mark chosen; SortRole gives what a column sorts
// by: numbers as numbers, dates as dates, texts as texts.
#pragma once

#include "CatalogueRow.h"

#include <QAbstractTableModel>
#include <QHash>

#include <deque>
#include <vector>

enum class CatalogueColumn {
    SubjectLine,
    ExportStem,
    File,
    Date,
    TotalSolved,
    TotalErrors,
    Mean,
    StandardDeviation,
    LeastSolved,
    MostSolved,
    Range,
    Slope,
    SubjectResults,   // how many results of the row's subject the catalogue holds
    Status,           // the viewer's message for a file that cannot be shown
};
inline constexpr int CatalogueColumnCount = 14;

// The figure a column shows; none for the columns of texts and dates.
std::optional<CatalogueFigure> figureOf(CatalogueColumn column);

class CatalogueModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a column sorts by (a double, a QDateTime or a QString); nothing for a number of a
    // file that cannot be shown.
    static constexpr int SortRole = Qt::UserRole;

    explicit CatalogueModel(QObject *parent = nullptr);

    // The folder the files lie in, which their names are shown below.
    void setFolder(const QString &folder);
    const QString &folder() const { return folder_; }
    // The decimal mark of the numbers shown.
    void setDecimal(QChar decimal);

    // Adds the rows; a row of a file the catalogue holds already replaces that file's row.
    void addRows(std::vector<CatalogueRow> rows);
    // Takes away the rows of these files.
    void removeFiles(const QStringList &paths);
    void clear();

    const CatalogueRow &row(int index) const { return rows_[std::size_t(index)]; }
    // The row of the file at `path`; -1 where there is none.
    int rowOf(const QString &path) const { return indexByPath_.value(path, -1); }
    // How many rows have the subject line of row `index`.
    int subjectResults(int index) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString fileText(const CatalogueRow &row) const;
    QString figureText(int index, CatalogueFigure figure) const;
    void countSubject(const CatalogueRow &row, int change);
    // Gives the row the model's copy of its subject line and of its folded form: a subject's many
    // rows share one text, and rows of one subject are told equal at once.
    void shareSubject(CatalogueRow &row);

    QString folder_;
    QChar decimal_ = u',';
    // A deque: a hundred thousand rows grow it a block at a time, never moved all at once while
    // the window waits.
    std::deque<CatalogueRow> rows_;
    QHash<QString, int> indexByPath_;
    QHash<QString, int> subjectCounts_;
    QHash<QString, QString> subjectLines_;   // each subject line, to its folded form
    // The summary's cells of the row last shown: a view asks for its cells one by one.
    mutable int cellsRow_ = -1;
    mutable std::vector<SummaryCell> cells_;
};
