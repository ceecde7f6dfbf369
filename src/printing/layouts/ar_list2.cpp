#include "ar_list2.h"

#include "layout_kit.h"

using namespace layout_kit;

namespace {

using enum FontWeight;
using enum Alignment;

// clang-format off
const StyleEntries kLetterhead  {.size = 16,   .weight = Bold, .alignment = Centre};
const StyleEntries kSectionName {.size = 12,   .weight = Bold, .alignment = Centre};
const StyleEntries kTitle       {.size = 14,   .weight = Bold, .italic = true, .underline = true, .alignment = Centre};
const StyleEntries kCaption     {.size = 10,   .weight = Bold, .alignment = Left};
const StyleEntries kStation     {.size = 11.5, .weight = Bold, .alignment = Left};
const StyleEntries kSmall       {.size = 8,    .weight = Bold, .alignment = Centre};

const QString kMunicipality = QStringLiteral("PREFEITURA DO MUNICIPIO DE QUIRANDELO");
const QString kWarehouse    = QStringLiteral("SETOR DE ALMOXARIFADO");
const QString kFormTitle    = QStringLiteral("GUIA de Autorização de Abastecimento");
const QString kNumberSign   = QStringLiteral("Nº");
const QString kAstral       = QStringLiteral("[   ] Auto Posto Astral - Diesel comum e Etanol (álcool)");
const QString kSerrano      = QStringLiteral("[   ] Auto Posto Serrano - Gasolina  comum e  Diesel S10");
// The bottom copy's has one space fewer before "Diesel".
const QString kSerranoBelow = QStringLiteral("[   ] Auto Posto Serrano - Gasolina  comum e Diesel S10");
const QString kDateLine     = QStringLiteral("Data:             _________/_______/____________");
const QString kEmployee     = QStringLiteral("Assinatura do Funcionário Almoxarifado");
const QString kDriver       = QStringLiteral("Assinatura do Motorista Responsável");
const QString kAuthorized   = QStringLiteral("AUTORIZADO");
const QString kSigner       = QStringLiteral("Joaquim Tavares Lobo");
const QString kSignerTitle  = QStringLiteral("Chefe da Seção de Suprimentos, Patrimônio e Almoxarifado");

// The maker's credit line: its wording is still to be supplied, so for now it prints nothing,
// and the top copy's box borrows the size of the bottom copy's.
const QString kCredit;

std::vector<Control> ghNum() {
    return {
        // The top copy.
        frame  ("Shape1",   {  135,     0, 10350, 6900}, 3),
        number ("Field21",  { 8504,  1134,  1559,  425}),
        text   ("Label9",   { 8079,  1134,   425,  425}, kNumberSign, kNumberStyle),
        text   ("Label10",  { 1795,    94,  7512,  331}, kMunicipality, kLetterhead),
        text   ("Label11",  { 2031,   472,  6898,  284}, kWarehouse, kSectionName),
        emblem ("Image1",   {  425,   189,  1134, 1087}),
        text   ("Label14",  {  992,  1134,  6945,  567}, kFormTitle, kTitle),
        text   ("Label16",  {  567,  1984,  1276,  284}, "Nome:", kCaption),
        text   ("Label17",  {  567,  2409,  1276,  284}, "Placa:", kCaption),
        text   ("Label18",  {  567,  2835,  1276,  283}, "Produto:", kCaption),
        text   ("Label19",  {  567,  3260,  1276,  283}, "Secret.:", kCaption),
        blank  ("Label21",  { 1843,  1984,  8503,  284}),
        blank  ("Label22",  { 1843,  2409,  3685,  284}),
        blank  ("Label23",  { 1843,  2835,  3685,  283}),
        blank  ("Label24",  { 1843,  3260,  3685,  283}),
        text   ("Label26",  { 5811,  2835,   850,  283}, "Quantia:", kCaption),
        blank  ("Label27",  { 6661,  2835,  3685,  283}),
        text   ("Label28",  { 5811,  3260,   567,  283}, "KM:", kCaption),
        blank  ("Label29",  { 6661,  3260,  3685,  283}),
        text   ("Label30",  { 3685,  6094,  2835,  426}, kDriver, kSmall),
        blank  ("Label31",  { 3732,  5811,  2835,  236}),
        text   ("Label33",  {  520,  4866,  4630,  331}, kDateLine, kCaption),
        // The cut mark, in the gap between the two copies.
        rule   ("Line1",    {0, 7654}, {614, 7654}),
        text   ("Label59",  {  614,  6094,  2173,  426}, kEmployee, kSmall),
        blank  ("Label60",  {  425,  5811,  2788,  236}),
        text   ("Label82",  {  331,  6472,  2835,  284}, kCredit, {}),
        text   ("Label85",  {  567,  3827,  4394,  567}, kAstral, kStation),
        text   ("Label87",  { 7087,  6283,  3070,  426}, kSignerTitle, kSmall),
        blank  ("Label88",  { 7087,  4961,  3118, 1700}, kOpenTopBorder),
        text   ("Label97",  { 7087,  6047,  3070,  236}, kSigner, kSmall, kTopBorder),
        text   ("Label98",  { 7087,  4961,  3118,  283}, kAuthorized, kSmall, kAllBorders),
        text   ("Label99",  { 5811,  2409,  1276,  284}, "Frota:", kCaption),
        blank  ("Label100", { 6661,  2409,  3685,  284}),
        text   ("Label131", { 5805,  3825,  3975,  705}, kSerrano, kStation),
        // The bottom copy.
        frame  ("Shape2",   {  142,  8079, 10346, 6945}, 3),
        number ("Field22",  { 8504,  9213,  1559,  425}),
        text   ("Label132", { 8079,  9213,   425,  425}, kNumberSign, kNumberStyle),
        text   ("Label133", { 1843,  8220,  7511,  284}, kMunicipality, kLetterhead),
        text   ("Label134", { 1984,  8504,  6945,  283}, kWarehouse, kSectionName),
        emblem ("Image2",   {  425,  8220,  1134, 1134}),
        text   ("Label135", { 1134,  9213,  6803,  567}, kFormTitle, kTitle),
        text   ("Label136", {  567, 10063,  1276,  283}, "Nome:", kCaption),
        text   ("Label137", {  567, 10488,  1276,  284}, "Placa:", kCaption),
        text   ("Label138", {  567, 10913,  1276,  284}, "Produto:", kCaption),
        text   ("Label139", {  567, 11339,  1276,  283}, "Secret.:", kCaption),
        blank  ("Label140", { 1843, 10063,  8503,  283}),
        blank  ("Label141", { 1843, 10488,  3685,  284}),
        blank  ("Label142", { 1843, 10913,  3685,  284}),
        blank  ("Label143", { 1843, 11339,  3685,  283}),
        text   ("Label144", { 5811, 10913,   850,  284}, "Quantia:", kCaption),
        blank  ("Label145", { 6661, 10913,  3685,  284}),
        text   ("Label146", { 5811, 11339,   567,  283}, "KM:", kCaption),
        blank  ("Label147", { 6661, 11339,  3685,  283}),
        text   ("Label148", { 3685, 14173,  2835,  425}, kDriver, kSmall),
        blank  ("Label149", { 3685, 13890,  2835,  283}),
        text   ("Label150", {  567, 12898,  4535,  425}, kDateLine, kCaption),
        text   ("Label151", {  567, 14173,  2268,  425}, kEmployee, kSmall),
        blank  ("Label152", {  425, 13890,  2835,  283}),
        text   ("Label153", {  283, 14598,  2835,  284}, kCredit, {}),
        text   ("Label154", {  567, 11906,  4677,  708}, kAstral, kStation),
        text   ("Label160", { 5811, 10488,  1276,  284}, "Frota:", kCaption),
        blank  ("Label161", { 7087, 10488,  3259,  284}),
        text   ("Label162", { 5811, 11906,  3969,  708}, kSerranoBelow, kStation),
        text   ("Label163", { 7087, 14315,  3118,  425}, kSignerTitle, kSmall),
        blank  ("Label164", { 7087, 13039,  3118, 1701}, kOpenTopBorder),
        text   ("Label165", { 7087, 14173,  3118,  284}, kSigner, kSmall, kTopBorder),
        text   ("Label166", { 7087, 13039,  3118,  284}, kAuthorized, kSmall, kAllBorders),
    };
}
// clang-format on

}  // namespace

const LayoutDefinition& arList2() {
    static const LayoutDefinition layout{
        .name = QStringLiteral("arList2"),
        .page = {.paper = Paper::A4,
                 .orientation = Orientation::Portrait,
                 .margins = {.left = 620_tw, .right = 620_tw, .top = 720_tw, .bottom = 550_tw},
                 .PrintWidth = 10485_tw,
                 .printJobName = QStringLiteral("ActiveReports Document")},
        .sections = pagePerNumberSections(15030_tw, ghNum(), data1({1937, 142, 850, 330})),
        .preview = {.caption = QStringLiteral("Print"),
                    .windowState = WindowState::Maximised,
                    .icon = kAppIcon,
                    .clientWidth = 15120_tw,
                    .clientHeight = 10950_tw},
    };
    return layout;
}
