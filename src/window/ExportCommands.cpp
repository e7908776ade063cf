/*
 * Turns an export command of a window into dialogs, a checked write or a print job, lending the
 * window as parent and its caption as title. The path is settled first: proposedPath makes a name,
 * then askPath or askGifPath lets the user change it. The bytes then go through write, which
 * writeGif also ends in, so both meet the same check against the kept files.
 */
#include "ExportCommands.h"

#include "ExportProposal.h"
#include "GifWriter.h"
#include "PopularityPalette.h"
#include "Printing.h"
#include "SafeSave.h"
#include "SaveMessages.h"

#include <QByteArray>
#include <QWidget>

#include <variant>

namespace {

// One entry, described as "GIF Files (*.gif)", that lists the names ending in ".GIF".
const QString GifFilter = QStringLiteral("GIF Files (*.gif) (*.GIF)");

} // namespace

ExportCommands::ExportCommands(UserDialogs &dialogs, QWidget &window)
    : dialogs_(dialogs)
    , window_(window)
{
}

QString ExportCommands::proposedPath(const QString &resultsFolder, const QString &exportStem, const QString &suffix)
{
    return proposedExportPath(dialogs_, &window_, window_.windowTitle(), resultsFolder, exportStem, suffix);
}

std::optional<QString> ExportCommands::askPath(const QString &dialogTitle, const QString &proposedPath,
                                               const std::optional<QString> &filter)
{
    // An absent filter leaves the stored one untouched: after a GIF export, a save asked without a
    // filter still carries the GIF entry.
    if (filter)
        saveDialog_.filter = *filter;
    // The presence of a filter also decides whether the dialog starts in the proposed path's
    // folder.
    return askExportPath(dialogs_, &window_, saveDialog_, dialogTitle, proposedPath, filter.has_value());
}

std::optional<QString> ExportCommands::askGifPath(const QString &dialogTitle, const QString &proposedPath)
{
    const std::optional<QString> chosen = askPath(dialogTitle, proposedPath, GifFilter);
    if (!chosen)
        return std::nullopt;
    return gifPathFor(dialogs_, &window_, window_.windowTitle(), *chosen);
}

bool ExportCommands::write(const QString &path, const QByteArray &bytes, const KeptFiles &kept)
{
    // Checked before saving starts, so a refused path leaves the kept file untouched.
    if (const std::optional<QString> problem = keptFileProblem(path, kept)) {
        tellFailure(*problem);
        return false;
    }
    const std::optional<SaveError> failure = saveFileSafely(path, bytes);
    if (failure)
        tellFailure(saveFailureText(*failure));
    return !failure;
}

bool ExportCommands::writeGif(const QString &path, const QImage &picture, const KeptFiles &kept)
{
    // GIF pixels are indexes into a palette of at most 256 colours, so the picture is reduced to
    // indexes before it is encoded.
    const std::variant<QByteArray, GifError> gif = encodeGif(indexByPopularity(picture));
    if (const auto *failure = std::get_if<GifError>(&gif)) {
        tellFailure(gifFailureText(path, *failure));
        return false;
    }
    // The error case has returned above, so the variant holds the bytes here and std::get cannot
    // throw.
    return write(path, std::get<QByteArray>(gif), kept);
}

void ExportCommands::tellFailure(const QString &text)
{
    dialogs_.showFailure(&window_, window_.windowTitle(), text);
}

void ExportCommands::print(QPrinter &printer, const PagedDocument &document, const KeptFiles &kept,
                           const QString &proposedFile)
{
    printDocument(&window_, dialogs_, printer, document, kept, proposedFile);
}

void ExportCommands::preview(QPrinter &printer, const PagedDocument &document, const KeptFiles &kept,
                             const QString &proposedFile)
{
    previewDocument(&window_, dialogs_, printer, document, kept, proposedFile);
}
