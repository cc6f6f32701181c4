/*
 * Pads the catalogue in a single transaction, copying existing items under new indexes that
 * continue from the highest one in use.
 */
#include "speed/padding.h"

#include "data/workstation.h"
#include "sample/sample_salon.h"

namespace hrb::speed {

void pad_catalogue(const QString& data_folder, int items)
{
    Database db;
    db.open(container_file(data_folder));
    Transaction transaction(db);
    const std::vector<Katalog> models = db.all<Katalog>();
    for (int indeks = db.highest(&Katalog::indeks) + 1; indeks <= items; ++indeks) {
        // The remainder goes round the models: with 300 of them, index 301 copies models[1].
        Katalog item = models[indeks % models.size()];
        item.indeks = indeks;
        item.nazwa = u"%1 nr %2"_s.arg(item.nazwa.left(30)).arg(indeks);
        item.kod_ean.clear();
        db.app_bl(item);
        db.app_bl(Magazyn{.magazyn = main_warehouse, .indeks = indeks});
    }
    transaction.commit();
}

} // namespace hrb::speed
