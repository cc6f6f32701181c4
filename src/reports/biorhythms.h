#pragma once

#include <QDate>

namespace hrb {

/// Each cycle's value is its length in days.
enum class Cycle { physical = 23, psychical = 28, intellectual = 33 };

inline constexpr int biorhythm_amplitude = 150;

/// How many pixels below the axis a cycle stands on a day; its good days are negative.
int uklad(QDate birth, QDate day, Cycle cycle);

bool can_chart_biorhythms(QDate birth, QDate day, QDate today);

/// 100 per cent for two people who are in the same phase of a cycle, 0 for those in opposite ones.
double cycle_agreement(QDate first_birth, QDate second_birth, Cycle cycle);

} // namespace hrb
