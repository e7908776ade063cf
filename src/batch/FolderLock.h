// A lock on a folder that one process holds at a time, freed by the system when the process ends
// however it ends (killed too): flock() on the folder itself, on Windows a lock file in it opened
// for this process alone and deleted when closed. One implementation per system.
#pragma once

#include <QString>

#include <QtGlobal>

class FolderLock {
public:
    // Takes the lock on `folder`, which exists, without waiting for it.
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool isHeld() const { return error_ == 0; }
    // Another process holds it.
    bool isHeldElsewhere() const { return heldElsewhere_; }
    // Why it could not be taken: the errno value of the failing call.
    int error() const { return error_; }

private:
    qintptr handle_ = -1;
    int error_ = 0;
    bool heldElsewhere_ = false;
};
