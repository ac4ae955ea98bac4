/*
 * Reads invoices with their items for records 50, 53 and 54 and hands them over one invoice at a
 * time. A statement is built for one record type and one direction, and its rows are read through
 * a cursor. Consecutive rows with the same nfcod are gathered into one invoice, which relies on
 * the statement's order. The participant's state is worked out when an invoice starts, and the
 * filter on the kind of operation uses it when the invoice ends.
 */
#include "fiscal/books/sintegra/NotasSintegra.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/CursorConsulta.h"

namespace {

// Columns of the query, in this order.
enum ColunaNotaSintegra {
    // Each name is a position in the select list below, from 0 for cnNfcod to 31 for cnUvecod. A
    // column added or moved there must be added or moved here too, or later values land in the
    // wrong fields.
    cnNfcod, cnSerie, cnNumero, cnParceiro, cnSta, cnData, cnVlicmsst, cnModelo, cnTipo, cnOrigem, cnDocumento, cnUf, cnUfEnt,
    cnInscricao, cnCfop, cnCst, cnProduto, cnQtde, cnVl, cnVlipi, cnBcicms, cnVlicms, cnAliq, cnBcicmsst, cnVlicmsstItem, cnVlisento,
    cnVloutros, cnVldesc, cnVldesprat, cnVlfrete, cnVlseguro, cnUvecod
};

// %1 is the date column and %2 a literal true or false. The partner's own registration (parierg)
// is used if there is no cli row, or if %2 is true and the type isn't AC; otherwise cli_ie_ent is
// used. The delivery state falls back to the partner's state. An invoice without items gives no
// row, because nfi is an inner join.
const char *const kSelectNotasSintegra =
    "select nf.nfcod, coalesce(nf.nfserie, ''), coalesce(nf.nfnum, 0), nf.nfparcod, coalesce(nf.nfsta, ''), %1::timestamp, "
    "coalesce(nf.nfvlicmsst, 0), coalesce(nf.nfmodelo, ''), coalesce(opnf.opnftopnfcod, ''), coalesce(opnf.opnforigem, ''), "
    "coalesce(par.parcnpjcpf, ''), coalesce(mun.munufsigla, ''), coalesce(muent.munufsigla, mun.munufsigla, ''), "
    "case when (coalesce(opnf.opnftopnfcod, '') <> 'AC' and %2) or cli.cliparcod is null then coalesce(par.parierg, '') "
    "else coalesce(cli.cli_ie_ent, '') end, "
    "coalesce(nfi.nficfopcod, 0), coalesce(nfi.nficstcod, ''), coalesce(nfi.nfiprocod, 0), coalesce(nfi.nfiqtde, 0), "
    "coalesce(nfi.nfivl, 0), coalesce(nfi.nfivlipi, 0), coalesce(nfi.nfibcicms, 0), coalesce(nfi.nfivlicms, 0), "
    "coalesce(nfi.nfialiqicms, 0), coalesce(nfi.nfibcicmsst, 0), coalesce(nfi.nfivlicmsst, 0), coalesce(nfi.nfivlisento, 0), "
    "coalesce(nfi.nfivloutros, 0), coalesce(nfi.nfivldesc, 0), coalesce(nfi.nfivldesprat, 0), coalesce(nfi.nfivlfrete, 0), "
    "coalesce(nfi.nfivlseguro, 0), coalesce(nfi.nfiuvecod, 0) "
    "from opnf join nf on opnf.opnfcod = nf.nfopnfcod "
    "join nfi on nfi.nfinfcod = nf.nfcod "
    "join par on par.parcod = nf.nfparcod "
    "left join mun on mun.muncod = par.parmuncod "
    "left join cli on cli.cliparcod = par.parcod "
    "left join mun muent on muent.muncod = cli.climuncodent ";

} // namespace

