#pragma once

// Who is at work in a folder. Every workstation with an open module holds a read lock on the folder's HRB.lock, and
// exclusive use is the write lock on it. The operating system lets go of both when a program dies.

#include <memory>
#include <vector>

namespace hrb {

class FolderLock;
class Workstation;

/// Held for as long as a module is open; a workstation may hold several. It counts in the second folder too.
class Presence {
public:
    /// Throws a `busy` Failure while another workstation has exclusive use.
    explicit Presence(Workstation& ws);

private:
    std::vector<std::shared_ptr<FolderLock>> locks_;
};

/// Takes this workstation's holds afresh, after its folders came back from being out of reach. Throws a `busy` Failure
/// when another workstation got exclusive use meanwhile.
void renew_presence(Workstation& ws);

/// An attempt to be the only workstation at work; this workstation's own modules do not stand in its way.
/// While it is granted, no other workstation can open a module.
///
///     const ExclusiveUse alone(ws);
///     if (!alone)
///         return Result::others_at_work;
class ExclusiveUse {
public:
    enum class Of { data_folder, both_folders };

    explicit ExclusiveUse(Workstation& ws, Of folders = Of::both_folders);
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;

    explicit operator bool() const { return !locks_.empty(); }
    /// Refused not because of an open module, but because another workstation has exclusive use itself.
    [[nodiscard]] bool is_taken_by_another() const { return taken_by_another_; }

private:
    void release();

    std::vector<std::shared_ptr<FolderLock>> locks_;
    bool taken_by_another_ = false;
};

} // namespace hrb
