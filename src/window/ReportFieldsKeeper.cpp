/*
 * Keeps the report's fields in memory for the run and, on request, in an INI file. The constructor
 * loads them, and each ask() proposes the kept fields, takes over the answer, then writes or
 * removes the file to match the check box. The file's existence is itself the record that the
 * fields are remembered; no key says so.
 */
#include "ReportFieldsKeeper.h"

#include "ReportFieldsDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The part before the slash becomes the section of the INI file. Files already written are read by
// these same keys, so a renamed key would come back empty.
const QString OrganisationKey = QStringLiteral("report/organisation");
const QString PsychologistKey = QStringLiteral("report/psychologist");
const QString ConclusionKey = QStringLiteral("report/conclusion");

// Writes the fields; why not, where the file could not be written.
std::optional<QString> written(const ReportFields &fields)
{
    const QString path = reportSettingsPath();
    // Succeeds too when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return QStringLiteral("папку \"%1\" не удалось создать").arg(QDir::toNativeSeparators(QFileInfo(path).path()));
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(OrganisationKey, fields.organisation);
    settings.setValue(PsychologistKey, fields.psychologist);
    settings.setValue(ConclusionKey, fields.conclusion);
    // Writes at once: without it the file would be written only later, and status() could not yet
    // tell of a failure.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return QStringLiteral("файл \"%1\" не удалось записать").arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

} // namespace

QString reportSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tallyscope/tallyscope.ini");
}

ReportFieldsKeeper::ReportFieldsKeeper()
{
    const QString path = reportSettingsPath();
    if (!QFileInfo(path).isFile())
        return;
    const QSettings settings(path, QSettings::IniFormat);
    fields_ = ReportFields{settings.value(OrganisationKey).toString(), settings.value(PsychologistKey).toString(),
                           settings.value(ConclusionKey).toString()};
    remembered_ = true;
}

bool ReportFieldsKeeper::ask(UserDialogs &dialogs, QWidget *parent)
{
    const std::optional<ReportFieldsAnswer> answer = dialogs.askReportFields(parent, {fields_, remembered_});
    if (!answer)
        return false;
    // Taken over before the file is touched, so fields() gives the new answer even when saving
    // fails.
    fields_ = answer->fields;
    std::optional<QString> failure;
    if (answer->remember) {
        failure = written(fields_);
    } else if (remembered_ && QFileInfo::exists(reportSettingsPath()) && !QFile::remove(reportSettingsPath())) {
        failure = QStringLiteral("файл \"%1\" не удалось удалить").arg(QDir::toNativeSeparators(reportSettingsPath()));
    }
    // After a failure remembered_ keeps its old value: if the file could not be removed it stays
    // true, so the box is proposed ticked again and clearing it retries the removal.
    if (failure)
        dialogs.showFailure(parent, ReportFieldsTitle,
                            QStringLiteral("Поля отчета не запомнены, они останутся только до конца работы: %1.").arg(*failure));
    else
        remembered_ = answer->remember;
    return true;
}
