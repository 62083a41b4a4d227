// Maths helpers: rounding, angles, the plan/ISO projection, and the expression reader.
#include "platform/helper_maths.h"
#include "platform/c_locale.h"

#include <sys/stat.h>
#include <cctype>
#include <cmath>
#include <numbers>

namespace plenmar {

// The argument is never read, so any value gives the same result, the compile-time
// kHelperLibraryVersion.
double PBABOUT(double) {
  return kHelperLibraryVersion;
}

namespace {

// Powers of ten for the usual places, exact in extended precision.
constexpr std::array<long double, 33> kPowers = [] {
  // Built at compile time: entry i is 10 to the power i, for i from 0 to 32, each one the previous
  // times ten, so PBROUND looks up the usual scales instead of calling pow.
  std::array<long double, 33> p{};
  long double v = 1.0L;
  for (auto& e : p) {
    e = v;
    v *= 10.0L;
  }
  return p;
}();

}  // namespace

// Scales by 10^places, rounds with llround (halves away from zero) and scales back: 1.25 at 1
// place gives 12.5, then 13, then 1.3; 1234.5 at -2 places gives 12.345, then 12, then 1200.
// Infinities and NaN come back unchanged.
double PBROUND(double value, int16_t places) {
  if (!std::isfinite(value)) return value;
  // Whole numbers are their own rounding at any number of places (told first without a call
  // for the coordinates of a drawing: the store rounds six of them for every element).
  if (places >= 0 && std::fabs(value) < 9e15 &&
      static_cast<double>(static_cast<long long>(value)) == value)
    return value;
  if (places >= 0 && value == std::trunc(value)) return value;
  const long double scale = places >= 0 && places <= 32
                                ? kPowers[static_cast<size_t>(places)]
                                : std::pow(10.0L, static_cast<long double>(places));
  const long double scaled = static_cast<long double>(value) * scale;
  // Past 2^62 the value has no digits left at that place; rounding would only add noise.
  if (std::fabs(scaled) >= 4.6e18L || scale == 0.0L) return value;
  // llround needs the scaled value inside the range of long long, which the check just above
  // keeps.
  return static_cast<double>(static_cast<long double>(std::llround(scaled)) / scale);
}

double PBFR(double x) {
  return std::sqrt(x);
}

double PBRAD(double x, double y) {
  return std::hypot(x, y);
}

double PBANG(double x, double y) {
  // atan2 gives an angle in (-pi, pi], so a negative angle is moved up by a full turn.
  if (x == 0.0 && y == 0.0) return 0.0;
  double a = std::atan2(y, x);
  if (a < 0.0) a += 2.0 * std::numbers::pi;
  // A tiny negative angle plus 2 pi can round to exactly 2 pi (y = -1e-20, x = 1), so it is folded
  // to 0 to stay below a full turn.
  if (a >= 2.0 * std::numbers::pi) a = 0.0;
  return a;
}

double PBDEGTORAD(double degrees) {
  return degrees * (std::numbers::pi / 180.0);
}

double PBRADTODEG(double radians) {
  return radians * (180.0 / std::numbers::pi);
}

// fmod keeps the sign of a, so for a positive m a negative remainder is moved up by m: PBMOD(-1,
// 360) gives -1, then 359.
double PBMOD(double a, double m) {
  if (m == 0.0 || !std::isfinite(a)) return a;
  double r = std::fmod(a, m);
  if (r < 0.0) r += m;
  // Adding m to a tiny negative remainder can round up to m itself, which is folded to 0.
  if (r >= m) r = 0.0;
  return r;
}

// With both angles 0 the point is unchanged; x is the plan coordinate after the turn, while y
// mixes the turned y with the height z through angleY.
void PBDOROTATE(double& x, double& y, double z, double angleX, double angleY) {
  const double u = x * std::cos(angleX) - y * std::sin(angleX);
  const double v =
      (x * std::sin(angleX) + y * std::cos(angleX)) * std::cos(angleY) + z * std::sin(angleY);
  x = u;
  y = v;
}

std::string PBREMOVE(const std::string& text, char ch) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ch) out.push_back(c);
  return out;
}

