#pragma once

#include <QString>
#include <QStringList>

namespace hrb {

/// While it holds, nothing can be made, replaced or written in a folder or in the files that lie in it then, as for
/// a workstation that has no right to write there.
///
/// The modes of the files stop anybody but root, and the tests may well run as root, so there the folder and its files
/// are marked immutable as well. `is_held` says whether that could be done (Linux only, and not on every file system).
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folder);
    ~UnwritableFolder() { lift(); }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    [[nodiscard]] bool is_held() const { return held_; }
    /// As when the right to write is given: the owner may write in the folder and its files again.
    void lift();

private:
    QStringList paths_; ///< the folder and its files
    bool held_ = false;
};

} // namespace hrb
