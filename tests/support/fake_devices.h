#pragma once

#include "base/failure.h"
#include "base/text.h"
#include "platform/desktop.h"
#include "platform/raw_printer.h"

#include <vector>

namespace hrb {

/// Keeps what would have gone to a printer.
struct FakeRawPrinter : RawPrinter {
    struct Job {
        QString printer_name;
        QByteArray bytes;
    };

    void send(const QString& printer_name, const QByteArray& bytes) override
    {
        if (broken)
            throw Failure(Failure::Kind::other, printer_name, u"Drukarka nie przyjęła wydruku."_s);
        jobs.push_back({printer_name, bytes});
    }
    [[nodiscard]] QStringList printer_names() const override { return installed; }

    QStringList installed;
    bool broken = false;
    std::vector<Job> jobs;
};

/// Keeps the documents that would have been opened. Programs really run.
struct FakeDesktop : Desktop {
    void open_document(const QString& path) override { opened += path; }

    QStringList opened;
};

} // namespace hrb
