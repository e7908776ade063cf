/*
 * Decides whether an output may be written at a path by comparing what stands there with the run's
 * inputs and its summary. A path where nothing stands passes at once. Otherwise file identities
 * are compared first, and a symbolic link is then also judged by the place its save would reach.
 * The table of input identities is built once, on first need, and only read afterwards.
 */
#include "OutputGuard.h"

#include "InputFiles.h"
#include "ResultExport.h"
#include "ResultFileReading.h"
#include "SaveMessages.h"

#include <QFileInfo>

#include <algorithm>
#include <filesystem>

OutputGuard::OutputGuard(const InputList &inputs, const QString &outputFolder, const QString &summary)
    : inputs_(inputs)
    , outputFolder_(resolvedPath(outputFolder))
    , summary_(summary)
    , summaryResolved_(resolvedPath(summary))
    , summaryIdentity_(fileIdentity(summary))
{
}

std::optional<qsizetype> OutputGuard::inputOf(const FileIdentity &identity) const
{
    std::call_once(learnt_, [this] {
        for (qsizetype i = 0; i < inputs_.size(); ++i) {
            if (const std::optional<FileIdentity> input = fileIdentity(inputs_[i]))
                inputIdentities_.emplace_back(*input, i);
        }
        std::sort(inputIdentities_.begin(), inputIdentities_.end());
    });
    // Index 0 sorts before every other index, so the search lands on the first pair of this
    // identity: a file given as inputs 3 and 7 is reported as input 3.
    const auto found = std::lower_bound(inputIdentities_.begin(), inputIdentities_.end(), std::pair(identity, qsizetype(0)));
    if (found == inputIdentities_.end() || found->first != identity)
        return std::nullopt;
    return found->second;
}

std::optional<QString> OutputGuard::problem(const QString &path) const
{
    const std::filesystem::path local = localPath(path);
    std::error_code error;
    const std::filesystem::file_status standing = std::filesystem::symlink_status(local, error);
    // symlink_status does not follow links, so a link to nothing still counts as standing and goes
    // on to the link checks below.
    if (!std::filesystem::exists(standing))
        return std::nullopt;
    if (const std::optional<FileIdentity> identity = fileIdentity(path)) {
        if (const std::optional<qsizetype> input = inputOf(*identity))
            return sameFileText(path, inputs_[*input], KeptFileRole::Input);
        if (identity == summaryIdentity_)
            return sameFileText(path, summary_, KeptFileRole::Output);
    }
    if (!std::filesystem::is_symlink(standing))
        return std::nullopt;
    // A link, perhaps to nothing yet: where its save would go.
    const QString destination = savedPlace(path);
    if (destination == summaryResolved_)
        return sameFileText(path, summary_, KeptFileRole::Output);
    const QFileInfo place(destination);
    if (place.absolutePath() == outputFolder_ && isOutputName(place.fileName()))
        return sameFileText(path, destination, KeptFileRole::Output);
    return std::nullopt;
}
