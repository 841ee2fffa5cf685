// Numbers of astronomy the precise model shares, each with its unit and
// source.
#pragma once

namespace ringeye {

inline constexpr double kTwoPi = 6.283185307179586476925287;   // a full turn, rad
inline constexpr double kRadPerDeg = 0.017453292519943295769;  // rad per degree
inline constexpr double kRadPerArcsec = kRadPerDeg / 3600;     // rad per arcsecond
inline constexpr double kJ2000 = 2451545.0;                    // Julian date of J2000.0, TT
inline constexpr double kDaysPerCentury = 36525;               // Julian century, days
inline constexpr double kSecondsPerDay = 86400;                // s per day
inline constexpr double kAuKm = 149597870.7;  // the astronomical unit, km (IAU 2012)
// The speed of light, AU per day (IAU: 299 792.458 km/s with kAuKm).
inline constexpr double kLightAuPerDay = 173.1446326846693;

}  // namespace ringeye
