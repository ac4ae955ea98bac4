/*
 * Turns the typed line of a customer's special plan into a record and moves the customer's rows
 * between memory and the table clipp. A typed line goes through ValidarPlanoEspecial first and
 * LerPlanoEspecial next, because the reader turns empty numbers into 0 and leaves missing fields
 * to the validator. Saving replaces the customer's whole set of rows, so a caller hands over the
 * full list, not just the changed plans. The two lookup texts at the end limit which plans can be
 * picked for a customer.
 */
#include "pricing/promotions/PlanosEspeciaisCliente.h"

#include "framework/calendar/PrazosParcelas.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"

namespace {

// Empty or blank text counts as 0; text such as "12a" or a number beyond the int range raises the
// error, which quotes the text untrimmed, as it was typed.
int inteiroPlano(const QString &t)
{
    if (t.trimmed().isEmpty()) return 0;
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    if (!ok) throw Excecao(QStringLiteral("'") + t + QStringLiteral("' is not a valid integer value"));
    return v;
}

Decimal decimalPlano(const QString &t)
{
    if (t.trimmed().isEmpty()) return Decimal(0);
    Decimal d;
    if (!Decimal::tentarLer(QStringView(t.trimmed()), d)) throw Excecao(QStringLiteral("'") + t + QStringLiteral("' is not a valid floating point value"));
    return d;
}

} // namespace

// The first failing check wins, so the user gets one message at a time. The numbers are not parsed
// here; a bad one surfaces later, in LerPlanoEspecial.
TRecusaPlano ValidarPlanoEspecial(const TPlanoDigitado &d)
{
    if (d.plano.trimmed().isEmpty()) return {QStringLiteral("Informe o plano de pagamento."), 1};
    if (d.coluna.trimmed().isEmpty()) return {QStringLiteral("Informe o código da coluna do livro de preço."), 2};
    QString c = d.condicao.trimmed();
    // Separators alone are no condition: ";;" becomes empty here and is refused, while "30;60"
    // leaves "3060" and passes.
    c.remove(QLatin1Char(';'));
    if (c.trimmed().isEmpty()) return {QStringLiteral("Informe as condições."), 4};
    return {};
}

TPlanoEspecial LerPlanoEspecial(const TPlanoDigitado &d)
{
    TPlanoEspecial p;
    p.plano = inteiroPlano(d.plano);
    p.coluna = inteiroPlano(d.coluna);
    p.tipo = 1;
    p.condicao = OrdenarPrazos(d.condicao);
    // The condition has to be set before this line, since an empty average term is worked out from
    // it: "30;60;90" gives 180 / 3 = 60. A typed "0" is not empty and stays 0.
    p.prazoMedio = d.prazoMedio.trimmed().isEmpty() ? MediaPrazosCondicao(p.condicao) : inteiroPlano(d.prazoMedio);
    p.percFin = decimalPlano(d.percFin);
    p.desconto = decimalPlano(d.desconto);
    p.prorrogacao = inteiroPlano(d.prorrogacao);
    return p;
}

// The left joins keep a row whose plan or column has no match, with empty descriptions and 0 days;
// a null column code is read as 0.
QList<TPlanoEspecial> LerPlanosEspeciais(int cliente)
{
    QList<TPlanoEspecial> r;
    auto q = AbrirConsulta(QStringLiteral("select c.clippppcod, coalesce(c.clippclpcod, 0) as clp, c.clipptipo, c.clippparc, c.clipp_pp_pz_medio, "
                                          "c.clipppercfin, c.clippdesc, c.clippprorrog, coalesce(pp.ppdes, '') as ppdes, coalesce(clp.clpdes, '') as clpdes, "
                                          "coalesce(clp.clpqtdedias, 0) as dias from clipp c left join pp on pp.ppcod = c.clippppcod "
                                          "left join clp on clp.clpcod = c.clippclpcod where c.clippcliparcod = :0 order by c.clippppcod"),
                           cliente);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TPlanoEspecial p;
        p.plano = q->inteiro(QStringLiteral("clippppcod"));
        p.coluna = q->inteiro(QStringLiteral("clp"));
        p.tipo = q->inteiro(QStringLiteral("clipptipo"));
        p.condicao = q->texto(QStringLiteral("clippparc"));
        p.prazoMedio = q->inteiro(QStringLiteral("clipp_pp_pz_medio"));
        p.percFin = q->decimal(QStringLiteral("clipppercfin"));
        p.desconto = q->decimal(QStringLiteral("clippdesc"));
        p.prorrogacao = q->inteiro(QStringLiteral("clippprorrog"));
        p.planoDes = q->texto(QStringLiteral("ppdes"));
        p.colunaDes = q->texto(QStringLiteral("clpdes"));
        p.dias = q->inteiro(QStringLiteral("dias"));
        r << p;
    }
    return r;
}

void GravarPlanosEspeciais(int cliente, const QList<TPlanoEspecial> &planos)
{
    TTransacaoAtomica t;
    // The old rows go first, inside the same transaction as the inserts. An empty list therefore
    // just removes the customer's plans.
    ExecutarComando(QStringLiteral("delete from clipp where clippcliparcod = :0"), cliente);
    for (const TPlanoEspecial &p : planos)
        ExecutarComando(QStringLiteral("insert into clipp (clippcliparcod, clippppcod, clippclpcod, clipptipo, clippparc, clipp_pp_pz_medio, "
                                       "clipppercfin, clippdesc, clippprorrog) values (:0, :1, :2, :3, :4, :5, cast(:6 as numeric), cast(:7 as numeric), :8)"),
                        {cliente, p.plano, p.coluna, p.tipo, p.condicao, p.prazoMedio, QVariant::fromValue(p.percFin), QVariant::fromValue(p.desconto),
                         p.prorrogacao});
    // Reached after the last insert; an exception on the way leaves the transaction unconfirmed.
    t.confirmar();
}

void ExcluirPlanosEspeciais(int cliente)
{
    TTransacaoAtomica t;
    ExecutarComando(QStringLiteral("delete from clipp where clippcliparcod = :0"), cliente);
    t.confirmar();
}

// The inner joins run from customer to locality to book to the book's columns, so a plan outside
// them gives no row, even when its code exists.
QString SqlDescricaoPlanoCliente()
{
    return QStringLiteral("select ppdes from pp, cli, loc, lpclp where ppcod = :0 and cliparcod = :1 and cliloccod = loccod "
                          "and loclpcod = lpclplpcod and lpclpclpcod = ppclpcod");
}

// Uses the same joins as SqlDescricaoPlanoCliente, so a plan picked from the list is also found by
// its code. The wildcards of the like pattern come from the caller.
QString SqlListaPlanoCliente()
{
    return QStringLiteral("select ppcod, ppdes from pp, cli, loc, lpclp where ppdes like :0 and (cliparcod = :1) and (cliloccod = loccod) "
                          "and (loclpcod = lpclplpcod) and (lpclpclpcod = ppclpcod) order by ppdes");
}
