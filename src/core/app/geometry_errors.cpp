// The geometry error texts.
#include "app/geometry_errors.h"

namespace plenmar {

// Builds the error texts, looked up by their position in the list. Entry 0 is empty, most entries
// come from the message table, and the entries written here as literals stay the same whatever
// message override is loaded.
GeometryErrorTexts FillGeometryErrorText(const MessageTable& m) {
  GeometryErrorTexts g;
  // Position is the lookup key, so inserting or removing an entry shifts the text of every later
  // position; the entries after the function errors are the names of punctuation marks and
  // operators.
  g.text = {"",
            m[681],
            m[569],
            m[311],
            m[768],
            m[945],
            m[329],
            m[670],
            m[1071],
            m[652],
            m[659],
            m[796],
            "ILL Function Error",
            "ILA Function Error",
            "IAA Function Error",
            m[935],
            m[954],
            "comma",
            "semicoln",
            "question",
            "squotes",
            "colon",
            "period",
            "quote",
            "and",
            "excl",
            "plus",
            "minus",
            "divide",
            "times",
            "equal"};
  return g;
}

}  // namespace plenmar
