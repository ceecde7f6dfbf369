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
        frame  ("Shape1",   {  283_tw,     0_tw, 10347_tw, 7087_tw}, 3),
        number ("Field21",  { 8551_tw,   898_tw,  1465_tw,  425_tw}),
        text   ("Label9",   { 8031_tw,   898_tw,   473_tw,  425_tw}, kNumberSign, kNumberStyle),
        text   ("Label10",  { 2031_tw,    94_tw,  6898_tw,  284_tw}, kMunicipality, kLetterhead),
        text   ("Label11",  { 2031_tw,   425_tw,  6898_tw,  236_tw}, kState, kAddress),
        text   ("Label12",  { 2031_tw,   614_tw,  6898_tw,  189_tw}, kPostCode, kAddress),
        emblem ("Image1",   {  567_tw,    94_tw,   945_tw,  851_tw}),
        text   ("Label14",  {  567_tw,  1559_tw,  9779_tw,  284_tw}, kAuthorizing, kSentence),
        text   ("Label15",  {  567_tw,  1984_tw,  9779_tw,  284_tw}, kEthanol, kQuantity),
        text   ("Label16",  {  567_tw,  2976_tw,  1276_tw,  284_tw}, "Proprietário:", kCaption),
        text   ("Label17",  {  567_tw,  3402_tw,  1276_tw,  283_tw}, "Endereço:", kCaption),
        text   ("Label18",  {  567_tw,  3827_tw,  1276_tw,  283_tw}, "Marca:", kCaption),
        text   ("Label19",  {  567_tw,  4252_tw,  1276_tw,  283_tw}, "C.P.F.:", kCaption),
        text   ("Label20",  {  567_tw,  4819_tw,  1276_tw,  283_tw}, "Assinatura:", kCaption),
        blank  ("Label21",  { 1843_tw,  2976_tw,  8503_tw,  284_tw}),
        blank  ("Label22",  { 1843_tw,  3402_tw,  8503_tw,  283_tw}),
        blank  ("Label23",  { 1843_tw,  3827_tw,  4818_tw,  283_tw}),
        blank  ("Label24",  { 1843_tw,  4252_tw,  4818_tw,  283_tw}),
        blank  ("Label25",  { 1843_tw,  4819_tw,  5244_tw,  283_tw}),
        text   ("Label26",  { 6803_tw,  3827_tw,   709_tw,  283_tw}, "Placa:", kCaption),
        blank  ("Label27",  { 7512_tw,  3827_tw,  2834_tw,  283_tw}),
        text   ("Label28",  { 6803_tw,  4252_tw,   709_tw,  283_tw}, "RG:", kCaption),
        blank  ("Label29",  { 7512_tw,  4252_tw,  2834_tw,  283_tw}),
        // The cut mark, in the gap between the two copies.
        rule   ("Line1",    {0_tw, 7654_tw}, {614_tw, 7654_tw}),
        text   ("Label59",  {  425_tw,  6661_tw,  2835_tw,  284_tw}, kCredit, {}),
        text   ("Label135", {  992_tw,   850_tw,  8079_tw,  567_tw}, kFormTitle, kTitle),
        text   ("Label136", { 5102_tw,  1984_tw,  4678_tw,  284_tw}, kPetrol, kQuantity),
        text   ("Label148", { 3969_tw,  6094_tw,  2834_tw,  426_tw}, kDriver, kSmall),
        blank  ("Label149", { 3969_tw,  5811_tw,  2834_tw,  283_tw}),
        text   ("Label151", {  850_tw,  6094_tw,  2268_tw,  426_tw}, kEmployee, kSmall),
        blank  ("Label152", {  709_tw,  5811_tw,  2834_tw,  283_tw}),
        blank  ("Label88",  { 7228_tw,  5102_tw,  3118_tw, 1701_tw}, kOpenTopBorder),
        text   ("Label98",  { 7228_tw,  5102_tw,  3118_tw,  284_tw}, kAuthorized, kSmall, kAllBorders),
        text   ("Label87",  { 7228_tw,  6378_tw,  3118_tw,  425_tw}, kSignerTitle, kSmall),
        text   ("Label97",  { 7228_tw,  6094_tw,  3118_tw,  284_tw}, kSigner, kSmall, kTopBorder),
        text   ("Label86",  {  567_tw,  2409_tw,  4677_tw,  284_tw}, kAstral, kStation),
        text   ("Label131", { 5102_tw,  2409_tw,  4961_tw,  284_tw}, kSerrano, kStation),
        // The bottom copy.
        frame  ("Shape2",   {  283_tw,  8079_tw, 10347_tw, 7086_tw}, 3),
        number ("Field22",  { 8504_tw,  8929_tw,  1559_tw,  425_tw}),
        text   ("Label153", { 8079_tw,  8929_tw,   425_tw,  425_tw}, kNumberSign, kNumberStyle),
        text   ("Label154", { 1984_tw,  8220_tw,  6945_tw,  284_tw}, kMunicipality, kLetterhead),
        text   ("Label155", { 1984_tw,  8504_tw,  6945_tw,  283_tw}, kState, kAddress),
        text   ("Label156", { 1984_tw,  8787_tw,  6945_tw,  284_tw}, kPostCode, kAddress),
        emblem ("Image2",   {  567_tw,  8220_tw,   992_tw,  851_tw}),
        text   ("Label157", {  567_tw,  9638_tw,  9779_tw,  283_tw}, kAuthorizing, kSentence),
        text   ("Label158", {  567_tw, 10063_tw,  9779_tw,  283_tw}, kEthanol, kQuantity),
        text   ("Label159", {  567_tw, 11055_tw,  1276_tw,  284_tw}, "Proprietário:", kCaption),
        text   ("Label160", {  567_tw, 11480_tw,  1276_tw,  284_tw}, "Endereço:", kCaption),
        text   ("Label161", {  567_tw, 11906_tw,  1276_tw,  283_tw}, "Marca:", kCaption),
        text   ("Label162", {  567_tw, 12331_tw,  1276_tw,  283_tw}, "C.P.F.:", kCaption),
        text   ("Label163", {  567_tw, 12898_tw,  1276_tw,  283_tw}, "Assinatura:", kCaption),
        blank  ("Label164", { 1843_tw, 11055_tw,  8503_tw,  284_tw}),
        blank  ("Label165", { 1843_tw, 11480_tw,  8503_tw,  284_tw}),
        blank  ("Label166", { 1843_tw, 11906_tw,  4818_tw,  283_tw}),
        blank  ("Label167", { 1843_tw, 12331_tw,  4818_tw,  283_tw}),
        blank  ("Label168", { 1843_tw, 12898_tw,  5244_tw,  283_tw}),
        text   ("Label169", { 6803_tw, 11906_tw,   709_tw,  283_tw}, "Placa:", kCaption),
        blank  ("Label170", { 7512_tw, 11906_tw,  2834_tw,  283_tw}),
        text   ("Label171", { 6803_tw, 12331_tw,   709_tw,  283_tw}, "RG:", kCaption),
        blank  ("Label172", { 7512_tw, 12331_tw,  2834_tw,  283_tw}),
        text   ("Label173", {  425_tw, 14740_tw,  2835_tw,  284_tw}, kCredit, {}),
        text   ("Label174", {  992_tw,  8929_tw,  8079_tw,  567_tw}, kFormTitle, kTitle),
        text   ("Label175", { 5102_tw, 10063_tw,  3969_tw,  283_tw}, kPetrol, kQuantity),
        text   ("Label176", { 3969_tw, 14173_tw,  2834_tw,  425_tw}, kDriver, kSmall),
        blank  ("Label177", { 3969_tw, 13890_tw,  2834_tw,  283_tw}),
        text   ("Label178", {  850_tw, 14173_tw,  2268_tw,  425_tw}, kEmployee, kSmall),
        blank  ("Label179", {  709_tw, 13890_tw,  2834_tw,  283_tw}),
        blank  ("Label180", { 7228_tw, 13181_tw,  3118_tw, 1701_tw}, kOpenTopBorder),
        text   ("Label181", { 7228_tw, 13181_tw,  3118_tw,  284_tw}, kAuthorized, kSmall, kAllBorders),
        text   ("Label182", { 7228_tw, 14457_tw,  3118_tw,  425_tw}, kSignerTitle, kSmall),
        text   ("Label183", { 7228_tw, 14173_tw,  3118_tw,  284_tw}, kSigner, kSmall, kTopBorder),
        text   ("Label184", {  567_tw, 10488_tw,  4677_tw,  284_tw}, kAstral, kStation),
        text   ("Label185", { 5102_tw, 10488_tw,  4961_tw,  284_tw}, kSerrano, kStation),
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
        .sections =
            pagePerNumberSections(15180_tw, ghNum(), data1({1937_tw, 142_tw, 850_tw, 330_tw})),
        .preview = {.caption = QStringLiteral("Print"),
                    .windowState = WindowState::Maximised,
                    .icon = kAppIcon,
                    .clientWidth = 14925_tw,
                    .clientHeight = 12720_tw},
    };
    return layout;
}
