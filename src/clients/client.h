#pragma once

// A client's record: registering, saving the card, and the changes that are written at one click.

#include "data/workstation.h"

namespace hrb {

/// `KLIENCI.vip`, copied into bookings.
namespace vip_mark {
inline constexpr int vip = 1;
inline constexpr int standard = 0;
inline constexpr int troublesome = -1; ///< shown as "@"
} // namespace vip_mark

/// `KLIENCI.plec`
namespace sex {
inline const QString woman = u"K"_s;
inline const QString man = u"M"_s;
inline const QString child = u"D"_s;
} // namespace sex

/// `KLIENCI.forma_kon`
namespace contact_form {
inline const QString phone = u"TEL"_s;
inline const QString sms = u"SMS"_s;
inline const QString email = u"EM"_s;
inline const QString any = u"ALL"_s;
} // namespace contact_form

/// `KLIENCI.temper` when none of "1" to "4" is chosen.
inline const QString no_temperature = u"0"_s;

/// A consent ("T", "N", or blank while the client was not asked) and the moment at which it was recorded.
struct Consent {
    QString Klienci::*answer;
    Moment Klienci::*moment;
};

namespace consent {
inline constexpr Consent processing{&Klienci::zgoda_1, &Klienci::zgoda_t1};
inline constexpr Consent marketing{&Klienci::zgoda_2, &Klienci::zgoda_t2};
inline constexpr Consent sms{&Klienci::zgoda_sms, &Klienci::zgoda_sms2};
inline constexpr Consent phone{&Klienci::zgoda_tel, &Klienci::zgoda_tel2};
inline constexpr Consent email{&Klienci::zgoda_em, &Klienci::zgoda_em2};
} // namespace consent

std::optional<Klienci> find_client(Database& db, int kod);

/// "Anna Kowalska"
QString client_name(const Klienci& client);

/// The short name proposed for a surname: in capitals and, unless the salon keeps Polish letters, in plain ones.
QString short_name_for(const Workstation& ws, const QString& surname);

/// Brings the fields by which a client is searched into line with what was typed. Call it before every write.
void update_search_keys(Klienci& client);

/// Stores a new client under a code that nobody ever had, stamped with the user and the moment.
Klienci register_client(Workstation& ws, Klienci client);

/// What was typed on a client's card.
struct CardEdit {
    Klienci opened; ///< as the card showed it when editing began
    Klienci edited;
    Pomiary measurement;
};

/// Writes the fields that were changed, the measurement and a new source. False when the client is gone.
[[nodiscard]] bool save_card(Workstation& ws, const CardEdit& edit);

/// Archives a client or restores an archived one. A client without names, left by an abandoned entry, is deleted.
void archive_or_restore(Workstation& ws, Recno recno);

/// Between "current" and "undetermined"; an archived client is left alone.
void toggle_status(Workstation& ws, Recno client);

void record_consent(Workstation& ws, Recno client, Consent consent, const QString& answer);
void set_contact_form(Workstation& ws, Recno client, const QString& form);
void set_temperature(Workstation& ws, Recno client, const QString& digit);
/// The path must fit `pic_plk`.
void set_photo(Workstation& ws, Recno client, const QString& path);

/// The dictionary of how clients heard of the salon, in alphabetical order.
QStringList client_sources(Database& db);
void remember_source(Database& db, const QString& source);

} // namespace hrb
