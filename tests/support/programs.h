#pragma once

#include <QStringList>

namespace hrb {

/// What an outside program prints. The test fails when the program does.
QString output_of(const QString& program, const QStringList& arguments);

/// What a Python script prints, trimmed; the arguments are its `sys.argv[1:]`, and `sys` is imported.
QString python(const QString& script, const QStringList& arguments = {});

} // namespace hrb
