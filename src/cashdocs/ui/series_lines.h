#pragma once

#include "cashdocs/series_offer.h"
#include "widgets/fields.h"

namespace hrb {

/// The nine lines of a series that is being sold. The window keeps the offer, and is told of every change.
class SeriesLines : public QWidget {
public:
    struct Actions {
        std::function<void(size_t line)> pick_service;
        Action pick_package;
        Action edited; ///< a quantity or a discount has gone into the offer
    };

    SeriesLines(SeriesOffer& offer, const Actions& actions);

    void show_offer();

private:
    struct LineFields {
        explicit LineFields(const QString& number);
        void show(const SeriesLine& line) const;

        QPushButton* bt_co;
        TextField* pole_co;
        TextField* pole_co_opis;
        IntegerField* pole_co_ile;
        DecimalField* pole_cen;
        DecimalField* pole_raz;
        DecimalField* r;
        DecimalField* cr;
        DecimalField* pr;
    };

    void add_line(size_t line, const Actions& actions);
    void lay_out();

    SeriesOffer& offer_;
    std::vector<LineFields> lines_;
    QPushButton* bt_pak = with_tip(button("bt_pak", u"Zabieg"_s), u"Wypełnij pozycje gotowym pakietem zabiegów"_s);
    DecimalField* pole_razem = read_only(decimal_field("pole_razem", 9, 2));
};

} // namespace hrb
