#pragma once

#include "platform/files.h"
#include "platform/paths.h"
#include "reports/transfer.h"
#include "support/salon.h"

#include <QFile>

namespace hrb {

/// A branch whose transfer program is a shell script.
class TransferTest : public SalonTest {
protected:
    static inline const QString confirm_all = uR"(sql "UPDATE TRANSFER SET stat_trn = 'OK' WHERE stamp_rej = '$9'")"_s;

    TransferTest()
    {
        ws.transfer.trans_typ = transfer_mode::branch;
        ws.transfer.trans_pth = uR"(c:\mój salon\exe)"_s;
    }

    /// In `script`, the command `sql` runs a statement on the container in the folder of the sixth argument.
    void install_program(const QString& script)
    {
        make_folder(native_path(ws.transfer.trans_pth));
        const QString path = transfer_program(ws);
        replace_file(path,
                     (u"#!/bin/sh\nfolder=$6\nsql() { sqlite3 \"$folder/HRB.sqlite\" \"$1\"; }\n"_s + script).toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

} // namespace hrb
