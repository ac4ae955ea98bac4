#pragma once
// One fiscal operation loaded for the code that works with it (orders, invoice cancellation):
// status, type, species, apportionment, nature and issue kind, the flags (true exactly when
// the column is "S") and the account, cost centre, tax group and CFOP codes. Both forms are
// thin names over CarregarOperacaoFiscal: one parametrised SELECT of the operation's row; an
// unknown code gives empty texts, zeros and false flags.
#include <QString>
#include <array>
#include <memory>

class TipoOpnf {
public:
    // A new object owned by the caller.
    static std::unique_ptr<TipoOpnf> Carregar(int codigo);

    QString opnfsta, opnftopnfcod, opnfesp, opnftrat, opnfnat, opnftipoemissaonf;
    bool opnfcpr = false, opnfgt = false, opnfcfop = false, opnfcped = false, opnfcv = false, opnfpiscofins = false;
    int opnfcod = 0, opnf_conta_id = 0, opnf_cc_id = 0, opnfgtcode = 0, opnfgtcodi = 0, opnfcfopcode = 0, opnfcfopcodi = 0,
        opnfcfopcodincontricms = 0;
};

// The same operation as a fixed-size record: texts cut to their widths.
struct RegistroOpnf {
    std::array<char, 3> status{};        // 2
    std::array<char, 3> tipo{};          // 2
    std::array<char, 3> especie{};       // 2
    std::array<char, 3> rateio{};        // 2
    std::array<char, 3> natureza{};      // 2
    std::array<char, 2> tipoEmissao{};   // 1
    bool opnfcpr = false, opnfgt = false, opnfcfop = false, opnfcped = false, opnfcv = false, opnfpiscofins = false;
    int opnfcod = 0, opnf_conta_id = 0, opnf_cc_id = 0, opnfgtcode = 0, opnfgtcodi = 0, opnfcfopcode = 0, opnfcfopcodi = 0,
        opnfcfopcodincontricms = 0;
};

void CarregarRegistroOpnf(int codigo, RegistroOpnf &registro);

// A text of the record as a QString.
template <std::size_t N>
QString TextoRegistro(const std::array<char, N> &campo)
{
    return QString::fromLatin1(campo.data());
}
