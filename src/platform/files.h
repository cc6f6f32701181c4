#pragma once

// Whole-file operations. They take native paths, and throw a Failure whose subject is the path.

#include "base/failure.h"

#include <QByteArray>
#include <QString>

class QFile;

namespace hrb {

QByteArray read_file(const QString& path);

/// For a file too large to read at once.
void open_for_reading(QFile& file);

/// Creates or replaces a file in one step: a reader, or a power cut, finds all of the old content or all of the new.
void replace_file(const QString& path, QByteArrayView content);

/// Makes the folder and the missing ones above it.
void make_folder(const QString& path);

/// The sentence that ends the detail of their Failure, such as "Brak uprawnień."; empty for a kind they do not tell.
QString reason_of(Failure::Kind kind);

} // namespace hrb
