/*
 * Describes each Sintegra record as a table of fields, with name, first position, length and
 * format, and wraps every table in a layout object for the line encoder. Positions count from 1,
 * and each field starts where the one before it ends: in record 10 the CNPJ takes 3 to 16 and the
 * state registration starts at 17. All the tables run without a gap to position 126, with a
 * "brancos" field filling the tail where a record has less to say. Changing one length therefore
 * means moving every later position in that table.
 */
#include "books/sintegra/LeiautesSintegra.h"

namespace {

constexpr auto N = TFormatoCampoFixo::N;
constexpr auto X = TFormatoCampoFixo::X;

// Informant: identification of the establishment.
constexpr TCampoFixo kCampos10[] = {
    {"tipo", 1, 2, N},           {"cnpj", 3, 14, N},           {"inscricao estadual", 17, 14, X},
    {"razao social", 31, 35, X}, {"municipio", 66, 30, X},     {"uf", 96, 2, X},
    {"fax", 98, 10, N},          {"data inicial", 108, 8, N},  {"data final", 116, 8, N},
    {"convenio", 124, 1, X},     {"natureza", 125, 1, X},      {"finalidade", 126, 1, X},
};

// Informant: address and contact.
constexpr TCampoFixo kCampos11[] = {
    {"tipo", 1, 2, N},    {"logradouro", 3, 34, X}, {"numero", 37, 5, N},  {"complemento", 42, 22, X},
    {"bairro", 64, 15, X}, {"cep", 79, 8, N},       {"contato", 87, 28, X}, {"telefone", 115, 12, N},
};

// Invoice totals by CFOP and ICMS rate.
constexpr TCampoFixo kCampos50[] = {
    {"tipo", 1, 2, N},         {"cnpj", 3, 14, N},           {"inscricao estadual", 17, 14, X},
    {"data", 31, 8, N},        {"uf", 39, 2, X},             {"modelo", 41, 2, N},
    {"serie", 43, 3, X},       {"numero", 46, 6, N},         {"cfop", 52, 4, N},
    {"emitente", 56, 1, X},    {"valor total", 57, 13, N},   {"base icms", 70, 13, N},
    {"valor icms", 83, 13, N}, {"isenta ou nao tributada", 96, 13, N}, {"outras", 109, 13, N},
    {"aliquota", 122, 4, N},   {"situacao", 126, 1, X},
};

// ICMS tax substitution by CFOP.
constexpr TCampoFixo kCampos53[] = {
    {"tipo", 1, 2, N},          {"cnpj", 3, 14, N},          {"inscricao estadual", 17, 14, X},
    {"data", 31, 8, N},         {"uf", 39, 2, X},            {"modelo", 41, 2, N},
    {"serie", 43, 3, X},        {"numero", 46, 6, N},        {"cfop", 52, 4, N},
    {"emitente", 56, 1, X},     {"base icms st", 57, 13, N}, {"icms retido", 70, 13, N},
    {"despesas acessorias", 83, 13, N}, {"situacao", 96, 1, X}, {"codigo da antecipacao", 97, 1, X},
    {"brancos", 98, 29, X},
};

// Invoice items.
constexpr TCampoFixo kCampos54[] = {
    {"tipo", 1, 2, N},           {"cnpj", 3, 14, N},          {"modelo", 17, 2, N},
    {"serie", 19, 3, X},         {"numero", 22, 6, N},        {"cfop", 28, 4, N},
    {"cst", 32, 3, X},           {"item", 35, 3, N},          {"produto", 38, 14, X},
    {"quantidade", 52, 11, N},   {"valor do produto", 63, 12, N}, {"desconto", 75, 12, N},
    {"base icms", 87, 12, N},    {"base icms st", 99, 12, N}, {"valor ipi", 111, 12, N},
    {"aliquota", 123, 4, N},
};

// Totals of the file: the pairs of record type and count of the types the file holds, then
// "99" and the total, blank to position 125.
constexpr TCampoFixo kCampos90[] = {
    {"tipo", 1, 2, N},
    {"cnpj", 3, 14, N},
    {"inscricao estadual", 17, 14, X},
    {"totalizadores", 31, 95, X},
    {"numero de registros 90", 126, 1, N},
};

// Fiscal-printer records: the day's reduction (60M), its partial totals (60A), the day's
// items summed (60D) and each coupon's items (60I).
constexpr TCampoFixo kCampos60M[] = {
    {"tipo", 1, 2, N},          {"subtipo", 3, 1, X},          {"data", 4, 8, N},           {"numero de serie", 12, 20, X},
    {"numero de ordem", 32, 3, N}, {"modelo", 35, 2, X},       {"contador inicial", 37, 6, N}, {"contador final", 43, 6, N},
    {"contador z", 49, 6, N},   {"contador de reinicio", 55, 3, N}, {"venda bruta", 58, 16, N}, {"totalizador geral", 74, 16, N},
    {"brancos", 90, 37, X},
};
// Positions 1 to 31 (type, subtype, date, serial number) are the same in the four 60 tables; they
// part from position 32 on. Here only a tax situation and one amount follow, so 79 positions are
// blank.
constexpr TCampoFixo kCampos60A[] = {
    {"tipo", 1, 2, N},    {"subtipo", 3, 1, X},          {"data", 4, 8, N}, {"numero de serie", 12, 20, X},
    {"situacao tributaria", 32, 4, X}, {"valor acumulado", 36, 12, N}, {"brancos", 48, 79, X},
};
// The amounts are wider than in 60I because they sum a day: value and ICMS base have 16 positions
// here against 13 and 12 there. The two tables cannot stand in for each other although their
// fields look alike.
constexpr TCampoFixo kCampos60D[] = {
    {"tipo", 1, 2, N},           {"subtipo", 3, 1, X},        {"data", 4, 8, N},      {"numero de serie", 12, 20, X},
    {"produto", 32, 14, X},      {"quantidade", 46, 13, N},   {"valor", 59, 16, N},   {"base icms", 75, 16, N},
    {"situacao tributaria", 91, 4, X}, {"valor icms", 95, 13, N}, {"brancos", 108, 19, X},
};
// Model, document number and item number come before the product, which moves it from position 32
// in 60D to 43 here.
constexpr TCampoFixo kCampos60I[] = {
    {"tipo", 1, 2, N},          {"subtipo", 3, 1, X},        {"data", 4, 8, N},         {"numero de serie", 12, 20, X},
    {"modelo", 32, 2, X},       {"numero do documento", 34, 6, N}, {"item", 40, 3, N}, {"produto", 43, 14, X},
    {"quantidade", 57, 13, N},  {"valor", 70, 13, N},        {"base icms", 83, 12, N},  {"situacao tributaria", 95, 4, X},
    {"valor icms", 99, 12, N},  {"brancos", 111, 16, X},
};

// Freight bills.
constexpr TCampoFixo kCampos70[] = {
    {"tipo", 1, 2, N},           {"cnpj", 3, 14, N},           {"inscricao estadual", 17, 14, X}, {"data", 31, 8, N},
    {"uf", 39, 2, X},            {"modelo", 41, 2, N},         {"serie", 43, 1, X},              {"subserie", 44, 2, X},
    {"numero", 46, 6, N},        {"cfop", 52, 4, N},           {"valor total", 56, 13, N},       {"base icms", 69, 14, N},
    {"valor icms", 83, 14, N},   {"isenta ou nao tributada", 97, 14, N}, {"outras", 111, 14, N}, {"modalidade do frete", 125, 1, X},
    {"situacao", 126, 1, X},
};

// Stock inventory.
constexpr TCampoFixo kCampos74[] = {
    {"tipo", 1, 2, N},        {"data do inventario", 3, 8, N},  {"produto", 11, 14, X},       {"quantidade", 25, 13, N},
    {"valor do produto", 38, 13, N}, {"posse", 51, 1, X},       {"cnpj do possuidor", 52, 14, N}, {"inscricao do possuidor", 66, 14, X},
    {"uf do possuidor", 80, 2, X}, {"brancos", 82, 45, X},
};

// Products and services.
constexpr TCampoFixo kCampos75[] = {
    {"tipo", 1, 2, N},          {"data inicial", 3, 8, N},  {"data final", 11, 8, N},    {"produto", 19, 14, X},
    {"ncm", 33, 8, X},          {"descricao", 41, 53, X},   {"unidade", 94, 6, X},       {"aliquota ipi", 100, 5, N},
    {"aliquota icms", 105, 4, N}, {"reducao base icms", 109, 5, N}, {"base icms st", 114, 13, N},
};

} // namespace

