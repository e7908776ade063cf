// Where a run's outputs may not go, judged by the file a path leads to rather than by its name:
// never into a file that the run reads (an input, reached through a symbolic link or as another
// name of it), never into its summary, and never through a link into the place of another of its
// outputs, whichever of the two would be written first.
#pragma once

#include "FileIdentity.h"
#include "InputList.h"

#include <QString>

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

class OutputGuard {
public:
    // `inputs` must outlive the guard; `summary` is the run's summary table.
    OutputGuard(const InputList &inputs, const QString &outputFolder, const QString &summary);

    // Why an output may not be written at `path`, naming both files; nothing when it may. Safe
    // from any thread.
    std::optional<QString> problem(const QString &path) const;

private:
    // The index of the input that is the file `identity`, if any. The inputs' identities are
    // learnt the first time a target stands already, which most runs never see.
    std::optional<qsizetype> inputOf(const FileIdentity &identity) const;

    const InputList &inputs_;
    QString outputFolder_;   // resolved
    QString summary_;        // as given, for messages
    QString summaryResolved_;
    std::optional<FileIdentity> summaryIdentity_;
    mutable std::once_flag learnt_;
    mutable std::vector<std::pair<FileIdentity, qsizetype>> inputIdentities_;   // sorted
};
