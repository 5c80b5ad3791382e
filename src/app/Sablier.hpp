// The hourglass for the length of a long job, whatever way the job ends.
#pragma once

#include <QApplication>

namespace amarovelis {

class TSablier {
  public:
    TSablier() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    TSablier(const TSablier&) = delete;
    TSablier& operator=(const TSablier&) = delete;
    ~TSablier() { QApplication::restoreOverrideCursor(); }
};

}  // namespace amarovelis
