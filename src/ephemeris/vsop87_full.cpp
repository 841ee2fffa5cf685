// Every published VSOP87B term, linked only where the trimmed series is checked.
#include "ephemeris/vsop87.h"

namespace ringeye {

Vsop87Table FullVsop87() {
  vsop87::full::PrepareSeries();
  return {vsop87::full::kSeries, vsop87::full::kSeriesCount};
}

}  // namespace ringeye
