/*
 * Loads one fiscal operation in two shapes: a heap object with QString texts, or a fixed-size
 * record with char arrays. The read itself is left to CarregarOperacaoFiscal; the object form
 * copies that result field by field, and the record form is built from the object form. Nothing is
 * kept between calls.
 */
#include "registers/products/fiscal/TipoOpnf.h"

#include "framework/business/OperacaoFiscal.h"

#include <algorithm>

namespace {

// N counts the terminator, so at most N - 1 characters are kept: "ABC" into an array of 3 leaves
// "AB" and a zero. TextoRegistro relies on that zero to find the end.
template <std::size_t N>
void copiarTexto(std::array<char, N> &destino, const QString &texto)
{
    destino.fill('\0');
    // Latin-1 uses one byte per character, so the cut cannot split a character.
    const QByteArray b = texto.toLatin1();
    std::copy_n(b.constData(), std::min<std::size_t>(std::size_t(b.size()), N - 1), destino.begin());
}

} // namespace

std::unique_ptr<TipoOpnf> TipoOpnf::Carregar(int codigo)
{
    RegistroOperacaoFiscal r;
    CarregarOperacaoFiscal(codigo, r);
    auto t = std::make_unique<TipoOpnf>();
    t->opnfsta = r.status;
    t->opnftopnfcod = r.tipoOperacao;
    t->opnfesp = r.especie;
    t->opnftrat = r.tratamento;
    t->opnfnat = r.natureza;
    t->opnftipoemissaonf = r.tipoEmissaoNF;
    t->opnfcpr = r.geraContas;
    t->opnfgt = r.usaGrupoTributacao;
    t->opnfcfop = r.usaCFOP;
    t->opnfcped = r.flagPedido;
    t->opnfcv = r.flagVenda;
    t->opnfpiscofins = r.pisCofins;
    // Comes from the argument, not from the row read, so it holds the requested code whatever was
    // found.
    t->opnfcod = codigo;
    t->opnf_conta_id = r.conta;
    t->opnf_cc_id = r.centroCusto;
    t->opnfgtcode = r.grupoTributacaoEstadual;
    t->opnfgtcodi = r.grupoTributacaoInterestadual;
    t->opnfcfopcode = r.cfopEstadual;
    t->opnfcfopcodi = r.cfopInterestadual;
    t->opnfcfopcodincontricms = r.cfopNaoContribuinteICMS;
    return t;
}

void CarregarRegistroOpnf(int codigo, RegistroOpnf &registro)
{
    const std::unique_ptr<TipoOpnf> t = TipoOpnf::Carregar(codigo);
    registro = RegistroOpnf{};
    copiarTexto(registro.status, t->opnfsta);
    copiarTexto(registro.tipo, t->opnftopnfcod);
    copiarTexto(registro.especie, t->opnfesp);
    copiarTexto(registro.rateio, t->opnftrat);
    copiarTexto(registro.natureza, t->opnfnat);
    copiarTexto(registro.tipoEmissao, t->opnftipoemissaonf);
    registro.opnfcpr = t->opnfcpr;
    registro.opnfgt = t->opnfgt;
    registro.opnfcfop = t->opnfcfop;
    registro.opnfcped = t->opnfcped;
    registro.opnfcv = t->opnfcv;
    registro.opnfpiscofins = t->opnfpiscofins;
    registro.opnfcod = t->opnfcod;
    registro.opnf_conta_id = t->opnf_conta_id;
    registro.opnf_cc_id = t->opnf_cc_id;
    registro.opnfgtcode = t->opnfgtcode;
    registro.opnfgtcodi = t->opnfgtcodi;
    registro.opnfcfopcode = t->opnfcfopcode;
    registro.opnfcfopcodi = t->opnfcfopcodi;
    registro.opnfcfopcodincontricms = t->opnfcfopcodincontricms;
}
