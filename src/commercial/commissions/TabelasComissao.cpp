/*
 * Loads and saves the commission lines of one staff category: by product category and company in
 * comissao, by charge type and company in crtc. The reading functions return plain lists that are
 * edited in memory, and the saving functions take such lists back inside a transaction, first
 * taking an advisory lock keyed by the category. Codes of 0 in memory stand for NULL in the
 * optional plan and group columns, so reading and writing convert in opposite directions.
 * GravarComissoes also brings crce into line with comissao before it commits, so the two tables
 * change together or not at all.
 */
#include "commercial/commissions/TabelasComissao.h"

#include "framework/core/Excecao.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"

namespace {
// Turns an empty code into a typed NULL, so the column stores no reference instead of a 0 that
// matches nothing. LerComissoes undoes this with coalesce: plan 0 is written as NULL and read back
// as 0, while plan 7 stays 7 both ways.
QVariant CodigoOpcional(int codigo) { return codigo > 0 ? QVariant(codigo) : QVariant(QMetaType(QMetaType::Int)); }

// Builds the three-line refusal text: the reason, the limit after its label, then the figure
// typed. Both numbers use the same format so that the user can compare them.
QString Faixa(const QString &cabecalho, const QString &rotulo, const Decimal &limite, const Decimal &informado)
{
    return cabecalho + QLatin1Char('\n') + rotulo + FormatarNumero(QStringLiteral("#,##0.00"), limite) + QLatin1Char('\n')
           + QStringLiteral("Perc. Informado :") + FormatarNumero(QStringLiteral("#,##0.00"), informado);
}

// A unique-index refusal of a concurrent save, in the user's words.
[[noreturn]] void RelancarGravacao(const std::exception &e)
{
    // The unique index is recognised by its name inside the error text, so renaming that index in
    // the database means changing the text searched for here.
    const QString texto = QString::fromUtf8(e.what());
    if (texto.contains(QLatin1String("comissao_ativa_unica"))) throw Excecao(kMensagemComissaoDuplicada);
    // A bare throw passes on the exception being handled with its original type. It needs an
    // active exception, so this function may only be called from inside a catch block.
    throw;
}
} // namespace

// Both comparisons are strict, so the limits themselves are accepted. With a minimum of 2 and a
// maximum of 5, 7 is refused by the first test and 1 by the second, while 2 and 5 return an empty
// text. A maximum of 0 is a real limit, not "no limit": any positive percentage is then refused.
QString RecusaFaixaComissao(const Decimal &perccom, const Decimal &percmin, const Decimal &percmax)
{
    if (perccom > percmax)
        return Faixa(QStringLiteral("Perc. comissão informado é maior que o Perc. Máximo."), QStringLiteral("Perc. Máximo    :"), percmax, perccom);
    if (perccom < percmin)
        return Faixa(QStringLiteral("Perc. comissão informado é menor que o Perc. Mínimo."), QStringLiteral("Perc. Mínimo    :"), percmin, perccom);
    return {};
}

void DescreverLinhaComissao(LinhaComissao &l)
{
    // Four independent subselects in one statement give one row with four columns, even when some
    // code matches nothing; a missing description is then NULL and does not affect the others.
    const QVariantList d = SelecionarValor(QStringLiteral("select (select cedes from ce where cecod = :0), (select plpgdes from plpg where plpgcod = :1), "
                                                          "(select cg_descricao from cliente_grupo where cg_codigo = :2), "
                                                          "(select pardes from par where parcod = :3)"),
                                           {l.ce, l.plano, l.grupo, l.empresa})
                               .toList();
    // The positions follow the order of the subselects above, so a column added or moved there
    // must be moved here too. QVariantList::value returns an invalid variant past the end, so a
    // short list does not fail.
    l.cedes = ValorTexto(d.value(0));
    l.plpgdes = ValorTexto(d.value(1));
    l.gcdes = ValorTexto(d.value(2));
    l.empdes = ValorTexto(d.value(3));
}

