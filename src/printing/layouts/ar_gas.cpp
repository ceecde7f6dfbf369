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
        data1  (            {  378,     0,   850,  425}),
        // The left copy.
        frame  ("Shape1",   {    0,     0,  6992, 4961}, 1),
        number ("Field21",  { 5528,   898,  1275,  425}),
        text   ("Label9",   { 5102,   898,   473,  425}, kNumberSign, kNumberStyle),
        text   ("Label10",  { 1181,    94,  5717,  284}, kMunicipality, kLetterhead),
        text   ("Label11",  { 1181,   378,  5717,  236}, kWarehouse, kHeading),
        emblem ("Image1",   {   94,   142,   945,  850}),
        text   ("Label12",  { 1181,   661,  5717,  237}, kFormTitle, kHeading),
        text   ("Label13",  {  236,  1417,  6520,  331}, kDateAndTime, kLine),
        text   ("Label14",  {  236,  1795,  6520,  331}, kPlace, kLine),
        text   ("Label15",  {  236,  2173,  6520,  331}, kRequester, kLine),
        text   ("Label16",  {  236,  1039,  4725,  284}, kAddressedTo, kAddressee),
        frame  ("Shape7",   {  236,  2551,  6520, 1276}, 1),
        rule   ("Line1",    {  236,  2835}, { 6756,  2835}),
        text   ("Label17",  {  331,  2598,  1134,  237}, kQuantity, kTableHeading),
        rule   ("Line2",    { 1039,  2551}, { 1039,  3827}),
        rule   ("Line3",    {  236,  3165}, { 6756,  3165}),
        rule   ("Line4",    {  236,  3496}, { 6756,  3496}),
        text   ("Label18",  { 1181,  2882,  3921,  283}, kWater, kLine),
        text   ("Label19",  { 1181,  3213,  3921,  283}, kGas13, kLine),
        text   ("Label20",  { 1181,  3543,  3921,  237}, kGas45, kLine),
        text   ("Label21",  { 1228,  2598,  2882,  237}, kProduct, kTableHeading),
        text   ("Label22",  {  425,  4441,  2882,  425}, kEmployee, kSignature, kTopBorder),
        text   ("Label23",  { 3874,  4441,  2882,  236}, kSigner, kSignature, kTopBorder),
        text   ("Label24",  { 3874,  4677,  2882,  236}, kChiefTitle, kSignerTitle),
        upward ("Label25",  {    0,  3402,   237, 1559}, kCredit),
        // The right copy.
        frame  ("Shape8",   { 8220,     0,  6993, 4961}, 1),
        frame  ("Shape9",   { 8457,  2551,  6519, 1276}, 1),
        rule   ("Line5",    { 8457,  2835}, {14976,  2835}),
        text   ("Label26",  { 8598,  2598,  1134,  237}, kQuantity, kTableHeading),
        rule   ("Line6",    { 9307,  2551}, { 9307,  3827}),
        rule   ("Line7",    { 8457,  3165}, {14976,  3165}),
        rule   ("Line8",    { 8457,  3496}, {14976,  3496}),
        text   ("Label27",  { 9496,  2882,  3921,  283}, kWater, kLine),
        text   ("Label28",  { 9496,  3213,  3921,  283}, kGas13, kLine),
        text   ("Label29",  { 9496,  3543,  3921,  237}, kGas45, kLine),
        text   ("Label30",  { 9496,  2598,  2882,  237}, kProduct, kTableHeading),
        text   ("Label31",  { 8646,  4441,  2882,  425}, kEmployee, kSignature, kTopBorder),
        text   ("Label32",  {12094,  4441,  2882,  236}, kSigner, kSignature, kTopBorder),
        text   ("Label33",  {12094,  4677,  2882,  236}, kChiefTitle, kSignerTitle),
        number ("Field22",  {13701,   898,  1275,  425}),
        text   ("Label34",  {13276,   898,   472,  425}, kNumberSign, kNumberStyle),
        text   ("Label35",  { 9354,    94,  5717,  284}, kMunicipality, kLetterhead),
        text   ("Label36",  { 9354,   378,  5717,  236}, kWarehouse, kHeading),
        emblem ("Image2",   { 8268,   142,   945,  850}),
        text   ("Label37",  { 9354,   661,  5717,  237}, kFormTitle, kHeading),
        text   ("Label38",  { 8409,  1417,  6520,  331}, kDateAndTime, kLine),
        text   ("Label39",  { 8409,  1795,  6520,  331}, kPlace, kLine),
        text   ("Label40",  { 8409,  2173,  6520,  331}, kRequester, kLine),
        text   ("Label41",  { 8409,  1039,  4725,  284}, kAddressedTo, kAddressee),
        upward ("Label42",  { 8220,  3402,   237, 1559}, kCredit),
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
