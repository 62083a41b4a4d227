// The maker's small maths and text helpers, built into the program instead of a separate library.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plenmar {

// Version the helpers report; start-up refuses anything below 1.20.
inline constexpr double kHelperLibraryVersion = 1.30;

// The helpers' version, kHelperLibraryVersion; the argument is ignored.
double PBABOUT(double zero);
// The value rounded to `places` decimals, halves away from zero.
double PBROUND(double value, int16_t places);
// The square root.
double PBFR(double x);
// The length of the vector (x, y).
double PBRAD(double x, double y);
// The angle of the vector (x, y) in radians, 0 to below 2 pi; 0 for the zero vector.
double PBANG(double x, double y);
double PBDEGTORAD(double degrees);
double PBRADTODEG(double radians);
// The remainder of a / m, from 0 to below a positive m; `a` itself for m = 0.
double PBMOD(double a, double m);
// Projects (x, y, z) in place: turned by angleX about z, then tilted by angleY.
void PBDOROTATE(double& x, double& y, double z, double angleX, double angleY);
// The text without any `ch`.
std::string PBREMOVE(const std::string& text, char ch);
// Whether the path names a regular file.
bool PBEXIST(const std::string& path);

// Named numbers handed to PBRVAL: entry 0 is pi, the rest are analysis results.
using NamedNumbers = std::array<double, 12>;

// Reads an arithmetic expression (+ - * / ^, parentheses, unary signs, numbers, "PI",
// "V<n>" for named number n). Blanks are removed from `text` in place. `error` is set to 0
// on success and above 0 when the text is not a valid expression; the value read so far
// (0 when nothing could be read) is returned either way.
double PBRVAL(std::string& text, const NamedNumbers& named, int16_t& error);

}  // namespace plenmar