QList<LinhaComissao> LerComissoes(int categoria)
{
    QList<LinhaComissao> linhas;
    // Descriptions come from subselects and not joins, so a line whose plan, group or company has
    // no matching row is still listed. Optional codes and the group's sigla are coalesced to the 0
    // and empty text that LinhaComissao uses for "none". Lines with a status other than 'A' are
    // left out.
    auto q = AbrirConsulta(QStringLiteral("select c.comisscod, c.comisscecod, c.comissempparcod, coalesce(c.comissplpgcod, 0) as plano, "
                                          "coalesce(c.comissgrupoclicod, 0) as grupo, coalesce(c.comissgrupoclisigla, '') as sigla, "
                                          "c.comissperccom, c.comisspercdesc, c.comisspercinter, c.comisspercded, c.comisspercmin, c.comisspercmax, "
                                          "(select cedes from ce where cecod = c.comisscecod) as cedes, "
                                          "(select plpgdes from plpg where plpgcod = c.comissplpgcod) as plpgdes, "
                                          "(select cg_descricao from cliente_grupo where cg_codigo = c.comissgrupoclicod) as gcdes, "
                                          "(select pardes from par where parcod = c.comissempparcod) as empdes "
                                          "from comissao c where c.comisscatcomcod = :0 and c.comisssta = 'A' "
                                          "order by c.comisscecod, c.comissempparcod, c.comisscod"),
                           categoria);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        LinhaComissao l;
        l.codigo = q->inteiro(QStringLiteral("comisscod"));
        l.ce = q->inteiro(QStringLiteral("comisscecod"));
        l.empresa = q->inteiro(QStringLiteral("comissempparcod"));
        l.plano = q->inteiro(QStringLiteral("plano"));
        l.grupo = q->inteiro(QStringLiteral("grupo"));
        // Trimming makes a sigla of blanks empty, and GravarComissoes then stores it as NULL.
        l.sigla = q->texto(QStringLiteral("sigla")).trimmed();
        l.perccom = q->decimal(QStringLiteral("comissperccom"));
        l.percdesc = q->decimal(QStringLiteral("comisspercdesc"));
        l.percinter = q->decimal(QStringLiteral("comisspercinter"));
        l.percded = q->decimal(QStringLiteral("comisspercded"));
        l.percmin = q->decimal(QStringLiteral("comisspercmin"));
        l.percmax = q->decimal(QStringLiteral("comisspercmax"));
        l.cedes = q->texto(QStringLiteral("cedes"));
        l.plpgdes = q->texto(QStringLiteral("plpgdes"));
        l.gcdes = q->texto(QStringLiteral("gcdes"));
        l.empdes = q->texto(QStringLiteral("empdes"));
        linhas << l;
    }
    return linhas;
}

// The order of the steps matters: lock, delete, update or insert, align crce, commit. Each step
// relies on the rows left by the one before, and an exception at any point leaves before
// confirmar().
void GravarComissoes(int categoria, const QList<LinhaComissao> &linhas, const QList<int> &excluidas, int usuario)
{
    TTransacaoAtomica transacao;
    try {
        // saves of one category one at a time; another category's save does not wait
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(hashtext('comissao'), :0)"), categoria);
        // The leading 0 keeps the array from being empty and matches no saved line, since saved
        // codes are above 0. With 12 and 15 deleted the text is {0,12,15}; with nothing deleted it
        // is {0}.
        QStringList codigos{QStringLiteral("0")};
        for (int c : excluidas) codigos << QString::number(c);
        // Deleting comes before writing so that a line removed and typed again for the same
        // product category and company in one save does not collide with its former row in the
        // unique index. The category condition keeps a code of another category from being
        // deleted.
        ExecutarComando(QStringLiteral("delete from comissao where comisscatcomcod = :0 and comisscod = any(cast(:1 as integer[]))"),
                        {categoria, u'{' + codigos.join(u',') + u'}'});
        for (const LinhaComissao &l : linhas) {
            // The order matches parameters :0 to :12 of both statements below, so a change here
            // has to be made in both. Percentages travel as text and are cast to numeric by the
            // database, which avoids any rounding through floating point.
            const QVariantList valores{usuario,
                                       categoria,
                                       l.ce,
                                       l.empresa,
                                       CodigoOpcional(l.plano),
                                       CodigoOpcional(l.grupo),
                                       l.sigla.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(l.sigla),
                                       l.perccom.paraTexto(),
                                       l.percdesc.paraTexto(),
                                       l.percinter.paraTexto(),
                                       l.percded.paraTexto(),
                                       l.percmin.paraTexto(),
                                       l.percmax.paraTexto()};
            // A positive code marks a line that already has a row. The update appends that code to
            // a copy of the list as :13, the key; the insert uses the thirteen values alone and
            // leaves the numbering to the table.
            if (l.codigo > 0)
                ExecutarComando(QStringLiteral("update comissao set comisscadusuparcod = :0, comisscadhorario = localtimestamp, comisssta = 'A', "
                                               "comisstipo = 'RCA', comisscatcomcod = :1, comisscecod = :2, comissempparcod = :3, comissplpgcod = :4, "
                                               "comissgrupoclicod = :5, comissgrupoclisigla = :6, comissperccom = cast(:7 as numeric), "
                                               "comisspercdesc = cast(:8 as numeric), comisspercinter = cast(:9 as numeric), "
                                               "comisspercded = cast(:10 as numeric), comisspercmin = cast(:11 as numeric), "
                                               "comisspercmax = cast(:12 as numeric) where comisscod = :13"),
                                QVariantList(valores) << l.codigo);
            else
                ExecutarComando(QStringLiteral("insert into comissao (comisscadusuparcod, comisscadhorario, comisssta, comisstipo, comisscatcomcod, "
                                               "comisscecod, comissempparcod, comissplpgcod, comissgrupoclicod, comissgrupoclisigla, comissperccom, "
                                               "comisspercdesc, comisspercinter, comisspercded, comisspercmin, comisspercmax) values (:0, localtimestamp, "
                                               "'A', 'RCA', :1, :2, :3, :4, :5, :6, cast(:7 as numeric), cast(:8 as numeric), cast(:9 as numeric), "
                                               "cast(:10 as numeric), cast(:11 as numeric), cast(:12 as numeric))"),
                                valores);
        }
        // the order windows read crce: the category's rows follow the lines just written
        ExecutarComando(QStringLiteral("delete from crce where crcecrcod = :0 and not exists (select 1 from comissao where comisssta = 'A' "
                                       "and comisscatcomcod = crcecrcod and comisscecod = crcececod and comissempparcod = crceempparcod)"),
                        categoria);
        // The rows come from comissao itself and not from linhas, so lines saved by other users
        // also reach crce. PostgreSQL refuses to update one row twice within a single "on conflict
        // do update", so this step depends on there being one active line per product category and
        // company. The delete above has already removed pairs that no longer have an active line.
        // The maximum percentage is not carried over.
        ExecutarComando(QStringLiteral("insert into crce (crcecrcod, crcececod, crceempparcod, crceperccom, crcepercdesc, crcepercded, crcepercinter, "
                                       "crcepercmin) select comisscatcomcod, comisscecod, comissempparcod, comissperccom, comisspercdesc, comisspercded, "
                                       "comisspercinter, comisspercmin from comissao where comisscatcomcod = :0 and comisssta = 'A' "
                                       "on conflict (crcecrcod, crcececod, crceempparcod) do update set crceperccom = excluded.crceperccom, "
                                       "crcepercdesc = excluded.crcepercdesc, crcepercded = excluded.crcepercded, "
                                       "crcepercinter = excluded.crcepercinter, crcepercmin = excluded.crcepercmin"),
                        categoria);
    } catch (const std::exception &e) {
        // This call never returns: it throws either the user's message or the original error, so
        // the commit below is not reached after a failure.
        RelancarGravacao(e);
    }
    // Committing also releases the advisory lock, which belongs to the transaction; a waiting save
    // of the same category goes on from here.
    transacao.confirmar();
}

