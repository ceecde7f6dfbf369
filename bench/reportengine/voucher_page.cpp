#include "voucher_page.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {

Box box(int left, int top, int width, int height) {
    return {Twips{left}, Twips{top}, Twips{width}, Twips{height}};
}

StyleEntries bold(double size, Alignment alignment = Alignment::Left) {
    return {.size = size, .weight = FontWeight::Bold, .alignment = alignment};
}

Label text(const QString& caption, Box place, StyleEntries style) {
    return Label{.name = caption, .box = place, .caption = caption, .style = style};
}

Label blank(Box place, BorderLines border = {.bottom = BorderStyle::Solid}) {
    return Label{.name = QStringLiteral("blank"), .box = place, .border = border};
}

void addCopy(std::vector<Control>& controls, int y) {
    const auto at = [y](int left, int top, int width, int height) {
        return box(left, top + y, width, height);
    };
    controls.push_back(
        Shape{.name = QStringLiteral("frame"), .box = at(135, 0, 10350, 6900), .lineWeight = 3});
    controls.push_back(Field{.name = QStringLiteral("number"),
                             .box = at(8504, 1134, 1559, 425),
                             .dataField = QStringLiteral("num"),
                             .outputFormat = QStringLiteral("000"),
                             .style = bold(14),
                             .border = {.bottom = BorderStyle::Solid}});
    controls.push_back(text(QStringLiteral("Nº"), at(8079, 1134, 425, 425), bold(14)));
    controls.push_back(text(QStringLiteral("PREFEITURA DO MUNICIPIO DE QUIRANDELO"),
                            at(1795, 94, 7512, 331), bold(16, Alignment::Centre)));
    controls.push_back(text(QStringLiteral("SETOR DE ALMOXARIFADO"), at(2031, 472, 6898, 284),
                            bold(12, Alignment::Centre)));
    controls.push_back(Image{.name = QStringLiteral("emblem"),
                             .box = at(425, 189, 1134, 1087),
                             .picture = QStringLiteral(EMBLEM_PATH)});
    controls.push_back(text(QStringLiteral("GUIA de Autorização de Abastecimento"),
                            at(992, 1134, 6945, 567),
                            {.size = 14,
                             .weight = FontWeight::Bold,
                             .italic = true,
                             .underline = true,
                             .alignment = Alignment::Centre}));
    const QString captions[] = {"Nome:", "Placa:", "Produto:", "Secret.:"};
    const QString seconds[] = {"Frota:", "Quantia:", "KM:"};
    for (int row = 0; row < 4; ++row) {
        const int top = 1984 + row * 425;
        controls.push_back(text(captions[row], at(567, top, 1276, 284), bold(10)));
        controls.push_back(blank(at(1843, top, row == 0 ? 8503 : 3685, 284)));
        if (row > 0) {
            controls.push_back(text(seconds[row - 1], at(5811, top, 850, 284), bold(10)));
            controls.push_back(blank(at(6661, top, 3685, 284)));
        }
    }
    controls.push_back(
        text(QStringLiteral("[   ] Auto Posto Astral - Diesel comum e Etanol (álcool)"),
             at(567, 3827, 4394, 567), bold(11.5)));
    controls.push_back(
        text(QStringLiteral("[   ] Auto Posto Serrano - Gasolina  comum e  Diesel S10"),
             at(5805, 3825, 3975, 705), bold(11.5)));
    controls.push_back(text(QStringLiteral("Data:             _________/_______/____________"),
                            at(520, 4866, 4630, 331), bold(10)));
    controls.push_back(blank(at(425, 5811, 2788, 236)));
    controls.push_back(text(QStringLiteral("Assinatura do Funcionário Almoxarifado"),
                            at(614, 6094, 2173, 426), bold(8, Alignment::Centre)));
    controls.push_back(blank(at(3732, 5811, 2835, 236)));
    controls.push_back(text(QStringLiteral("Assinatura do Motorista Responsável"),
                            at(3685, 6094, 2835, 426), bold(8, Alignment::Centre)));
    controls.push_back(blank(
        at(7087, 4961, 3118, 1700),
        {.left = BorderStyle::Solid, .right = BorderStyle::Solid, .bottom = BorderStyle::Solid}));
    Label heading =
        text(QStringLiteral("AUTORIZADO"), at(7087, 4961, 3118, 283), bold(8, Alignment::Centre));
    heading.border = {BorderStyle::Solid, BorderStyle::Solid, BorderStyle::Solid,
                      BorderStyle::Solid};
    controls.push_back(heading);
    Label signer = text(QStringLiteral("Joaquim Tavares Lobo"), at(7087, 6047, 3070, 236),
                        bold(8, Alignment::Centre));
    signer.border = {.top = BorderStyle::Solid};
    controls.push_back(signer);
    controls.push_back(
        text(QStringLiteral("Chefe da Seção de Suprimentos, Patrimônio e Almoxarifado"),
             at(7087, 6283, 3070, 426), bold(8, Alignment::Centre)));
    controls.push_back(text(QStringLiteral("Gráfica Exemplo - Fone 0000-0000"),
                            at(331, 6472, 2835, 284), {.size = 8}));
}

}  // namespace

LayoutDefinition voucherPageLayout() {
    Section header{.name = QStringLiteral("ghNum"),
                   .kind = SectionKind::GroupHeader,
                   .height = 15030_tw,
                   .groupField = QStringLiteral("Num"),
                   .newPageAfter = true};
    addCopy(header.controls, 0);
    header.controls.push_back(
        Line{.name = QStringLiteral("Line1"), .from = {0_tw, 7654_tw}, .to = {614_tw, 7654_tw}});
    addCopy(header.controls, 8079);
    Section detail{.name = QStringLiteral("Detail"), .kind = SectionKind::Detail};
    detail.controls.push_back(DataControl{.name = QStringLiteral("Data1")});
    return LayoutDefinition{
        .name = QStringLiteral("arBench"),
        .page = {.margins = {620_tw, 620_tw, 720_tw, 550_tw}, .PrintWidth = 10485_tw},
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
