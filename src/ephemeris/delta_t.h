// TT - UT (Delta T): the difference between the dynamical time the theories
// use and the Universal Time of the clock.
#pragma once

namespace ringeye {

// Delta T in seconds at a Julian date (UT). From observed values every five
// years 1900-2025 (linear between them). Before 1900, the long-term parabola
// of Morrison and Stephenson (2004), -20 + 32 u^2 with u in centuries from
// 1820, shifted to meet the observed value. After 2025, a cubic that leaves
// the last observed value level and meets the unshifted parabola, value and
// slope, in 2200: it stays near 69 s for the next decade (69.1 s in 2026,
// 69.7 s in 2030, 71.3 s in 2035), rising about as USNO's predictions of
// 2022-2032 do (0.26 s a year), and is the long-term formula far from today.
double DeltaTSeconds(double julianDateUt);

}  // namespace ringeye
