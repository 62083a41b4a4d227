// The geometry error texts.
#include "text/geometry_errors.h"

namespace plenmar {

// Copies the table's strings when called, so it must run after SetUpMessageTable for an override
// file to reach these texts; later table changes are not seen.
GeometryErrorTexts FillGeometryErrorText(const MessageTable& m) {
  GeometryErrorTexts g;
  // Slot 0 is empty so error n is text[n]; slots 12..14 and the punctuation names 17..30 are fixed
  // strings that no override file changes.
  g.text = {"",
            m[MessageId::ParallelLines],
            m[MessageId::LineCircleNotIntersecting],
            m[MessageId::CirclesNotIntersecting],
            m[MessageId::PointsMakeALine],
            m[MessageId::TangencyNotPossible],
            m[MessageId::ConcentricCircles],
            m[MessageId::OperationNotPossible],
            m[MessageId::ZeroLength],
            m[MessageId::NumberOutsideRange],
            m[MessageId::OffsetGreaterThanRadius],
            m[MessageId::RadiusTooLarge],
            "ILL Function Error",
            "ILA Function Error",
            "IAA Function Error",
            m[MessageId::SubUnavailable],
            m[MessageId::TextBoxIncorrect],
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
