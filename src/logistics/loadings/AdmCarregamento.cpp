/*
 * Lists issued invoices by filter, totals the marked ones and writes carrier, driver, vehicle and
 * loading to a chosen set. The list and the totals work from what the caller passes and change
 * nothing. The apply takes invoice codes, settles the target loading first and then updates the
 * invoices and their orders, so both point to the same loading.
 */
#include "logistics/loadings/AdmCarregamento.h"

#include "logistics/loadings/CodigosLogistica.h"

#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/db/ControleTransacao.h"
#include "logistics/loadings/DMCarregamento.h"

// Builds one statement piece by piece. Values go through ParametroSQL together with args, while
// column names and sort words come from fixed texts in this function. A code filter of zero or
// less adds no condition.
QList<TNotaAdmCarreg> ListarNotasAdmCarreg(const TFiltroAdmCarreg &f)
{
    QVariantList args;
    // one row per invoice; an invoice in a loading needs its customer's delivery municipality
    QString sql = QStringLiteral(
        "select nfcod, nfnum, nfserie, coalesce(nfcarcod, 0) as nfcarcod, nfparcod, coalesce(p.pardes, '') as pardes,"
        " coalesce(p.parfan, '') as parfan, cast(coalesce(cliruaent, '') || ' ' || coalesce(clibaient, '') as varchar(254)) as end,"
        " nfdtemi, opnfcod, coalesce(opnftopnfcod, '') as opnftopnfcod, nfvl, nfpesobruto, coalesce(nfvol, 0) as nfvol,"
        " coalesce(nfpvcod, 0) as nfpvcod, coalesce(mundes, '') as mundes, coalesce(munufsigla, '') as munufsigla, nfempparcod"
        " from nf join opnf on opnfcod = nfopnfcod and nfsta <> 'EX' join par p on p.parcod = nfparcod"
        " left join cli on cliparcod = nfparcod left join mun on muncod = climuncodent"
        " where (coalesce(nfcarcod, 0) = 0 or muncod is not null)");
    // The parenthesis opened here closes after the subquery. Without it the "or" would let
    // invoices of the user's other companies past the remaining filters.
    sql += QStringLiteral(" and (nfempparcod = ") + ParametroSQL(args, f.empresa);
    sql += QStringLiteral(" or nfempparcod in (select usuempempparcod from usuemp where usuempfunparcod = ") + ParametroSQL(args, f.usuario) + QStringLiteral("))");
    // Both ends must be valid or the period is dropped altogether. The range includes both days,
    // and the cast of nfcadhorario to a date keeps an invoice entered at 17:30 on the last day.
    if (!f.qualquerData && f.de.isValid() && f.ate.isValid()) {
        const QString coluna = f.tipoData == TFiltroAdmCarreg::Data::Emissao ? QStringLiteral("nfdtemi")
                               : f.tipoData == TFiltroAdmCarreg::Data::Saida ? QStringLiteral("nfdtsai")
                                                                              : QStringLiteral("cast(nfcadhorario as date)");
        sql += QStringLiteral(" and ") + coluna + QStringLiteral(" between ") + ParametroSQL(args, f.de);
        sql += QStringLiteral(" and ") + ParametroSQL(args, f.ate);
    }
    // A subquery instead of a join, so this filter cannot multiply the invoice rows.
    if (!f.qualquerDataCarregamento && f.dataCarregamento.isValid())
        sql += QStringLiteral(" and exists (select 1 from car where carcod = nfcarcod and cast(carcadhorario as date) = ") + ParametroSQL(args, f.dataCarregamento) +
               QStringLiteral(")");
    const struct {
        int valor;
        const char *coluna;
    } codigos[] = {{f.nota, "nfnum"},       {f.pedido, "nfpvcod"},   {f.carregamento, "nfcarcod"},     {f.rca, "nfrcaparcod"}, {f.cliente, "nfparcod"},
                   {f.operacao, "nfopnfcod"}, {f.veiculo, "nfveicod"}, {f.transportadora, "nftranspcod"}, {f.motorista, "nfmotparcod"}};
    // The loading code is skipped when invoices without a loading are asked for: nfcarcod = 57
    // together with the zero test below would always give an empty list.
    for (const auto &c : codigos)
        if (c.valor > 0 && !(f.semCarregamento && QLatin1String(c.coluna) == QLatin1String("nfcarcod")))
            sql += QStringLiteral(" and %1 = ").arg(QLatin1String(c.coluna)) + ParametroSQL(args, c.valor);
    if (f.semCarregamento) sql += QStringLiteral(" and coalesce(nfcarcod, 0) = 0");
    // Todas still restricts the list to the natures E and S.
    switch (f.natureza) {
    case TFiltroAdmCarreg::Natureza::Entrada: sql += QStringLiteral(" and opnfnat in ('E')"); break;
    case TFiltroAdmCarreg::Natureza::Saida: sql += QStringLiteral(" and opnfnat in ('S')"); break;
    case TFiltroAdmCarreg::Natureza::Todas: sql += QStringLiteral(" and opnfnat in ('E','S')"); break;
    }
    const char *ordem = "nfcarcod";
    switch (f.ordem) {
    case TFiltroAdmCarreg::Ordem::Parceiro: ordem = "nfparcod"; break;
    case TFiltroAdmCarreg::Ordem::Numero: ordem = "nfnum"; break;
    case TFiltroAdmCarreg::Ordem::Serie: ordem = "nfserie"; break;
    case TFiltroAdmCarreg::Ordem::Carregamento: break;
    }
    const QString sentido = f.decrescente ? QStringLiteral(" desc") : QString();
    // Number and then code break ties, which keeps the order repeatable. The direction applies to
    // the first two keys only: descending by series gives nfserie desc, nfnum desc, nfcod.
    sql += QStringLiteral(" order by ") + QLatin1String(ordem) + sentido + QStringLiteral(", nfnum") + sentido + QStringLiteral(", nfcod");
    const auto q = AbrirConsulta(sql, args);
    QList<TNotaAdmCarreg> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TNotaAdmCarreg n;
        n.nfcod = q->inteiro(QStringLiteral("nfcod"));
        n.nfnum = q->inteiro(QStringLiteral("nfnum"));
        n.nfserie = q->texto(QStringLiteral("nfserie"));
        n.nfcarcod = q->inteiro(QStringLiteral("nfcarcod"));
        n.nfparcod = q->inteiro(QStringLiteral("nfparcod"));
        n.pardes = q->texto(QStringLiteral("pardes"));
        n.parfan = q->texto(QStringLiteral("parfan"));
        // The SQL puts a blank between street and district even when both are empty; trimming
        // turns that lone blank into an empty text.
        n.end = q->texto(QStringLiteral("end")).trimmed();
        n.nfdtemi = q->data(QStringLiteral("nfdtemi"));
        n.opnfcod = q->inteiro(QStringLiteral("opnfcod"));
        n.opnftopnfcod = q->texto(QStringLiteral("opnftopnfcod")).trimmed();
        n.nfvl = q->decimal(QStringLiteral("nfvl"));
        n.nfpesobruto = q->decimal(QStringLiteral("nfpesobruto"));
        n.nfvol = q->decimal(QStringLiteral("nfvol"));
        n.nfpvcod = q->inteiro(QStringLiteral("nfpvcod"));
        n.mundes = q->texto(QStringLiteral("mundes"));
        n.munufsigla = q->texto(QStringLiteral("munufsigla")).trimmed();
        n.nfempparcod = q->inteiro(QStringLiteral("nfempparcod"));
        r << n;
    }
    return r;
}

