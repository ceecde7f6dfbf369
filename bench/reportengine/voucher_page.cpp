#include "voucher_page.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

using Kind = VoucherItem::Kind;

VoucherItem text(const QString& caption, QRect box, double points,
                 Qt::Alignment alignment = Qt::AlignLeft) {
    return {.kind = Kind::Text, .box = box, .text = caption, .points = points,
            .alignment = alignment};
}

VoucherItem blank(QRect box, VoucherItem::Sides border = {.bottom = true}) {
    return {.kind = Kind::Text, .box = box, .border = border};
}

void addCopy(std::vector<VoucherItem>& items, int y) {
    const auto at = [y](int left, int top, int width, int height) {
        return QRect(left, top + y, width, height);
    };
    items.push_back({.kind = Kind::Frame, .box = at(135, 0, 10350, 6900), .lineWeight = 3});
    items.push_back({.kind = Kind::Number,
                     .box = at(8504, 1134, 1559, 425),
                     .points = 14,
                     .border = {.bottom = true}});
    items.push_back(text(QStringLiteral("Nº"), at(8079, 1134, 425, 425), 14));
    items.push_back(text(QStringLiteral("PREFEITURA DO MUNICIPIO DE QUIRANDELO"),
                         at(1795, 94, 7512, 331), 16, Qt::AlignHCenter));
    items.push_back(text(QStringLiteral("SETOR DE ALMOXARIFADO"), at(2031, 472, 6898, 284), 12,
                         Qt::AlignHCenter));
    items.push_back({.kind = Kind::Picture, .box = at(425, 189, 1134, 1087)});
    VoucherItem title = text(QStringLiteral("GUIA de Autorização de Abastecimento"),
                             at(992, 1134, 6945, 567), 14, Qt::AlignHCenter);
    title.italic = true;
    title.underline = true;
    items.push_back(title);
    const QString captions[] = {"Nome:", "Placa:", "Produto:", "Secret.:"};
    const QString seconds[] = {"Frota:", "Quantia:", "KM:"};
    for (int row = 0; row < 4; ++row) {
        const int top = 1984 + row * 425;
        items.push_back(text(captions[row], at(567, top, 1276, 284), 10));
        items.push_back(blank(at(1843, top, row == 0 ? 8503 : 3685, 284)));
        if (row > 0) {
            items.push_back(text(seconds[row - 1], at(5811, top, 850, 284), 10));
            items.push_back(blank(at(6661, top, 3685, 284)));
        }
    }
    items.push_back(text(QStringLiteral("[   ] Auto Posto Astral - Diesel comum e Etanol (álcool)"),
                         at(567, 3827, 4394, 567), 11.5));
    items.push_back(
        text(QStringLiteral("[   ] Auto Posto Serrano - Gasolina  comum e  Diesel S10"),
             at(5805, 3825, 3975, 705), 11.5));
    items.push_back(text(QStringLiteral("Data:             _________/_______/____________"),
                         at(520, 4866, 4630, 331), 10));
    items.push_back(blank(at(425, 5811, 2788, 236)));
    items.push_back(text(QStringLiteral("Assinatura do Funcionário Almoxarifado"),
                         at(614, 6094, 2173, 426), 8, Qt::AlignHCenter));
    items.push_back(blank(at(3732, 5811, 2835, 236)));
    items.push_back(text(QStringLiteral("Assinatura do Motorista Responsável"),
                         at(3685, 6094, 2835, 426), 8, Qt::AlignHCenter));
    items.push_back(
        blank(at(7087, 4961, 3118, 1700), {.left = true, .right = true, .bottom = true}));
    VoucherItem heading =
        text(QStringLiteral("AUTORIZADO"), at(7087, 4961, 3118, 283), 8, Qt::AlignHCenter);
    heading.border = {true, true, true, true};
    items.push_back(heading);
    VoucherItem signer = text(QStringLiteral("Joaquim Tavares Lobo"), at(7087, 6047, 3070, 236),
                              8, Qt::AlignHCenter);
    signer.border = {.top = true};
    items.push_back(signer);
    items.push_back(
        text(QStringLiteral("Chefe da Seção de Suprimentos, Patrimônio e Almoxarifado"),
             at(7087, 6283, 3070, 426), 8, Qt::AlignHCenter));
    VoucherItem printer = text(QStringLiteral("Gráfica Exemplo - Fone 0000-0000"),
                               at(331, 6472, 2835, 284), 8);
    printer.bold = false;
    items.push_back(printer);
}