// The layout is built on the first call and lives until the program ends, so callers may keep the
// reference. C++ guarantees that this first construction happens once even with several threads.
// The other functions below work the same way.
const TLeiauteFixo &LeiauteSintegra10()
{
    static const TLeiauteFixo l{"10", TamanhoLinhaSintegra, kCampos10};
    return l;
}
// The line has no CNPJ or state registration: the address starts right after the type. It can be
// tied to an establishment only through the record 10 written before it.
const TLeiauteFixo &LeiauteSintegra11()
{
    static const TLeiauteFixo l{"11", TamanhoLinhaSintegra, kCampos11};
    return l;
}
// There is room for one CFOP and one rate per line, so an invoice with items at 7% and at 18%
// needs two lines that repeat the header fields up to the number.
const TLeiauteFixo &LeiauteSintegra50()
{
    static const TLeiauteFixo l{"50", TamanhoLinhaSintegra, kCampos50};
    return l;
}
// Matches record 50 up to position 56 and differs from 57 on. The situation sits at 96 here, not
// at 126, so code that handles both records must not share that position.
const TLeiauteFixo &LeiauteSintegra53()
{
    static const TLeiauteFixo l{"53", TamanhoLinhaSintegra, kCampos53};
    return l;
}
// Leaves out state registration, date and state, which brings the model forward to 17 from the 41
// of record 50. Amounts have 12 positions instead of 13, so a value that fits a record 50 total
// may be too long here.
const TLeiauteFixo &LeiauteSintegra54()
{
    static const TLeiauteFixo l{"54", TamanhoLinhaSintegra, kCampos54};
    return l;
}
// The totals are one text field of 95 positions, so the writer of record 90 has to assemble the
// pairs itself. The closing count of 90 records has a single digit and so cannot go beyond 9.
const TLeiauteFixo &LeiauteSintegra90()
{
    static const TLeiauteFixo l{"90", TamanhoLinhaSintegra, kCampos90};
    return l;
}
// The name "60M" joins what the line keeps in two fields: the type 60 in positions 1 and 2 and the
// subtype letter in position 3. The same holds for 60A, 60D and 60I.
const TLeiauteFixo &LeiauteSintegra60M()
{
    static const TLeiauteFixo l{"60M", TamanhoLinhaSintegra, kCampos60M};
    return l;
}
const TLeiauteFixo &LeiauteSintegra60A()
{
    static const TLeiauteFixo l{"60A", TamanhoLinhaSintegra, kCampos60A};
    return l;
}
const TLeiauteFixo &LeiauteSintegra60D()
{
    static const TLeiauteFixo l{"60D", TamanhoLinhaSintegra, kCampos60D};
    return l;
}
const TLeiauteFixo &LeiauteSintegra60I()
{
    static const TLeiauteFixo l{"60I", TamanhoLinhaSintegra, kCampos60I};
    return l;
}
// Splits the three series positions of record 50 into a series of 1 and a subseries of 2, so the
// number still starts at 46. There is no issuer field after the CFOP, which puts the total at 56
// instead of 57. The total has 13 positions, while the four amounts after it have 14.
const TLeiauteFixo &LeiauteSintegra70()
{
    static const TLeiauteFixo l{"70", TamanhoLinhaSintegra, kCampos70};
    return l;
}
// The CNPJ at 52 is that of the holder of the goods, not an identification at the start of the
// line as in records 50 and 54. Lines are told apart by date and product.
const TLeiauteFixo &LeiauteSintegra74()
{
    static const TLeiauteFixo l{"74", TamanhoLinhaSintegra, kCampos74};
    return l;
}
// The product code has 14 positions, as in 54, 60D, 60I and 74, so a code that fits one of them
// fits here and can be matched whole. The two rates differ in width: 5 positions for IPI and 4 for
// ICMS.
const TLeiauteFixo &LeiauteSintegra75()
{
    static const TLeiauteFixo l{"75", TamanhoLinhaSintegra, kCampos75};
    return l;
}
