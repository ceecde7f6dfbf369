#include "ar_list.h"

#include "layout_kit.h"

using namespace layout_kit;

namespace {

using enum FontWeight;
using enum Alignment;

// clang-format off
const StyleEntries kLetterhead {.size = 12,   .weight = Bold,    .alignment = Centre};
const StyleEntries kAddress    {.size = 9,    .weight = Regular, .alignment = Centre};
const StyleEntries kTitle      {.size = 14,   .weight = Bold,    .italic = true, .underline = true, .alignment = Centre};
const StyleEntries kSentence   {.size = 11.5, .weight = Regular, .italic = true, .alignment = Left};
const StyleEntries kQuantity   {.size = 11.5, .weight = Bold,    .italic = true, .alignment = Left};
const StyleEntries kStation    {.size = 11.5, .weight = Bold,    .alignment = Left};
const StyleEntries kCaption    {.size = 10,   .weight = Bold,    .alignment = Left};
const StyleEntries kSmall      {.size = 8,    .weight = Bold,    .alignment = Centre};

const QString kMunicipality = QStringLiteral("PREFEITURA DO MUNICIPIO DE QUIRANDELO");
const QString kState        = QStringLiteral("ESTADO DE MARABELHA");
const QString kPostCode     = QStringLiteral("CEP 47150.000");
const QString kFormTitle    = QStringLiteral("GUIA de Autorização de Abastecimento");
const QString kNumberSign   = QStringLiteral("Nº");
const QString kAuthorizing  = QStringLiteral("Autorizo à abastecer o veículo do proprietário abaixo descriminado, com quantidade de:");
const QString kEthanol      = QStringLiteral("(_______) Litros de Etanol (álcool)");
const QString kPetrol       = QStringLiteral("(_______) Litros de Gasolina");
const QString kAstral       = QStringLiteral("[   ] Auto Posto Astral - Etanol (álcool)");
const QString kSerrano      = QStringLiteral("[   ] Auto Posto Serrano - Gasolina  comum");
const QString kEmployee     = QStringLiteral("Assinatura do Funcionário Almoxarifado");
const QString kDriver       = QStringLiteral("Assinatura do Motorista Responsável");
const QString kAuthorized   = QStringLiteral("AUTORIZADO");
const QString kSigner       = QStringLiteral("Joaquim Tavares Lobo");
const QString kSignerTitle  = QStringLiteral("Chefe da Seção de Suprimentos, Patrimônio e Almoxarifado");

// The maker's credit line: its wording is still to be supplied, so for now it prints nothing.
const QString kCredit;

std::vector<Control> ghNum() {
    return {
        // The top copy.
        frame  ("Shape1",   {  283,     0, 10347, 7087}, 3),
        number ("Field21",  { 8551,   898,  1465,  425}),
        text   ("Label9",   { 8031,   898,   473,  425}, kNumberSign, kNumberStyle),
        text   ("Label10",  { 2031,    94,  6898,  284}, kMunicipality, kLetterhead),
        text   ("Label11",  { 2031,   425,  6898,  236}, kState, kAddress),
        text   ("Label12",  { 2031,   614,  6898,  189}, kPostCode, kAddress),
        emblem ("Image1",   {  567,    94,   945,  851}),
        text   ("Label14",  {  567,  1559,  9779,  284}, kAuthorizing, kSentence),
        text   ("Label15",  {  567,  1984,  9779,  284}, kEthanol, kQuantity),
        text   ("Label16",  {  567,  2976,  1276,  284}, "Proprietário:", kCaption),
        text   ("Label17",  {  567,  3402,  1276,  283}, "Endereço:", kCaption),
        text   ("Label18",  {  567,  3827,  1276,  283}, "Marca:", kCaption),
        text   ("Label19",  {  567,  4252,  1276,  283}, "C.P.F.:", kCaption),
        text   ("Label20",  {  567,  4819,  1276,  283}, "Assinatura:", kCaption),
        blank  ("Label21",  { 1843,  2976,  8503,  284}),
        blank  ("Label22",  { 1843,  3402,  8503,  283}),
        blank  ("Label23",  { 1843,  3827,  4818,  283}),
        blank  ("Label24",  { 1843,  4252,  4818,  283}),
        blank  ("Label25",  { 1843,  4819,  5244,  283}),
        text   ("Label26",  { 6803,  3827,   709,  283}, "Placa:", kCaption),
        blank  ("Label27",  { 7512,  3827,  2834,  283}),
        text   ("Label28",  { 6803,  4252,   709,  283}, "RG:", kCaption),
        blank  ("Label29",  { 7512,  4252,  2834,  283}),
        // The cut mark, in the gap between the two copies.
        rule   ("Line1",    {0, 7654}, {614, 7654}),
        text   ("Label59",  {  425,  6661,  2835,  284}, kCredit, {}),
        text   ("Label135", {  992,   850,  8079,  567}, kFormTitle, kTitle),
        text   ("Label136", { 5102,  1984,  4678,  284}, kPetrol, kQuantity),
        text   ("Label148", { 3969,  6094,  2834,  426}, kDriver, kSmall),
        blank  ("Label149", { 3969,  5811,  2834,  283}),
        text   ("Label151", {  850,  6094,  2268,  426}, kEmployee, kSmall),
        blank  ("Label152", {  709,  5811,  2834,  283}),
        blank  ("Label88",  { 7228,  5102,  3118, 1701}, kOpenTopBorder),
        text   ("Label98",  { 7228,  5102,  3118,  284}, kAuthorized, kSmall, kAllBorders),
        text   ("Label87",  { 7228,  6378,  3118,  425}, kSignerTitle, kSmall),
        text   ("Label97",  { 7228,  6094,  3118,  284}, kSigner, kSmall, kTopBorder),
        text   ("Label86",  {  567,  2409,  4677,  284}, kAstral, kStation),
        text   ("Label131", { 5102,  2409,  4961,  284}, kSerrano, kStation),
        // The bottom copy.
        frame  ("Shape2",   {  283,  8079, 10347, 7086}, 3),
        number ("Field22",  { 8504,  8929,  1559,  425}),
        text   ("Label153", { 8079,  8929,   425,  425}, kNumberSign, kNumberStyle),
        text   ("Label154", { 1984,  8220,  6945,  284}, kMunicipality, kLetterhead),
        text   ("Label155", { 1984,  8504,  6945,  283}, kState, kAddress),
        text   ("Label156", { 1984,  8787,  6945,  284}, kPostCode, kAddress),
        emblem ("Image2",   {  567,  8220,   992,  851}),
        text   ("Label157", {  567,  9638,  9779,  283}, kAuthorizing, kSentence),
        text   ("Label158", {  567, 10063,  9779,  283}, kEthanol, kQuantity),
        text   ("Label159", {  567, 11055,  1276,  284}, "Proprietário:", kCaption),
        text   ("Label160", {  567, 11480,  1276,  284}, "Endereço:", kCaption),
        text   ("Label161", {  567, 11906,  1276,  283}, "Marca:", kCaption),
        text   ("Label162", {  567, 12331,  1276,  283}, "C.P.F.:", kCaption),
        text   ("Label163", {  567, 12898,  1276,  283}, "Assinatura:", kCaption),
        blank  ("Label164", { 1843, 11055,  8503,  284}),
        blank  ("Label165", { 1843, 11480,  8503,  284}),
        blank  ("Label166", { 1843, 11906,  4818,  283}),
        blank  ("Label167", { 1843, 12331,  4818,  283}),
        blank  ("Label168", { 1843, 12898,  5244,  283}),
        text   ("Label169", { 6803, 11906,   709,  283}, "Placa:", kCaption),
        blank  ("Label170", { 7512, 11906,  2834,  283}),
        text   ("Label171", { 6803, 12331,   709,  283}, "RG:", kCaption),
        blank  ("Label172", { 7512, 12331,  2834,  283}),
        text   ("Label173", {  425, 14740,  2835,  284}, kCredit, {}),
        text   ("Label174", {  992,  8929,  8079,  567}, kFormTitle, kTitle),
        text   ("Label175", { 5102, 10063,  3969,  283}, kPetrol, kQuantity),
        text   ("Label176", { 3969, 14173,  2834,  425}, kDriver, kSmall),
        blank  ("Label177", { 3969, 13890,  2834,  283}),
        text   ("Label178", {  850, 14173,  2268,  425}, kEmployee, kSmall),
        blank  ("Label179", {  709, 13890,  2834,  283}),
        blank  ("Label180", { 7228, 13181,  3118, 1701}, kOpenTopBorder),
        text   ("Label181", { 7228, 13181,  3118,  284}, kAuthorized, kSmall, kAllBorders),
        text   ("Label182", { 7228, 14457,  3118,  425}, kSignerTitle, kSmall),
        text   ("Label183", { 7228, 14173,  3118,  284}, kSigner, kSmall, kTopBorder),
        text   ("Label184", {  567, 10488,  4677,  284}, kAstral, kStation),
        text   ("Label185", { 5102, 10488,  4961,  284}, kSerrano, kStation),
    };
}
// clang-format on

}  // namespace

const LayoutDefinition& arList() {
    static const LayoutDefinition layout{
        .name = QStringLiteral("arList"),
        .page = {.paper = Paper::A4,
                 .orientation = Orientation::Portrait,
                 .margins = {.left = 620_tw, .right = 620_tw, .top = 720_tw, .bottom = 550_tw},
                 .PrintWidth = 10635_tw,
                 .printJobName = QStringLiteral("ActiveReports Document")},
        .sections = pagePerNumberSections(15180_tw, ghNum(), data1({1937, 142, 850, 330})),
        .preview = {.caption = QStringLiteral("Print"),
                    .windowState = WindowState::Maximised,
                    .icon = kAppIcon,
                    .clientWidth = 14925_tw,
                    .clientHeight = 12720_tw},
    };
    return layout;
}
