#pragma once

#include <QString>

#include <random>

namespace hrb::sample {

/// Chance that repeats itself. It avoids the standard distributions, which differ between libraries.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1)); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    template <class List>
    int index_in(const List& list)
    {
        return between(0, static_cast<int>(std::size(list)) - 1);
    }

    template <class List>
    auto& one_of(const List& list)
    {
        return list[index_in(list)];
    }

    /// The pattern with a digit in place of every "#".
    QString digits(QString pattern)
    {
        for (QChar& character : pattern)
            if (character == u'#')
                character = QChar(u'0' + between(0, 9));
        return pattern;
    }

private:
    std::mt19937 engine_;
};

} // namespace hrb::sample