bool PBEXIST(const std::string& path) {
  struct stat st {};
  // An empty path is refused before stat is called; a directory or other entry that is not a
  // regular file gives false even though it exists.
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Recursive-descent reader over a blank-free expression.
class ExpressionReader {
 public:
  // Keeps references to the text and the named numbers, so both must outlive the reader; pos_ and
  // failed_ carry the position and the failure through the recursive levels.
  ExpressionReader(const std::string& s, const NamedNumbers& named) : s_(s), named_(named) {}

  // The result is valid only when the whole text was consumed, nothing failed and the value is
  // finite; an infinite or NaN value is returned as 0.
  double Read(int16_t& error) {
    double v = Sum();
    if (failed_ || pos_ != s_.size() || !std::isfinite(v)) {
      error = 1;
    } else {
      error = 0;
    }
    return std::isfinite(v) ? v : 0.0;
  }

 private:
  // Precedence runs from Sum (loosest) through Product, Unary and Power to Primary; each loop
  // stops at the first failure, so the value built so far is what is returned.
  double Sum() {
    double v = Product();
    while (!failed_ && pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) {
      char op = s_[pos_++];
      double r = Product();
      v = op == '+' ? v + r : v - r;
    }
    return v;
  }

  double Product() {
    double v = Unary();
    while (!failed_ && pos_ < s_.size() && (s_[pos_] == '*' || s_[pos_] == '/')) {
      char op = s_[pos_++];
      double r = Unary();
      // Division by zero fails and returns the left operand, so "6/0" reads as 6 with an error.
      if (op == '/' && r == 0.0) {
        failed_ = true;
        return v;
      }
      v = op == '*' ? v * r : v / r;
    }
    return v;
  }

  // Signs bind looser than powers: -3^2 is -9.
  double Unary() {
    if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) {
      char op = s_[pos_++];
      double v = Unary();
      return op == '-' ? -v : v;
    }
    return Power();
  }

  double Power() {
    double v = Primary();
    if (!failed_ && pos_ < s_.size() && s_[pos_] == '^') {
      ++pos_;
      // The exponent is read through Unary, so 2^-1 is 0.5 and 2^3^2 groups to the right as 2^9 =
      // 512.
      v = std::pow(v, Unary());
    }
    return v;
  }

  double Primary() {
    if (pos_ >= s_.size()) {
      failed_ = true;
      return 0.0;
    }
    char c = s_[pos_];
    if (c == '(') {
      ++pos_;
      double v = Sum();
      if (pos_ < s_.size() && s_[pos_] == ')') {
        ++pos_;
      } else {
        failed_ = true;
      }
      return v;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
    // PI matches in any case and takes entry 0; it is tried before the V check.
    if (MatchWord("PI")) return named_[0];
    if (c == 'V' || c == 'v') {
      // V or v must be followed by one to three digits naming an entry below the array's size of
      // 12: V11 is the last, while V12 and a bare V fail.
      size_t start = ++pos_;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      if (start == pos_ || pos_ - start > 3) {
        failed_ = true;
        return 0.0;
      }
      size_t n = std::stoul(s_.substr(start, pos_ - start));
      if (n >= named_.size()) {
        failed_ = true;
        return 0.0;
      }
      return named_[n];
    }
    failed_ = true;
    return 0.0;
  }

  bool MatchWord(const char* word) {
    size_t n = 0;
    while (word[n] != '\0') {
      if (pos_ + n >= s_.size() ||
          std::toupper(static_cast<unsigned char>(s_[pos_ + n])) != word[n])
        return false;
      ++n;
    }
    pos_ += n;
    return true;
  }

  double Number() {
    size_t start = pos_;
    bool digits = false;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
      ++pos_;
      digits = true;
    }
    if (pos_ < s_.size() && s_[pos_] == '.') {
      ++pos_;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
        ++pos_;
        digits = true;
      }
    }
    if (!digits) {
      failed_ = true;
      return 0.0;
    }
    // An exponent is taken only when digits follow the E and its sign; otherwise the position goes
    // back to the E, which then remains as unread text, so "2e" gives 2 with an error.
    if (pos_ < s_.size() && (s_[pos_] == 'E' || s_[pos_] == 'e')) {
      size_t save = pos_++;
      if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
      size_t expStart = pos_;
      while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
      if (expStart == pos_) pos_ = save;
    }
    return StrtodC(s_.substr(start, pos_ - start).c_str());
  }

  const std::string& s_;
  const NamedNumbers& named_;
  size_t pos_ = 0;
  bool failed_ = false;
};

constexpr size_t kMaxExpressionLength = 1000;

}  // namespace

double PBRVAL(std::string& text, const NamedNumbers& named, int16_t& error) {
  // Blanks and tabs are removed from the caller's own string, so the caller sees the compacted
  // text afterwards.
  text = PBREMOVE(PBREMOVE(text, ' '), '\t');
  // The reader recurses once per nesting level; a text box never holds more than this.
  if (text.empty() || text.size() > kMaxExpressionLength) {
    error = 1;
    return 0.0;
  }
  return ExpressionReader(text, named).Read(error);
}

}  // namespace plenmar
