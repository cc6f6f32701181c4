/*
 * Reads and saves the installation's settings through the workstation. The administrator password
 * is tested against the settings as they are stored now, not against the copy in
 * `ws.installation`. New secrets are hashed just before saving, and the workstation's own copy is
 * then loaded again.
 */
#include "users/installation.h"

#include "data/secrets.h"

namespace hrb {

QString firm_header(const Workstation& ws)
{
    const InstallationSettings& company = ws.installation;
    return u"   %1   %2  %3"_s.arg(company.line_adr1.trimmed(), company.line_adr2.trimmed(),
                                   company.line_adr3.trimmed());
}

bool may_set_up_transfer(const Workstation& ws)
{
    const InstallationSettings& settings = ws.installation;
    // Without the first test an empty setting would equal the empty login of a signed-out
    // workstation. The letters must stand in the status as one run: "DS" is not found in "D,S".
    return !settings.transfer_login.isEmpty() && ws.user->has_user == settings.transfer_login &&
           ws.user->has_status.contains(settings.transfer_letters);
}

InstallationSettings stored_installation(Workstation& ws)
{
    // Loading goes into a copy, so `ws.installation` keeps its present values.
    InstallationSettings stored = ws.installation;
    ws.load(stored);
    return stored;
}

bool has_administrator_password(Workstation& ws)
{
    return !stored_installation(ws).line_haslo.isEmpty();
}

bool is_administrator_password(Workstation& ws, const QString& typed)
{
    // Upper-cased in the same way as before hashing in save_installation; the two must stay alike.
    return matches_hash(typed.trimmed().toUpper(), stored_installation(ws).line_haslo);
}

bool set_first_administrator_password(Workstation& ws, const QString& password)
{
    const InstallationSettings stored = stored_installation(ws);
    if (!stored.line_haslo.isEmpty() || is_blank(password))
        return false;
    // The same settings go in as shown and edited, so the new hash is the one difference to save.
    save_installation(ws, stored, stored, {.administrator_password = password});
    return true;
}

void save_installation(Workstation& ws, InstallationSettings shown, InstallationSettings edited,
                       const NewSecrets& secrets)
{
    if (!is_blank(secrets.administrator_password))
        edited.line_haslo = hash_password(secrets.administrator_password.trimmed().toUpper());
    if (!is_blank(secrets.console_code))
        edited.console_code = hash_code(secrets.console_code.trimmed());
    if (!is_blank(secrets.stock_rebuild_phrase))
        edited.stock_rebuild_phrase = hash_code(secrets.stock_rebuild_phrase.trimmed());
    ws.save(shown, std::move(edited));
    ws.load(ws.installation);
}

} // namespace hrb
