#pragma once

#include "box_closer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <random>

namespace zopi::test {

// Closes every message box as soon as it is up, each by a way drawn from the generator: OK,
// Return, Escape or its close box. Before closing, it may first let `meddle` act on the
// windows behind the box, as an impatient player would.
class RandomBoxCloser : public QObject {
public:
    RandomBoxCloser(std::mt19937_64& random, std::function<void(const QString& text)> seen,
                    std::function<void()> meddle);

private:
    void poll();

    std::mt19937_64& random_;
    std::function<void(const QString&)> seen_;
    std::function<void()> meddle_;
    QTimer timer_;
};

} // namespace zopi::test
