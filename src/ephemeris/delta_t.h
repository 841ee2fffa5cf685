// TT - UT (Delta T): the difference between the dynamical time the theories
// use and the Universal Time of the clock.
#pragma once

namespace ringeye {

// Delta T in seconds at a Julian date (UT). From observed values every five
// years 1900-2025 (linear between them); outside, the long-term parabola of
// Morrison and Stephenson (2004), -20 + 32 u^2 with u in centuries from 1820,
// shifted to meet the observed values at 1900 and 2025.
double DeltaTSeconds(double julianDateUt);

}  // namespace ringeye
