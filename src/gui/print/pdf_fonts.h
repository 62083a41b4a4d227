// Fonts of a printed PDF page: the faces Qt lays texts out with, embedded once each.
#pragma once

#include <QHash>
#include <QRawFont>
#include <QString>

#include "pdf/pdf_document.h"

namespace plenmar {

class PdfFonts {
 public:
  explicit PdfFonts(PdfDocument& page) : page_(page) {}

  // The page's number for the face of `raw`; -1 when the face has no font file to embed (its
  // texts are then drawn as outlines).
  int FontFor(const QRawFont& raw);
  // Records the glyphs' widths and, for copying text out of the file, the characters of
  // `text` they show; false when some glyph shows no one character (a ligature).
  bool Describe(int font, const QRawFont& raw, const QList<quint32>& glyphs, const QString& text);
  // A glyph's advance as the face's file gives it, in ems (a stretch Qt makes is not in it).
  double DesignAdvance(int font, quint32 glyph) const;

 private:
  PdfDocument& page_;
  QHash<QString, int> numbers_;  // face key to the page's number, or -1
  struct Metrics {
    double unitsPerEm = 1000;
    int longMetrics = 0;  // advances stored in the horizontal metrics
    QByteArray hmtx;
    QHash<quint32, bool> described;  // glyph to whether it stands for a character
  };
  QList<Metrics> metrics_;  // by the page's number
};

// An sfnt font file put back together from its tables; empty when `raw` has none.
QByteArray FontFileOf(const QRawFont& raw, bool* cff);

}  // namespace plenmar
