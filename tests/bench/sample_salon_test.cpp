/*
 * Generates a complete sample salon in a temporary folder, checks that its books hold together,
 * then damages them in one way after another and expects check_books to name each fault. The same
 * database serves all the damages, so each must be undone before the next.
 */
#include "base/failure.h"
#include "books.h"
#include "sample/sample_salon.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace hrb {

namespace {

using testing::HasSubstr;

TEST(SampleSalon, IsAtWorkWithSoundBooksAndEveryKindOfDamageIsFound)
{
    const QTemporaryDir folder;
    const QDate sunday(2024, 3, 17);
    const SampleSize size{.now = Moment(sunday, QTime(12, 0)), .days = 30, .employees = 4};
    make_sample_salon(folder.path(), size);
    // A second run into the same folder must fail instead of writing over the books made by the
    // first.
    EXPECT_THROW(make_sample_salon(folder.path(), size), Failure);

    Database db;
    db.open(container_file(folder.path()));
    // The faults are joined into one string, so a failing comparison prints them all.
    const auto faults = [&] { return check_books(db).join(u'\n').toStdString(); };
    EXPECT_EQ(faults(), "");
    EXPECT_EQ(db.number({"SELECT COUNT(DISTINCT status) FROM ZLECENIA WHERE data = ?", sunday}), 3);
    EXPECT_TRUE(db.exists<Schedul>({"WHERE data > ?", sunday.addDays(7)}));

    // Each statement breaks one rule and is paired with a piece of the message expected for it.
    // Renumbering order 5 as 4, for example, must report 4 as given twice.
    const std::pair<Sql, const char*> damages[] = {
        {{"UPDATE FAKTURY SET faktura = 2 WHERE faktura = 3"}, "counter: num_fr"},
        {{"UPDATE NUM_DOK SET numer = numer + 1 WHERE nazwa = 'num_kp1'"}, "counter: num_kp1"},
        {{"DELETE FROM REJESTR WHERE num_ewid = 2"}, "counter: PZ01"},
        {{"UPDATE ZLECENIA SET zlecenie = 4 WHERE zlecenie = 5"}, "order numbers given twice: 4"},
        {{"DELETE FROM ZLECENIA WHERE zlecenie = 5"}, "order numbers skipped: 5"},
        {{"UPDATE ZLECENIA SET status = 'Z' WHERE status = 'K'"}, "without exactly one receipt"},
        {{"UPDATE ZLECENIA SET wartosc = 1 WHERE zlecenie = 5"}, "another value: 5"},
        {{"DELETE FROM OPER_KAS WHERE karta = 'T'"}, "cash rows do not sum"},
        {{"UPDATE STAN_KAS SET kwota = kwota + 1 WHERE recno = 3"}, "opening balances"},
        {{"DELETE FROM OBROTY WHERE zlecenie = 5"}, "differ from their journal"},
        {{"UPDATE MAGAZYN SET stan_dp = stan"}, "available stock"},
        {{"UPDATE ZALICZKI SET kwota_roz = kwota + 1"}, "vouchers and series overdrawn"},
        {{"UPDATE ZAL_TRAN SET kwota = -2 * kwota"}, "overdrawn by their movements"},
    };
    for (const auto& [damage, fault] : damages) {
        // The transaction is never committed, so leaving the loop body rolls the damage back.
        // Several later statements rely on order 5 being there again after its deletion.
        const Transaction undone(db);
        db.execute(damage);
        // One damage may upset several checks, so the expected fault needs only to be among those
        // reported.
        EXPECT_THAT(faults(), HasSubstr(fault)) << damage.text;
    }
}

} // namespace

} // namespace hrb
