#pragma once

#include "platform/files.h"
#include "platform/paths.h"
#include "reports/transfer.h"
#include "support/salon.h"

#include <QFile>

namespace hrb {

/// A branch whose transfer program is a stand-in made of the test executable.
class TransferTest : public SalonTest {
protected:
    static inline const QString confirm_all = uR"(UPDATE TRANSFER SET stat_trn = 'OK' WHERE stamp_rej = '$9')"_s;

    TransferTest()
    {
        ws.transfer.trans_typ = transfer_mode::branch;
        ws.transfer.trans_pth = uR"(c:\mój salon\exe)"_s;
    }

    /// The program runs `statement` on the container in the folder of its sixth argument, with each `$n` in it
    /// replaced by its n-th argument, and then ends with `ending`: an exit code, or "killed" for an end without one.
    void install_program(const QString& statement, const QString& ending = u"0"_s);
    /// The program notes its arguments in the file "arguments" of its working folder, each followed by a bar.
    void install_noting_program();
    /// Leaves at the program's place a file that no system can start.
    void spoil_program();
};

} // namespace hrb