QList<LinhaCRTC> LerComissoesTipoCobranca(int categoria, int empresa)
{
    QList<LinhaCRTC> linhas;
    // As in LerComissoes, the description is a subselect, so a line whose charge type has no row
    // in tc is still returned.
    auto q = AbrirConsulta(QStringLiteral("select t.crtctccod, t.crtcperccom, t.crtcpercdesc, t.crtcpercded, "
                                          "(select tcdes from tc where tccod = t.crtctccod) as tcdes from crtc t "
                                          "where t.crtccrcod = :0 and t.crtcempparcod = :1 order by t.crtccrcod, t.crtctccod"),
                           {categoria, empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        LinhaCRTC l;
        l.tc = q->inteiro(QStringLiteral("crtctccod"));
        l.perccom = q->decimal(QStringLiteral("crtcperccom"));
        l.percdesc = q->decimal(QStringLiteral("crtcpercdesc"));
        l.percded = q->decimal(QStringLiteral("crtcpercded"));
        l.tcdes = q->texto(QStringLiteral("tcdes"));
        linhas << l;
    }
    return linhas;
}

// The caller passes the complete list for the company. Unlike GravarComissoes, which is told what
// to delete, this function deletes every charge type that is not in linhas, so an empty list
// clears the company's lines in this category.
void GravarComissoesTipoCobranca(int categoria, int empresa, const QList<LinhaCRTC> &linhas)
{
    TTransacaoAtomica transacao;
    // The key holds the category but not the company, so saves for two companies of the same
    // category also wait for each other. The lock lasts until the transaction ends.
    ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(hashtext('crtc'), :0)"), categoria);
    // These are the charge types to keep. Lines for types 3 and 8 give {0,3,8}, and the delete
    // removes the company's other rows; without lines the list is {0}.
    QStringList mantidos{QStringLiteral("0")};
    for (const LinhaCRTC &l : linhas) mantidos << QString::number(l.tc);
    ExecutarComando(QStringLiteral("delete from crtc where crtccrcod = :0 and crtcempparcod = :1 and not (crtctccod = any(cast(:2 as integer[])))"),
                    {categoria, empresa, u'{' + mantidos.join(u',') + u'}'});
    // Each line is its own statement: an existing row takes the new percentages and a missing one
    // is inserted. If the same charge type came twice in linhas, the later line would overwrite
    // the earlier.
    for (const LinhaCRTC &l : linhas)
        ExecutarComando(QStringLiteral("insert into crtc (crtccrcod, crtctccod, crtcempparcod, crtcperccom, crtcpercdesc, crtcpercded) "
                                       "values (:0, :1, :2, cast(:3 as numeric), cast(:4 as numeric), cast(:5 as numeric)) "
                                       "on conflict (crtccrcod, crtctccod, crtcempparcod) do update set crtcperccom = excluded.crtcperccom, "
                                       "crtcpercdesc = excluded.crtcpercdesc, crtcpercded = excluded.crtcpercded"),
                        {categoria, l.tc, empresa, l.perccom.paraTexto(), l.percdesc.paraTexto(), l.percded.paraTexto()});
    transacao.confirmar();
}