// Clears valores and fills it in the order of the placeholders: kind, direction, start, end,
// company. A new condition with a value must keep both orders in step.
QString SqlNotasSintegra(const TContextoSintegra &ctx, TRegistroNotaSintegra registro, bool entradas, QVariantList &valores)
{
    // the date column is one of a fixed list (checked by the generation), never typed text
    const QString coluna = entradas ? QStringLiteral("nf.nfcadhorario") : QStringLiteral("nf.") + ctx.colunaDataSaida;
    QString sql = QString::fromLatin1(kSelectNotasSintegra)
                      .arg(coluna, ctx.faturarEnderecoCadastro ? QStringLiteral("true") : QStringLiteral("false"));
    valores.clear();
    sql += QStringLiteral("where opnf.opnfesp = :0 and coalesce(opnf.opnftopnfcod, '') not in ('AJ', 'CF') ");
    valores << ctx.p.especie;
    // Record 54 leaves out status EX. The other records keep those invoices, and
    // DefinirUFParticipante marks them with S.
    if (registro == TRegistroNotaSintegra::R54) sql += QStringLiteral("and nf.nfsta not in ('EX', 'XX') ");
    else sql += QStringLiteral("and nf.nfsta <> 'XX' ");
    sql += QStringLiteral("and opnf.opnfnat = :1 and %1 between :2 and :3 and nf.nfempparcod = :4 ").arg(coluna);
    valores << (entradas ? QStringLiteral("E") : QStringLiteral("S")) << ctx.p.inicio << ctx.p.fim << ctx.p.empresa;
    if (registro == TRegistroNotaSintegra::R53) sql += QStringLiteral("and nf.nfvlicmsst > 0 and nfi.nfivlicmsst > 0 ");
    // Pasted in as it stands, so it must be empty or a complete condition beginning with "and" and
    // ending in a blank.
    sql += ctx.condicaoCancelamento;
    const QString quatro = QStringLiteral("nf.nfnum, nf.nfserie, nf.nfparcod, nf.nfempparcod");
    QString ordem;
    // The sort keys ahead of nf.nfcod are columns of the invoice or its partner, equal in all its
    // rows. A key taken from nfi there would split an invoice into several.
    if (registro == TRegistroNotaSintegra::R54) ordem = QStringLiteral("par.parcnpjcpf, nf.nfserie, nf.nfnum, nf.nfparcod, nf.nfempparcod");
    else if (entradas) ordem = QStringLiteral("nf.nfcadhorario, ") + quatro;
    else if (registro == TRegistroNotaSintegra::R50) ordem = coluna + QStringLiteral(", ") + quatro;
    else ordem = QStringLiteral("nf.nfdtemi, ") + coluna + QStringLiteral(", ") + quatro;
    // an invoice's rows stay together and its items follow their key, so two runs give one file
    sql += QStringLiteral("order by ") + ordem + QStringLiteral(", nf.nfcod, nfi.nficod");
    return sql;
}

// The first matching case decides: origin E gives EX whatever the addresses, and type AC takes the
// delivery state even when faturarEnderecoCadastro is on. EX is a state here, but an invoice
// status in nota.sta.
void DefinirUFParticipante(const TContextoSintegra &ctx, TNotaSintegra &nota)
{
    if (nota.origem == QLatin1String("E")) nota.ufParticipante = QStringLiteral("EX");
    else if (nota.tipoOperacao == QLatin1String("AC")) nota.ufParticipante = nota.ufEntrega;
    else if (ctx.faturarEnderecoCadastro) nota.ufParticipante = nota.uf;
    else nota.ufParticipante = nota.ufEntrega;
    nota.situacao = nota.sta == QLatin1String("EX") ? u'S' : u'N';
    // Outputs and entries of type DC get P; other entries get T.
    nota.emitente = (!nota.entrada || nota.tipoOperacao == QLatin1String("DC")) ? u'P' : u'T';
}

// Needs ufParticipante, so DefinirUFParticipante must have run. For a company in SP, a participant
// in SP is refused by both interstate kinds, while one marked EX counts as interstate.
bool NotaAtendeNatureza(const TContextoSintegra &ctx, const TNotaSintegra &nota)
{
    switch (ctx.p.natureza) {
    case TNaturezaSintegra::InterestaduaisComST: return nota.ufParticipante != ctx.ufEmpresa && nota.vlicmsst > Decimal(0);
    case TNaturezaSintegra::Interestaduais: return nota.ufParticipante != ctx.ufEmpresa;
    case TNaturezaSintegra::Totalidade: return true;
    }
    return true;
}

// true stands for entries and false for outputs. A direction that is neither Saidas nor Entradas
// gives both, with entries first.
std::vector<bool> DirecoesSintegra(const TParametrosSintegra &p)
{
    std::vector<bool> r;
    if (p.direcao != TDirecaoSintegra::Saidas) r.push_back(true);
    if (p.direcao != TDirecaoSintegra::Entradas) r.push_back(false);
    return r;
}

