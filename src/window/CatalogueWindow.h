// The catalogue window: every result file of a folder and its subfolders, a row each with the
// summary's figures, read in worker threads while the rows already read show; filtered as one
// types, sorted by any column, a subject's results together in time order. A row is shown in the
// main window as "Data" shows a file, 2 to 7 rows are compared, the rows shown are saved as the
// summary table. It follows the folder: files that appear, change or vanish are read or taken
// away, by the system's notices and by a steady look again where none come. Modeless, beside the
// main window; it writes nothing of its own and closes with Escape.
#pragma once

#include "CatalogueFilter.h"
#include "CatalogueModel.h"
#include "CatalogueReader.h"
#include "ExportCommands.h"
#include "UserDialogs.h"

#include <QFileSystemWatcher>
#include <QSet>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// How often the folder is looked at again where the system sends no notice of its changes (a
// network folder): each look lists the files and reads their time and size, nothing more.
inline constexpr int SteadyLookMilliseconds = 10000;

class CatalogueWindow : public QWidget {
    Q_OBJECT
public:
    // Numbers are read with `decimalSeparator`; exports are proposed in `resultsFolder`; `dialogs`
    // must outlive the window.
    CatalogueWindow(UserDialogs &dialogs, char decimalSeparator, const QString &resultsFolder, QWidget *parent = nullptr);

    // Reads `folder` in place of the one shown.
    void openFolder(const QString &folder);
    const QString &folder() const { return model_.folder(); }

    // "Папка...": asks for a folder and reads it.
    void chooseFolder();
    // Enter or a double click: the current row's file shown in the main window (showAsked).
    void showCurrent();
    // "Сравнить": the chosen rows' files compared (compareAsked); fewer than 2 or more than 7 are
    // refused with a message.
    void compareChosen();
    // "Сохранить как сводку...": asks for a file and writes the rows shown as the summary table.
    void saveShown();
    // "Остановить": no further file is read.
    void stopReading();

    const CatalogueModel &model() const { return model_; }
    const CatalogueFilter &shown() const { return filter_; }

signals:
    void showAsked(const QString &path);
    void compareAsked(const QStringList &paths);

private:
    void takeRows();
    void listed(qsizetype total, const QStringList &gone, const QStringList &folders);
    void showProgress();
    void showStanding();
    void setBySubject(bool bySubject);
    void folderChanged(const QString &folder);
    std::vector<const CatalogueRow *> shownRows() const;

    UserDialogs &dialogs_;
    ExportCommands exports_;
    const char decimalSeparator_;
    const QString resultsFolder_;
    CatalogueModel model_;
    CatalogueFilter filter_;
    CatalogueReader reader_;
    QFileSystemWatcher watcher_;
    QSet<QString> changedFolders_;   // noticed, to be looked at once the notices settle
    QTimer settle_;                  // the notices' settling
    QTimer steadyLook_;
    QTimer takeRows_;                // the next batch of rows read, at the event loop's next turn
    QString progress_;               // what the reading has come to
    QLabel *folderLabel_;
    QLineEdit *filterEdit_;
    QCheckBox *bySubject_;
    QTableView *table_;
    QLabel *standing_;
    QLabel *progressLabel_;
    QPushButton *stopButton_;
};
