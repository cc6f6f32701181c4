#pragma once

#include "shell/ui/artwork.h"

namespace hrb {

/// The splash. It takes no focus, and leaves after seven seconds, at a click, or as soon as another window opens.
class Starter : public Banner {
public:
    Starter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leave();
};

} // namespace hrb
