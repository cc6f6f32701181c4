#pragma once

// Proving who one is, and becoming the workstation's user: two steps, as the attendance register takes only the first.

#include "data/workstation.h"

namespace hrb {

struct Credentials {
    QString login;
    QString password;
    QString repeated; ///< counts only while the user has no password yet
};

struct Identification {
    enum class Verdict { accepted, unknown_login, blocked, repeat_password, wrong_password };

    Verdict verdict = Verdict::unknown_login;
    User user; ///< nobody, unless accepted
};

/// The password test. `z_bazy` is a hash, or a password still kept in clear text, whose case does not matter.
bool decr_pas(const QString& wpisane, const QString& z_bazy);

/// Tests a login and its password, stores a first password and notes the moment. `ws.user` stays as it is.
Identification identify(Workstation& ws, const Credentials& typed);

/// Makes `user` the workstation's user and reads the settings files of their base folder.
/// The result names the files that could not be read; the user is signed in all the same.
std::vector<Failure> sign_in(Workstation& ws, const User& user);

/// Leaves the workstation with nobody's name and nobody's rights.
void sign_out(Workstation& ws);

} // namespace hrb
