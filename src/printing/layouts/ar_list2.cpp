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
        frame  ("Shape1",   {  135_tw,     0_tw, 10350_tw, 6900_tw}, 3),
        number ("Field21",  { 8504_tw,  1134_tw,  1559_tw,  425_tw}),
        text   ("Label9",   { 8079_tw,  1134_tw,   425_tw,  425_tw}, kNumberSign, kNumberStyle),
        text   ("Label10",  { 1795_tw,    94_tw,  7512_tw,  331_tw}, kMunicipality, kLetterhead),
        text   ("Label11",  { 2031_tw,   472_tw,  6898_tw,  284_tw}, kWarehouse, kSectionName),
        emblem ("Image1",   {  425_tw,   189_tw,  1134_tw, 1087_tw}),
        text   ("Label14",  {  992_tw,  1134_tw,  6945_tw,  567_tw}, kFormTitle, kTitle),
        text   ("Label16",  {  567_tw,  1984_tw,  1276_tw,  284_tw}, "Nome:", kCaption),
        text   ("Label17",  {  567_tw,  2409_tw,  1276_tw,  284_tw}, "Placa:", kCaption),
        text   ("Label18",  {  567_tw,  2835_tw,  1276_tw,  283_tw}, "Produto:", kCaption),
        text   ("Label19",  {  567_tw,  3260_tw,  1276_tw,  283_tw}, "Secret.:", kCaption),
        blank  ("Label21",  { 1843_tw,  1984_tw,  8503_tw,  284_tw}),
        blank  ("Label22",  { 1843_tw,  2409_tw,  3685_tw,  284_tw}),
        blank  ("Label23",  { 1843_tw,  2835_tw,  3685_tw,  283_tw}),
        blank  ("Label24",  { 1843_tw,  3260_tw,  3685_tw,  283_tw}),
        text   ("Label26",  { 5811_tw,  2835_tw,   850_tw,  283_tw}, "Quantia:", kCaption),
        blank  ("Label27",  { 6661_tw,  2835_tw,  3685_tw,  283_tw}),
        text   ("Label28",  { 5811_tw,  3260_tw,   567_tw,  283_tw}, "KM:", kCaption),
        blank  ("Label29",  { 6661_tw,  3260_tw,  3685_tw,  283_tw}),
        text   ("Label30",  { 3685_tw,  6094_tw,  2835_tw,  426_tw}, kDriver, kSmall),
        blank  ("Label31",  { 3732_tw,  5811_tw,  2835_tw,  236_tw}),
        text   ("Label33",  {  520_tw,  4866_tw,  4630_tw,  331_tw}, kDateLine, kCaption),
        // The cut mark, in the gap between the two copies.
        rule   ("Line1",    {0_tw, 7654_tw}, {614_tw, 7654_tw}),
        text   ("Label59",  {  614_tw,  6094_tw,  2173_tw,  426_tw}, kEmployee, kSmall),
        blank  ("Label60",  {  425_tw,  5811_tw,  2788_tw,  236_tw}),
        text   ("Label82",  {  331_tw,  6472_tw,  2835_tw,  284_tw}, kCredit, {}),
        text   ("Label85",  {  567_tw,  3827_tw,  4394_tw,  567_tw}, kAstral, kStation),
        text   ("Label87",  { 7087_tw,  6283_tw,  3070_tw,  426_tw}, kSignerTitle, kSmall),
        blank  ("Label88",  { 7087_tw,  4961_tw,  3118_tw, 1700_tw}, kOpenTopBorder),
        text   ("Label97",  { 7087_tw,  6047_tw,  3070_tw,  236_tw}, kSigner, kSmall, kTopBorder),
        text   ("Label98",  { 7087_tw,  4961_tw,  3118_tw,  283_tw}, kAuthorized, kSmall, kAllBorders),
        text   ("Label99",  { 5811_tw,  2409_tw,  1276_tw,  284_tw}, "Frota:", kCaption),
        blank  ("Label100", { 6661_tw,  2409_tw,  3685_tw,  284_tw}),
        text   ("Label131", { 5805_tw,  3825_tw,  3975_tw,  705_tw}, kSerrano, kStation),
        // The bottom copy.
        frame  ("Shape2",   {  142_tw,  8079_tw, 10346_tw, 6945_tw}, 3),
        number ("Field22",  { 8504_tw,  9213_tw,  1559_tw,  425_tw}),
        text   ("Label132", { 8079_tw,  9213_tw,   425_tw,  425_tw}, kNumberSign, kNumberStyle),
        text   ("Label133", { 1843_tw,  8220_tw,  7511_tw,  284_tw}, kMunicipality, kLetterhead),
        text   ("Label134", { 1984_tw,  8504_tw,  6945_tw,  283_tw}, kWarehouse, kSectionName),
        emblem ("Image2",   {  425_tw,  8220_tw,  1134_tw, 1134_tw}),
        text   ("Label135", { 1134_tw,  9213_tw,  6803_tw,  567_tw}, kFormTitle, kTitle),
        text   ("Label136", {  567_tw, 10063_tw,  1276_tw,  283_tw}, "Nome:", kCaption),
        text   ("Label137", {  567_tw, 10488_tw,  1276_tw,  284_tw}, "Placa:", kCaption),
        text   ("Label138", {  567_tw, 10913_tw,  1276_tw,  284_tw}, "Produto:", kCaption),
        text   ("Label139", {  567_tw, 11339_tw,  1276_tw,  283_tw}, "Secret.:", kCaption),
        blank  ("Label140", { 1843_tw, 10063_tw,  8503_tw,  283_tw}),
        blank  ("Label141", { 1843_tw, 10488_tw,  3685_tw,  284_tw}),
        blank  ("Label142", { 1843_tw, 10913_tw,  3685_tw,  284_tw}),
        blank  ("Label143", { 1843_tw, 11339_tw,  3685_tw,  283_tw}),
        text   ("Label144", { 5811_tw, 10913_tw,   850_tw,  284_tw}, "Quantia:", kCaption),
        blank  ("Label145", { 6661_tw, 10913_tw,  3685_tw,  284_tw}),
        text   ("Label146", { 5811_tw, 11339_tw,   567_tw,  283_tw}, "KM:", kCaption),
        blank  ("Label147", { 6661_tw, 11339_tw,  3685_tw,  283_tw}),
        text   ("Label148", { 3685_tw, 14173_tw,  2835_tw,  425_tw}, kDriver, kSmall),
        blank  ("Label149", { 3685_tw, 13890_tw,  2835_tw,  283_tw}),
        text   ("Label150", {  567_tw, 12898_tw,  4535_tw,  425_tw}, kDateLine, kCaption),
        text   ("Label151", {  567_tw, 14173_tw,  2268_tw,  425_tw}, kEmployee, kSmall),
        blank  ("Label152", {  425_tw, 13890_tw,  2835_tw,  283_tw}),
        text   ("Label153", {  283_tw, 14598_tw,  2835_tw,  284_tw}, kCredit, {}),
        text   ("Label154", {  567_tw, 11906_tw,  4677_tw,  708_tw}, kAstral, kStation),
        text   ("Label160", { 5811_tw, 10488_tw,  1276_tw,  284_tw}, "Frota:", kCaption),
        blank  ("Label161", { 7087_tw, 10488_tw,  3259_tw,  284_tw}),
        text   ("Label162", { 5811_tw, 11906_tw,  3969_tw,  708_tw}, kSerranoBelow, kStation),
        text   ("Label163", { 7087_tw, 14315_tw,  3118_tw,  425_tw}, kSignerTitle, kSmall),
        blank  ("Label164", { 7087_tw, 13039_tw,  3118_tw, 1701_tw}, kOpenTopBorder),
        text   ("Label165", { 7087_tw, 14173_tw,  3118_tw,  284_tw}, kSigner, kSmall, kTopBorder),
        text   ("Label166", { 7087_tw, 13039_tw,  3118_tw,  284_tw}, kAuthorized, kSmall, kAllBorders),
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
        .sections =
            pagePerNumberSections(15030_tw, ghNum(), data1({1937_tw, 142_tw, 850_tw, 330_tw})),
        .preview = {.caption = QStringLiteral("Print"),
                    .windowState = WindowState::Maximised,
                    .icon = kAppIcon,
                    .clientWidth = 15120_tw,
                    .clientHeight = 10950_tw},
    };
    return layout;
}
