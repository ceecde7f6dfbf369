#pragma once

#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include "layout_model/layout_definition.h"

// One printed item of a voucher page as plain data, in twips from the band's top-left
// corner. The engine's layout is made from these items, and the bare painter draws them
// with QPainter alone, so that the two sides print the same page without sharing code.
struct VoucherItem {
    enum class Kind {
        Text,     // `text` in `box`, word-wrapped; lines on the box's sides as `border` says
        Number,   // the voucher number with three digits at least, as Text otherwise
        Frame,    // a white box outlined `lineWeight` thin lines thick, inside `box`
        Line,     // a thin line along the top of `box`
        Picture,  // the emblem, scaled to `box`
    };
    struct Sides {
        bool top = false;
        bool left = false;
        bool right = false;
        bool bottom = false;
    };

    Kind kind;
    QRect box;
    QString text;
    double points = 0;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    Qt::Alignment alignment = Qt::AlignLeft;  // or Qt::AlignHCenter
    Sides border;
    int lineWeight = 1;
};

// A voucher page's weight: two copies of a voucher of 34 items (frame, emblem, letterhead,
// title, number, captions and blanks, two-line texts, signature lines, a boxed
// authorization) and a cut mark, texts of 8 to 16 pt.
const std::vector<VoucherItem>& voucherPageItems();

// Where the band lies on the A4 sheet, in twips, and the line a thin line is.
inline constexpr int kPageLeft = 620;
inline constexpr int kPageTop = 720;
inline constexpr int kThinLineTwips = 15;

// The voucher page as a layout: one page per number.
LayoutDefinition voucherPageLayout();

// A voucher database with the numbers 1 to count in a temporary folder.
class NumberedVouchers {
public:
    explicit NumberedVouchers(int count);
    QString path() const { return dir_.filePath(QStringLiteral("Rifa.mdb")); }

private:
    QTemporaryDir dir_;
};

inline const QString kPrintQuery =
    QStringLiteral("SELECT Num, Texto1, Texto2, Texto3, Texto4 From Tabela Order By Num;");
