#include "ar_gas.h"

#include "layout_kit.h"

using namespace layout_kit;

namespace {

using enum FontWeight;
using enum Alignment;

// clang-format off
const StyleEntries kLetterhead   {.size = 12, .weight = Bold,    .alignment = Centre};
const StyleEntries kHeading      {.size = 10, .weight = Bold,    .alignment = Centre};
const StyleEntries kAddressee    {.size = 11, .weight = Bold,    .alignment = Left};
const StyleEntries kLine         {.size = 10, .weight = Bold,    .alignment = Left};
const StyleEntries kTableHeading {.size = 8,  .weight = Bold,    .alignment = Left};
const StyleEntries kSignature    {.size = 8,  .weight = Regular, .alignment = Centre};
const StyleEntries kSignerTitle  {.size = 7,  .weight = Regular, .alignment = Centre};

const QString kMunicipality = QStringLiteral("PREFEITURA DO MUNICIPIO DE QUIRANDELO");
const QString kWarehouse    = QStringLiteral("SETOR ALMOXARIFADO");
const QString kFormTitle    = QStringLiteral("SOLICITAÇÃO PARA ENTREGA DE GÁS / ÁGUA");
const QString kNumberSign   = QStringLiteral("Nº");
const QString kAddressedTo  = QStringLiteral("AO COMÉRCIO DE GÁS E ÁGUA");
const QString kDateAndTime  = QStringLiteral("DATA ______/______/20____    -    HORA: _______:_______");
const QString kPlace        = QStringLiteral("LOCAL ENTREGA: _________________________________________");
const QString kRequester    = QStringLiteral("SOLICITADO POR: _________________________________________");
const QString kQuantity     = QStringLiteral("Quant.");
const QString kProduct      = QStringLiteral("Produto a ser entregue");
const QString kWater        = QStringLiteral("GALÃO ÁGUA MINERAL 20 LITROS");
const QString kGas13        = QStringLiteral("BOTIJÃO DE GÁS P-13");
const QString kGas45        = QStringLiteral("BOTIJÃO DE GÁS P-45");
const QString kEmployee     = QStringLiteral("Funcionário Almoxarifado");
const QString kSigner       = QStringLiteral("Joaquim Tavares Lobo");
const QString kChiefTitle   = QStringLiteral("Chefe da Seção de Sup. Patr. e Almoxarifado");

// The maker's credit line, read upwards along the frame's left edge: its wording is still to
// be supplied, so for now it prints nothing, and the left copy's box borrows the width of the
// right copy's.
const QString kCredit;

std::vector<Control> detail() {
    return {
        data1  (            {  378_tw,     0_tw,   850_tw,  425_tw}),
        // The left copy.
        frame  ("Shape1",   {    0_tw,     0_tw,  6992_tw, 4961_tw}, 1),
        number ("Field21",  { 5528_tw,   898_tw,  1275_tw,  425_tw}),
        text   ("Label9",   { 5102_tw,   898_tw,   473_tw,  425_tw}, kNumberSign, kNumberStyle),
        text   ("Label10",  { 1181_tw,    94_tw,  5717_tw,  284_tw}, kMunicipality, kLetterhead),
        text   ("Label11",  { 1181_tw,   378_tw,  5717_tw,  236_tw}, kWarehouse, kHeading),
        emblem ("Image1",   {   94_tw,   142_tw,   945_tw,  850_tw}),
        text   ("Label12",  { 1181_tw,   661_tw,  5717_tw,  237_tw}, kFormTitle, kHeading),
        text   ("Label13",  {  236_tw,  1417_tw,  6520_tw,  331_tw}, kDateAndTime, kLine),
        text   ("Label14",  {  236_tw,  1795_tw,  6520_tw,  331_tw}, kPlace, kLine),
        text   ("Label15",  {  236_tw,  2173_tw,  6520_tw,  331_tw}, kRequester, kLine),
        text   ("Label16",  {  236_tw,  1039_tw,  4725_tw,  284_tw}, kAddressedTo, kAddressee),
        frame  ("Shape7",   {  236_tw,  2551_tw,  6520_tw, 1276_tw}, 1),
        rule   ("Line1",    {  236_tw,  2835_tw}, { 6756_tw,  2835_tw}),
        text   ("Label17",  {  331_tw,  2598_tw,  1134_tw,  237_tw}, kQuantity, kTableHeading),
        rule   ("Line2",    { 1039_tw,  2551_tw}, { 1039_tw,  3827_tw}),
        rule   ("Line3",    {  236_tw,  3165_tw}, { 6756_tw,  3165_tw}),
        rule   ("Line4",    {  236_tw,  3496_tw}, { 6756_tw,  3496_tw}),
        text   ("Label18",  { 1181_tw,  2882_tw,  3921_tw,  283_tw}, kWater, kLine),
        text   ("Label19",  { 1181_tw,  3213_tw,  3921_tw,  283_tw}, kGas13, kLine),
        text   ("Label20",  { 1181_tw,  3543_tw,  3921_tw,  237_tw}, kGas45, kLine),
        text   ("Label21",  { 1228_tw,  2598_tw,  2882_tw,  237_tw}, kProduct, kTableHeading),
        text   ("Label22",  {  425_tw,  4441_tw,  2882_tw,  425_tw}, kEmployee, kSignature, kTopBorder),
        text   ("Label23",  { 3874_tw,  4441_tw,  2882_tw,  236_tw}, kSigner, kSignature, kTopBorder),
        text   ("Label24",  { 3874_tw,  4677_tw,  2882_tw,  236_tw}, kChiefTitle, kSignerTitle),
        upward ("Label25",  {    0_tw,  3402_tw,   237_tw, 1559_tw}, kCredit),
        // The right copy.
        frame  ("Shape8",   { 8220_tw,     0_tw,  6993_tw, 4961_tw}, 1),
        frame  ("Shape9",   { 8457_tw,  2551_tw,  6519_tw, 1276_tw}, 1),
        rule   ("Line5",    { 8457_tw,  2835_tw}, {14976_tw,  2835_tw}),
        text   ("Label26",  { 8598_tw,  2598_tw,  1134_tw,  237_tw}, kQuantity, kTableHeading),
        rule   ("Line6",    { 9307_tw,  2551_tw}, { 9307_tw,  3827_tw}),
        rule   ("Line7",    { 8457_tw,  3165_tw}, {14976_tw,  3165_tw}),
        rule   ("Line8",    { 8457_tw,  3496_tw}, {14976_tw,  3496_tw}),
        text   ("Label27",  { 9496_tw,  2882_tw,  3921_tw,  283_tw}, kWater, kLine),
        text   ("Label28",  { 9496_tw,  3213_tw,  3921_tw,  283_tw}, kGas13, kLine),
        text   ("Label29",  { 9496_tw,  3543_tw,  3921_tw,  237_tw}, kGas45, kLine),
        text   ("Label30",  { 9496_tw,  2598_tw,  2882_tw,  237_tw}, kProduct, kTableHeading),
        text   ("Label31",  { 8646_tw,  4441_tw,  2882_tw,  425_tw}, kEmployee, kSignature, kTopBorder),
        text   ("Label32",  {12094_tw,  4441_tw,  2882_tw,  236_tw}, kSigner, kSignature, kTopBorder),
        text   ("Label33",  {12094_tw,  4677_tw,  2882_tw,  236_tw}, kChiefTitle, kSignerTitle),
        number ("Field22",  {13701_tw,   898_tw,  1275_tw,  425_tw}),
        text   ("Label34",  {13276_tw,   898_tw,   472_tw,  425_tw}, kNumberSign, kNumberStyle),
        text   ("Label35",  { 9354_tw,    94_tw,  5717_tw,  284_tw}, kMunicipality, kLetterhead),
        text   ("Label36",  { 9354_tw,   378_tw,  5717_tw,  236_tw}, kWarehouse, kHeading),
        emblem ("Image2",   { 8268_tw,   142_tw,   945_tw,  850_tw}),
        text   ("Label37",  { 9354_tw,   661_tw,  5717_tw,  237_tw}, kFormTitle, kHeading),
        text   ("Label38",  { 8409_tw,  1417_tw,  6520_tw,  331_tw}, kDateAndTime, kLine),
        text   ("Label39",  { 8409_tw,  1795_tw,  6520_tw,  331_tw}, kPlace, kLine),
        text   ("Label40",  { 8409_tw,  2173_tw,  6520_tw,  331_tw}, kRequester, kLine),
        text   ("Label41",  { 8409_tw,  1039_tw,  4725_tw,  284_tw}, kAddressedTo, kAddressee),
        upward ("Label42",  { 8220_tw,  3402_tw,   237_tw, 1559_tw}, kCredit),
    };
}
// clang-format on

}  // namespace

const LayoutDefinition& arGas() {
    static const LayoutDefinition layout{
        .name = QStringLiteral("arGas"),
        .page = {.paper = Paper::A4,
                 .orientation = Orientation::Landscape,
                 .margins = {.left = 1000_tw, .right = 500_tw, .top = 500_tw, .bottom = 200_tw},
                 .PrintWidth = 15210_tw,
                 .printJobName = QStringLiteral("ActiveReports Document")},
        .sections = {Section{.name = QStringLiteral("Detail"),
                             .kind = SectionKind::Detail,
                             .height = 5565_tw,
                             .canGrow = false,
                             .keepTogether = true,
                             .controls = detail()}},
        .preview = {.caption = QStringLiteral("ActiveReport1"),
                    .windowState = WindowState::Normal,
                    .icon = {},
                    .clientWidth = 15120_tw,
                    .clientHeight = 10950_tw},
    };
    return layout;
}
