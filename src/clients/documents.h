#pragma once

// A client's documents: a fixed-width register file and numbered copies, in a folder that all workstations share.

#include "data/workstation.h"

namespace hrb {

/// A line of the register.
struct DocumentEntry {
    int num_ewid = 0;
    Moment time_rej;
    QString user_rej;
    int prac_rej = 0;
    Moment time_del;
    QString user_del;
    int prac_del = 0;
    QString pic_plk; ///< the path of a document registered where it lies; empty for a copy
    QString opis;
    QString rodzaj; ///< "PDF", "JPG", ...

    friend bool operator==(const DocumentEntry&, const DocumentEntry&) = default;
};

struct NewDocument {
    QString path;
    QString opis;
    bool copied = true; ///< false: registered where it lies
};

enum class DocumentRefusal { no_description, unknown_format, path_not_storable };

class DocumentArchive {
public:
    /// Whether the register's lines end in the field `rekord`. Either kind is read.
    enum class Lines { with_rekord, without_rekord };

    static constexpr int description_width = 100;
    static constexpr int path_width = 150;

    /// The archive in the folder "dokument" of `base_folder`, or of the data folder when that is empty.
    DocumentArchive(Workstation& ws, const QString& base_folder, int klient, Lines lines);

    [[nodiscard]] const QString& folder() const { return folder_; }

    /// In the order of their numbers.
    [[nodiscard]] std::vector<DocumentEntry> entries() const;
    /// The native path at which the entry's file should be.
    [[nodiscard]] QString file_of(const DocumentEntry& entry) const;

    /// Copies the file, and only then registers it. Nothing is returned when it worked.
    [[nodiscard]] std::optional<DocumentRefusal> add(const NewDocument& document) const;

    /// Only whoever registered it, or an administrator.
    [[nodiscard]] bool may_remove(const DocumentEntry& entry) const;
    /// Takes the entry off the register; its copy stays in the folder.
    void remove(const DocumentEntry& entry) const;

private:
    [[nodiscard]] QString stem() const;
    [[nodiscard]] QString path_of(const QString& name) const;
    [[nodiscard]] QString copy_of(const DocumentEntry& entry) const;
    void change_register(const std::function<void(std::vector<DocumentEntry>&)>& change) const;

    Workstation& ws_;
    QString folder_;
    int klient_;
    Lines lines_;
};

/// JPG, BMP or TIF, by the path's ending.
bool is_picture(const QString& path);

} // namespace hrb