// Marks are matched to invoices by position, so both lists must keep the same order. The shorter
// one ends the loop: with three invoices and two marks, the third is not counted.
TTotaisAdmCarreg TotalizarNotasAdmCarreg(const QList<TNotaAdmCarreg> &notas, const QList<bool> &marcadas)
{
    TTotaisAdmCarreg t;
    for (int i = 0; i < notas.size() && i < marcadas.size(); ++i) {
        if (!marcadas.at(i)) continue;
        ++t.quantidade;
        t.valor = t.valor + notas.at(i).nfvl;
        t.peso = t.peso + notas.at(i).nfpesobruto;
        t.volume = t.volume + notas.at(i).nfvol;
    }
    return t;
}

// Removal from the loading takes precedence over a new loading, and a new one over an existing
// code. A carrier, driver or vehicle of zero means leave it as it is, except that a removal clears
// driver and vehicle.
int AplicarAdmCarreg(const TAplicacaoAdmCarreg &a)
{
    if (a.notas.isEmpty()) throw Excecao(kMensagemMarqueNotasAlteracao);
    // the codes applied must name what they say before anything is written
    ExigirCodigoLogistica(TCodigoLogistica::Transportadora, a.transportadora);
    ExigirCodigoLogistica(TCodigoLogistica::Motorista, a.motorista);
    ExigirCodigoLogistica(TCodigoLogistica::Veiculo, a.veiculo);
    // Only the address is used, as the owner handed to the transaction control; being static, it
    // is the same on each call.
    static const int dono = 0;
    int novo = 0;
    TControleTransacao::Executar(&dono, [&] {
        int carregamento = a.semCarregamento ? 0 : a.carregamento;
        // Local copies, because an existing loading may supply the driver and vehicle the caller
        // left out.
        int motorista = a.motorista, veiculo = a.veiculo;
        if (a.novoCarregamento && !a.semCarregamento) {
            TDMCarregamento dm(nullptr);
            dm.AbrirCarregamento(0, 0);
            dm.QCar.inserir();
            dm.QCar.campo(QStringLiteral("carsta")).definirValor(QStringLiteral("FT"));
            dm.QCar.campo(QStringLiteral("carempparcod")).definirValor(a.empresa);
            if (motorista > 0) dm.QCar.campo(QStringLiteral("carmotparcod")).definirValor(motorista);
            if (veiculo > 0) dm.QCar.campo(QStringLiteral("carveicod")).definirValor(veiculo);
            dm.Gravar();
            // The code is read after Gravar and goes to both variables: novo is the result for the
            // caller, carregamento makes the updates below link the invoices.
            novo = carregamento = dm.QCar.campo(QStringLiteral("carcod")).inteiro();
        } else if (carregamento > 0) {
            // only a loading of the current company that is not excluded, locked to the end
            const auto car = AbrirConsulta(QStringLiteral("select coalesce(carmotparcod, 0) as carmotparcod, coalesce(carveicod, 0) as carveicod"
                                                          " from car where carcod = :0 and carempparcod = :1 and carsta <> 'EX' for update"),
                                           QVariantList{carregamento, a.empresa});
            if (car->vazia())
                throw Excecao(QStringLiteral("O carregamento %1 não pertence à empresa atual ou está excluído.").arg(carregamento));
            // A code given by the caller wins over the loading's own. With motorista 0 and a
            // loading driven by 31, the invoices receive 31; if the loading has no driver either,
            // the value stays 0 and their driver is not touched.
            if (motorista <= 0) motorista = car->inteiro(QStringLiteral("carmotparcod"));
            if (veiculo <= 0) veiculo = car->inteiro(QStringLiteral("carveicod"));
        }
        // The whole list travels as one bound value that the statements cast to an integer array,
        // so its length does not change the SQL.
        const QString notas = ArrayInteirosSQL(a.notas);
        // Stands ahead of the removal branch, so a carrier can be set in the same call that takes
        // invoices out of their loading.
        if (a.transportadora > 0)
            ExecutarComando(QStringLiteral("update nf set nftranspcod = :0 where nfcod = any(:1::integer[])"), QVariantList{a.transportadora, notas});
        if (a.semCarregamento) {
            ExecutarComando(QStringLiteral("update nf set nfcarcod = 0, nfveicod = 0, nfmotparcod = 0 where nfcod = any(:0::integer[])"), notas);
            // The order is matched by code and by company, so an order with the same number in
            // another company is not changed. Invoices without an order are left out by nfpvcod >
            // 0.
            ExecutarComando(QStringLiteral("update pv set pvcarcod = 0 from nf where nfcod = any(:0::integer[]) and nfpvcod > 0"
                                           " and pvcod = nfpvcod and pvempparcod = nfempparcod"),
                            notas);
            // Leaves only the lambda; the function still returns novo, which is 0 here.
            return;
        }
        if (motorista > 0)
            ExecutarComando(QStringLiteral("update nf set nfmotparcod = :0 where nfcod = any(:1::integer[])"), QVariantList{motorista, notas});
        // Invoice and order are updated together, as in the removal; changing just one would leave
        // them naming different loadings.
        if (carregamento > 0) {
            ExecutarComando(QStringLiteral("update nf set nfcarcod = :0 where nfcod = any(:1::integer[])"), QVariantList{carregamento, notas});
            ExecutarComando(QStringLiteral("update pv set pvcarcod = :0 from nf where nfcod = any(:1::integer[]) and nfpvcod > 0"
                                           " and pvcod = nfpvcod and pvempparcod = nfempparcod"),
                            QVariantList{carregamento, notas});
        }
        // Without a target loading this still applies, so a vehicle can be changed on its own.
        if (veiculo > 0)
            ExecutarComando(QStringLiteral("update nf set nfveicod = :0 where nfcod = any(:1::integer[])"), QVariantList{veiculo, notas});
    });
    return novo;
}