Box boxOf(const QRect& r) {
    return {Twips{r.left()}, Twips{r.top()}, Twips{r.width()}, Twips{r.height()}};
}

BorderStyle line(bool drawn) {
    return drawn ? BorderStyle::Solid : BorderStyle::None;
}

Alignment alignmentOf(Qt::Alignment alignment) {
    return alignment == Qt::AlignHCenter ? Alignment::Centre : Alignment::Left;
}

Control controlOf(const VoucherItem& item) {
    const StyleEntries style{.size = item.points,
                             .weight = item.bold ? FontWeight::Bold : FontWeight::Regular,
                             .italic = item.italic,
                             .underline = item.underline,
                             .alignment = alignmentOf(item.alignment)};
    const BorderLines border{line(item.border.top), line(item.border.left),
                             line(item.border.right), line(item.border.bottom)};
    switch (item.kind) {
        case Kind::Text:
            return Label{.name = QStringLiteral("label"),
                         .box = boxOf(item.box),
                         .caption = item.text,
                         .style = style,
                         .border = border};
        case Kind::Number:
            return Field{.name = QStringLiteral("number"),
                         .box = boxOf(item.box),
                         .dataField = QStringLiteral("num"),
                         .outputFormat = QStringLiteral("000"),
                         .style = style,
                         .border = border};
        case Kind::Frame:
            return Shape{.name = QStringLiteral("frame"),
                         .box = boxOf(item.box),
                         .lineWeight = item.lineWeight};
        case Kind::Line:
            return Line{.name = QStringLiteral("cut"),
                        .from = {Twips{item.box.left()}, Twips{item.box.top()}},
                        .to = {Twips{item.box.left() + item.box.width()}, Twips{item.box.top()}}};
        case Kind::Picture:
            break;
    }
    return Image{.name = QStringLiteral("emblem"),
                 .box = boxOf(item.box),
                 .picture = QStringLiteral(EMBLEM_PATH)};
}

}  // namespace

const std::vector<VoucherItem>& voucherPageItems() {
    static const std::vector<VoucherItem> items = [] {
        std::vector<VoucherItem> page;
        addCopy(page, 0);
        page.push_back({.kind = Kind::Line, .box = QRect(0, 7654, 614, 0)});
        addCopy(page, 8079);
        return page;
    }();
    return items;
}

LayoutDefinition voucherPageLayout() {
    Section header{.name = QStringLiteral("ghNum"),
                   .kind = SectionKind::GroupHeader,
                   .height = 15030_tw,
                   .groupField = QStringLiteral("Num"),
                   .newPageAfter = true};
    for (const VoucherItem& item : voucherPageItems()) {
        header.controls.push_back(controlOf(item));
    }
    Section detail{.name = QStringLiteral("Detail"), .kind = SectionKind::Detail};
    detail.controls.push_back(DataControl{.name = QStringLiteral("Data1")});
    return LayoutDefinition{
        .name = QStringLiteral("arBench"),
        .page = {.margins = {Twips{kPageLeft}, 620_tw, Twips{kPageTop}, 550_tw},
                 .PrintWidth = 10485_tw},
        .sections = {header, detail},
        .preview = {.caption = QStringLiteral("Print"),
                    .windowState = WindowState::Normal,
                    .clientWidth = 15120_tw,
                    .clientHeight = 10950_tw}};
}
NumberedVouchers::NumberedVouchers(int count) {
    sqlite3* db = nullptr;
    sqlite3_open(path().toUtf8().constData(), &db);
    const std::string sql =
        "CREATE TABLE Tabela (Num INTEGER, Texto1 TEXT, Texto2 TEXT, Texto3 TEXT, Texto4 TEXT);"
        "WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < " +
        std::to_string(count) +
        ") INSERT INTO Tabela SELECT v, 'PREFEITURA DO MUNICÍPIO DE QUIRANDELO', 'R$ 2,00', '', '' "
        "FROM n;";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        throw std::runtime_error("cannot build the benchmark's voucher database");
    }
}
