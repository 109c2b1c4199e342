#pragma once

// Positions of the Sun and the Moon and the moments the calendar is built on:
// solar terms (the Sun's apparent longitude reaching a multiple of 15 degrees)
// and new moons. Time is always dynamical time (TT) in days from J2000.0
// (JD 2451545.0); angles are in degrees.
//
// Source: Jean Meeus, "Astronomical Algorithms", 2nd ed. (Willmann-Bell 1998):
//   ch. 22  nutation in longitude (the terms of table 22.A above 0.002"),
//   ch. 25  the Sun from VSOP87 (Bretagnon & Francou 1988), truncated as in
//           appendix III, with the FK5 correction and aberration,
//   ch. 47  the Moon from ELP-2000/82 (Chapront-Touze & Chapront), the 60
//           periodic terms of table 47.A and the Venus/Jupiter/flattening terms.
// The Sun is good to about 1" and the Moon to about 10" over several
// centuries around 2000, which puts solar terms within a few seconds and new
// moons within about half a minute for 1600-2400. Far from 2000 the truncated
// series and the polynomial mean elements drift slowly; the results stay
// continuous and monotonic, only less exact.

namespace lumadi::astro {

// Nutation in longitude, in degrees.
double NutationLongitude(double t);
// Geometric heliocentric longitude of the Earth (VSOP87, mean equinox of date).
double EarthHeliocentricLongitude(double t);
// The Sun's apparent geocentric longitude (FK5, nutation and aberration), 0..360.
double SunApparentLongitude(double t);
// The Moon's geocentric longitude referred to the mean equinox of date, 0..360.
double MoonLongitude(double t);

// The moment nearest t0 at which the Sun's apparent longitude equals `angle`
// (taken modulo 360).
double SolarLongitudeMoment(double t0, double angle);
// The new moon (apparent longitudes of the Moon and the Sun equal) nearest t0.
double NewMoonNear(double t0);

// The calendar's single entry point: kind 0 = SolarLongitudeMoment(t0, angle),
// kind 1 = NewMoonNear(t0) (angle ignored). Any other kind returns t0.
double jiaoCal(double t0, double angle, int kind);

}  // namespace lumadi::astro