// escrever gets references to buffers that are reused for the next invoice, so it must copy
// whatever it wants to keep after returning.
void PercorrerNotasSintegra(TContextoSintegra &ctx, TRegistroNotaSintegra registro, bool entradas,
                            const std::function<void(const TNotaSintegra &, const std::vector<TItemNotaSintegra> &)> &escrever)
{
    QVariantList valores;
    const QString sql = SqlNotasSintegra(ctx, registro, entradas, valores);
    TCursorConsulta cursor(sql, valores, 2000, ctx.banco);
    cursor.abrir();
    TNotaSintegra nota;
    std::vector<TItemNotaSintegra> itens;
    // nfcod 0 means that no invoice has been started, so the call made at the first row writes
    // nothing. The items are cleared even when the invoice is refused; otherwise they would be
    // added to the next one.
    const auto terminar = [&] {
        if (nota.nfcod != 0 && NotaAtendeNatureza(ctx, nota)) escrever(nota, itens);
        itens.clear();
    };
    while (cursor.proximo()) {
        const int nfcod = ValorInteiro(cursor.valor(cnNfcod));
        // With rows of invoices 7, 7 and 9, the third row closes invoice 7 with two items, and the
        // call after the loop closes 9.
        if (nfcod != nota.nfcod) {
            terminar();
            nota = TNotaSintegra{};
            nota.nfcod = nfcod;
            nota.serie = ValorTexto(cursor.valor(cnSerie));
            nota.numero = cursor.valor(cnNumero).toLongLong();
            nota.parceiro = ValorInteiro(cursor.valor(cnParceiro));
            // Trimmed because it is later compared with exact texts: "EX" followed by blanks
            // wouldn't match.
            nota.sta = ValorTexto(cursor.valor(cnSta)).trimmed();
            nota.data = cursor.valor(cnData).toDateTime();
            nota.vlicmsst = ValorDecimal(cursor.valor(cnVlicmsst));
            nota.modelo = ValorTexto(cursor.valor(cnModelo));
            nota.tipoOperacao = ValorTexto(cursor.valor(cnTipo)).trimmed();
            nota.origem = ValorTexto(cursor.valor(cnOrigem)).trimmed();
            nota.documento = ValorTexto(cursor.valor(cnDocumento));
            nota.uf = ValorTexto(cursor.valor(cnUf)).trimmed();
            nota.ufEntrega = ValorTexto(cursor.valor(cnUfEnt)).trimmed();
            nota.inscricao = ValorTexto(cursor.valor(cnInscricao));
            nota.entrada = entradas;
            // Has to come after the status, type, origin, both states and the direction are set,
            // since it reads them all.
            DefinirUFParticipante(ctx, nota);
        }
        TItemNotaSintegra i;
        i.cfop = ValorInteiro(cursor.valor(cnCfop));
        i.cst = ValorTexto(cursor.valor(cnCst));
        i.produto = ValorInteiro(cursor.valor(cnProduto));
        i.qtde = ValorDecimal(cursor.valor(cnQtde));
        i.vl = ValorDecimal(cursor.valor(cnVl));
        i.vlipi = ValorDecimal(cursor.valor(cnVlipi));
        i.bcicms = ValorDecimal(cursor.valor(cnBcicms));
        i.vlicms = ValorDecimal(cursor.valor(cnVlicms));
        i.aliquota = ValorDecimal(cursor.valor(cnAliq));
        i.bcicmsst = ValorDecimal(cursor.valor(cnBcicmsst));
        i.vlicmsst = ValorDecimal(cursor.valor(cnVlicmsstItem));
        i.vlisento = ValorDecimal(cursor.valor(cnVlisento));
        i.vloutros = ValorDecimal(cursor.valor(cnVloutros));
        i.vldesc = ValorDecimal(cursor.valor(cnVldesc));
        i.vldesprat = ValorDecimal(cursor.valor(cnVldesprat));
        i.vlfrete = ValorDecimal(cursor.valor(cnVlfrete));
        i.vlseguro = ValorDecimal(cursor.valor(cnVlseguro));
        i.uvecod = ValorInteiro(cursor.valor(cnUvecod));
        itens.push_back(std::move(i));
    }
    // The last invoice has no following row to close it and would be lost without this call. With
    // no rows at all, nfcod is still 0 and nothing is written.
    terminar();
    cursor.fechar();
}
