/*
 * Loads the flags of a fiscal operation with one select and turns them into a
 * RegistroOperacaoFiscal. Both public loaders go through ler: one fills the caller's record with
 * the full column list, the other replaces the program-wide record with the shorter one. Columns
 * are read by position, so the select lists and the indexes in ler must change together.
 */
#include "framework/business/OperacaoFiscal.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/text/ConversaoValores.h"

namespace {
// These columns take positions 0 to 17. A new one added in the middle shifts the later indexes in
// ler, and one added at the end also moves the four extra columns that start at 18.
const char *const kColunasComuns =
    "opnfsta,opnftopnfcod,opnfcpr,opnf_conta_id,opnfgt,opnfgtcode,opnfgtcodi,opnfcfop,opnfcfopcode,opnfcfopcodi,"
    "opnfcfopcodincontricms,opnfesp,opnfcv,opnftrat,opnfcped,opnfpiscofins,opnf_cc_id,opnftipoemissaonf";

RegistroOperacaoFiscal ler(int codigo, bool completo)
{
    // the two statements are built once: the loader runs for every order and invoice
    static const QString sqlComum = QStringLiteral("select ") + QLatin1String(kColunasComuns) + QStringLiteral(" from opnf where opnfcod = :0");
    static const QString sqlCompleto = QStringLiteral("select ") + QLatin1String(kColunasComuns) +
                                       QStringLiteral(",opnfnat,opnfestpend,opnf_nao_mov_est,opnfbloqest from opnf where opnfcod = :0");
    // Without a row the list is empty, and value(i) then gives an invalid QVariant instead of
    // failing as an index would, so the fields end up empty, 0 or false.
    const QVariantList v = SelecionarValor(completo ? sqlCompleto : sqlComum, codigo).toList();
    // Only "S" after trimming counts as true; "N", null and a lower-case "s" are all false.
    auto sn = [](const QVariant &x) { return ValorTexto(x).trimmed() == QLatin1String("S"); };

    RegistroOperacaoFiscal r;
    r.codigo = codigo;
    r.status = ValorTexto(v.value(0)).trimmed();
    r.tipoOperacao = ValorTexto(v.value(1)).trimmed();
    r.geraContas = sn(v.value(2));
    r.conta = ValorInteiro(v.value(3));
    r.usaGrupoTributacao = sn(v.value(4));
    r.grupoTributacaoEstadual = ValorInteiro(v.value(5));
    r.grupoTributacaoInterestadual = ValorInteiro(v.value(6));
    r.usaCFOP = sn(v.value(7));
    r.cfopEstadual = ValorInteiro(v.value(8));
    r.cfopInterestadual = ValorInteiro(v.value(9));
    r.cfopNaoContribuinteICMS = ValorInteiro(v.value(10));
    r.especie = ValorTexto(v.value(11)).trimmed();
    r.flagVenda = sn(v.value(12));
    r.tratamento = ValorTexto(v.value(13)).trimmed();
    r.flagPedido = sn(v.value(14));
    r.pisCofins = sn(v.value(15));
    r.centroCusto = ValorInteiro(v.value(16));
    r.tipoEmissaoNF = ValorTexto(v.value(17)).trimmed();
    // Derived from the trimmed text just stored, so it has to come after that assignment.
    r.tipoEmissao = CodigoParaTipoEmissaoNF(r.tipoEmissaoNF);
    // The short select ends at position 17, so these fields keep their empty defaults when
    // completo is false.
    if (completo) {
        r.natureza = ValorTexto(v.value(18)).trimmed();
        r.estoquePendente = ValorTexto(v.value(19)).trimmed();
        r.naoMovimentaEstoque = ValorTexto(v.value(20)).trimmed();
        r.bloqueioEstoque = ValorTexto(v.value(21)).trimmed();
    }
    return r;
}
} // namespace

void CarregarOperacaoFiscal(int codigo, RegistroOperacaoFiscal &registro) { registro = ler(codigo, true); }

// The whole record is replaced, so no flag of the previous operation survives.
void CarregarOperacaoFiscalGlobal(int codigo) { OperacaoFiscalAtual = ler(codigo, false); }
