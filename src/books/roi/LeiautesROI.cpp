/*
 * Describes the ROI records as constant tables and hands out each one through its own accessor. A
 * row gives a field's name, its first position counted from 1, its size and its kind, numeric or
 * text. The macro at the end joins a table with its record type and the line width into one shared
 * layout object.
 */
#include "books/roi/LeiautesROI.h"

namespace {

constexpr auto NR = TFormatoCampoFixo::N;
constexpr auto XR = TFormatoCampoFixo::X;

// In each table a field starts where the one before it ends, and the last one ends at position
// 126. Here the company name starts at 31 and takes 35, so the municipality starts at 66. Changing
// a size means moving every later start and taking the difference from another field.
constexpr TCampoFixo kROI10[] = {
    {"tipo", 1, 2, NR},        {"cnpj", 3, 14, XR},          {"inscricao estadual", 17, 14, XR}, {"razao social", 31, 35, XR},
    {"municipio", 66, 30, XR}, {"uf", 96, 2, XR},            {"fax", 98, 10, NR},                {"data inicial", 108, 8, NR},
    {"data final", 116, 8, NR}, {"codigos", 124, 2, NR},     {"finalidade", 126, 1, NR},
};
constexpr TCampoFixo kROI11[] = {
    {"tipo", 1, 2, NR},     {"logradouro", 3, 34, XR}, {"numero", 37, 5, NR},   {"complemento", 42, 22, XR},
    {"bairro", 64, 15, XR}, {"cep", 79, 8, NR},        {"contato", 87, 28, XR}, {"telefone", 115, 12, NR},
};
constexpr TCampoFixo kROI50[] = {
    {"tipo", 1, 2, NR},        {"cnpj", 3, 14, XR},          {"inscricao estadual", 17, 14, XR}, {"data", 31, 8, NR},
    {"uf", 39, 2, XR},         {"modelo", 41, 2, NR},        {"serie", 43, 3, XR},               {"numero", 46, 6, NR},
    {"cfop", 52, 4, NR},       {"classe", 56, 1, XR},        {"valor total", 57, 13, NR},        {"base icms", 70, 13, NR},
    {"valor icms", 83, 13, NR}, {"isenta", 96, 13, NR},      {"outras", 109, 13, NR},            {"aliquota", 122, 4, NR},
    {"branco", 126, 1, XR},
};
// Same as record 50 up to the CFOP; then a 4-digit rate takes the place of the one-character
// class, so the amounts start at 60 and not at 57.
constexpr TCampoFixo kROI52[] = {
    {"tipo", 1, 2, NR},          {"cnpj", 3, 14, XR},          {"inscricao estadual", 17, 14, XR}, {"data", 31, 8, NR},
    {"uf", 39, 2, XR},           {"modelo", 41, 2, NR},        {"serie", 43, 3, XR},               {"numero", 46, 6, NR},
    {"cfop", 52, 4, NR},         {"aliquota", 56, 4, NR},      {"valor total", 60, 13, NR},        {"base icms", 73, 13, NR},
    {"valor icms", 86, 13, NR},  {"modelo devolvida", 99, 2, NR}, {"serie devolvida", 101, 3, XR}, {"numero devolvida", 104, 6, NR},
    {"cfop devolvida", 110, 4, NR}, {"aliquota devolvida", 114, 4, NR}, {"brancos", 118, 9, XR},
};
constexpr TCampoFixo kROI53[] = {
    {"tipo", 1, 2, NR},     {"cnpj", 3, 14, XR},     {"inscricao estadual", 17, 14, XR}, {"data", 31, 8, NR},
    {"uf", 39, 2, XR},      {"modelo", 41, 2, NR},   {"serie", 43, 3, XR},               {"numero", 46, 6, NR},
    {"cfop", 52, 4, NR},    {"classe", 56, 1, XR},   {"base icms st", 57, 13, NR},       {"icms retido", 70, 13, NR},
    {"zeros", 83, 13, NR},  {"brancos", 96, 31, XR},
};
// With no state registration or date, the model comes right after the CNPJ, at 17. The amounts are
// 12 wide here, against 13 in records 50, 52 and 53.
constexpr TCampoFixo kROI54[] = {
    {"tipo", 1, 2, NR},          {"cnpj", 3, 14, XR},          {"modelo", 17, 2, NR},       {"serie", 19, 3, XR},
    {"numero", 22, 6, NR},       {"cfop", 28, 4, NR},          {"cst", 32, 3, XR},          {"item", 35, 3, NR},
    {"item tare", 38, 2, XR},    {"produto", 40, 12, XR},      {"quantidade", 52, 11, NR},  {"valor do produto", 63, 12, NR},
    {"zeros", 75, 12, NR},       {"base icms", 87, 12, NR},    {"base icms st", 99, 12, NR}, {"valor ipi", 111, 12, NR},
    {"aliquota", 123, 4, NR},
};
constexpr TCampoFixo kROI75[] = {
    {"tipo", 1, 2, NR},          {"data inicial", 3, 8, NR},   {"data final", 11, 8, NR},    {"produto", 19, 12, XR},
    {"brancos", 31, 8, XR},      {"descricao", 39, 53, XR},    {"unidade", 92, 6, XR},       {"item tare", 98, 2, XR},
    {"cst", 100, 3, XR},         {"zeros", 103, 4, NR},        {"aliquota icms", 107, 4, NR}, {"reducao base icms", 111, 4, NR},
    {"base icms st", 115, 12, NR},
};
// Each type and total pair takes 10 positions, 2 and 8, so the seven pairs starting at 31 end at
// 100.
constexpr TCampoFixo kROI90[] = {
    {"tipo", 1, 2, NR},      {"cnpj", 3, 14, XR},      {"inscricao estadual", 17, 14, XR},
    {"tipo 10", 31, 2, NR},  {"total 10", 33, 8, NR},  {"tipo 11", 41, 2, NR},  {"total 11", 43, 8, NR},
    {"tipo 50", 51, 2, NR},  {"total 50", 53, 8, NR},  {"tipo 52", 61, 2, NR},  {"total 52", 63, 8, NR},
    {"tipo 53", 71, 2, NR},  {"total 53", 73, 8, NR},  {"tipo 54", 81, 2, NR},  {"total 54", 83, 8, NR},
    {"tipo 75", 91, 2, NR},  {"total 75", 93, 8, NR},  {"zeros", 101, 17, NR},  {"total geral", 118, 8, NR},
    {"numero de registros 90", 126, 1, NR},
};

} // namespace

// The argument becomes the layout's name and is also pasted into the function and table names, so
// a new record needs a table called kROI plus that same number. The static object is built on the
// first call and lives until the program ends, so the reference stays valid.
#define ZV_LEIAUTE_ROI(tipo)                                                      \
    const TLeiauteFixo &LeiauteROI##tipo()                                        \
    {                                                                             \
        static const TLeiauteFixo l{#tipo, TamanhoLinhaROI, kROI##tipo};          \
        return l;                                                                 \
    }
ZV_LEIAUTE_ROI(10)
ZV_LEIAUTE_ROI(11)
ZV_LEIAUTE_ROI(50)
ZV_LEIAUTE_ROI(52)
ZV_LEIAUTE_ROI(53)
ZV_LEIAUTE_ROI(54)
ZV_LEIAUTE_ROI(75)
ZV_LEIAUTE_ROI(90)
#undef ZV_LEIAUTE_ROI
