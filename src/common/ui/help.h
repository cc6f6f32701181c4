#pragma once

#include "widgets/maly_form.h"

namespace hrb {

/// The help on one topic, such as "HASLA". It is modeless: hold it in a `SingleWindow`.
class VtrHelp : public MalyForm {
public:
    VtrHelp(QWidget* parent, const QString& topic_code);
};

} // namespace hrb
