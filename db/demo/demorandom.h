// A small deterministic random source for the demo data: the same seed gives
// the same database on every machine and compiler (no std distributions).
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace tallow::demo {

class Random
{
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [lo, hi].
    int between(int lo, int hi) { return lo + int(next() % std::uint64_t(hi - lo + 1)); }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double between(double lo, double hi) { return lo + (hi - lo) * unit(); }
    bool chance(double p) { return unit() < p; }
    template <typename T> const T &pick(const QList<T> &list)
    {
        return list[between(0, int(list.size()) - 1)];
    }

private:
    std::uint64_t m_state;
};

} // namespace tallow::demo
