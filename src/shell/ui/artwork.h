#pragma once

// The program's own pictures. They are painted, so they are sharp on any screen.

#include <QIcon>
#include <QWidget>

namespace hrb {

namespace house_colour {
inline constexpr QColor plum(0x45, 0x1c, 0x4a);
inline constexpr QColor rose(0xb0, 0x44, 0x74);
inline constexpr QColor gold(0xf2, 0xd2, 0x96);
inline constexpr QColor cream(0xff, 0xf6, 0xec);
} // namespace house_colour

QIcon program_icon();

/// A lock of hair and a pair of scissors on the right; the left is free for labels, which are written in cream.
class Banner : public QWidget {
public:
    explicit Banner(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace hrb
