/*
 * Lists sale invoices through a statement assembled filter by filter, and sets a new driver on a
 * chosen set of them. Each filter adds its text and its value together, so the placeholder numbers
 * follow the growing argument list. Both operations share one company condition, which keeps
 * reading and changing within the same companies. The change validates the driver first and only
 * then opens its transaction.
 */
#include "logistics/loadings/ControleTransporteNF.h"

#include "logistics/loadings/CodigosLogistica.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"

namespace {
// The two markers receive placeholder numbers, not values, so the same text fits statements with
// different parameter positions: 0 and 1 in the list, 2 and 3 in the update.
const QString kEmpresasTransporteNF =
    QStringLiteral("(nfempparcod = :%1 or nfempparcod in (select usuempempparcod from usuemp where usuempfunparcod = :%2))");

// Accepts both decimal notations. When a comma is present, dots are thousands separators and are
// dropped, so "1.234,56" becomes 1234.56; without a comma the dot stays decimal, so "12.50" is
// read as 12.50.
Decimal valorDigitadoTransp(const QString &texto)
{
    Decimal d;
    QString t = texto.trimmed();
    if (t.contains(QLatin1Char(','))) t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::tentarLer(t, d) ? d : Decimal();
}

QString colunaDataTransp(TFiltroTransporteNF::Data d)
{
    switch (d) {
    case TFiltroTransporteNF::Data::Emissao: return QStringLiteral("nfdemi");
    case TFiltroTransporteNF::Data::Saida: return QStringLiteral("nfdsai");
    case TFiltroTransporteNF::Data::Lancamento: break;
    }
    return QStringLiteral("nfdlan");
}
} // namespace

QList<TNotaTransporte> ListarNotasTransporte(const TFiltroTransporteNF &f, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    QVariantList args;
    // The filters below extend the ON clause of this inner join, where they restrict the rows just
    // as a WHERE would. They must therefore be appended before the two left joins to par: a
    // condition added after those would belong to the last left join and would no longer narrow
    // the list.
    QString sql = QStringLiteral("select nfcod, nfempparcod, nfnum, nfserie, nfparcod, cast(coalesce(c.pardes, '') as varchar(254)) as cliente,"
                                 " nfdemi, coalesce(nfvc, 0) as nfvc, coalesce(nfpvcarcod, 0) as nfpvcarcod,"
                                 " cast(coalesce(m.pardes, '') as varchar(254)) as mot from nf join opnf on opnfnat = 'S' and nfopnfcod = opnfcod"
                                 " and opnftopnfcod = 'VE' and nfsta <> 'EX' and ");
    // The numbers are taken from the size of args before the two values go in, so these two
    // statements must keep their order.
    sql += kEmpresasTransporteNF.arg(args.size()).arg(args.size() + 1);
    args << f.empresa << f.usuario;
    if (f.numero > 0) sql += QStringLiteral(" and nfnum = ") + ParametroSQL(args, f.numero);
    if (!f.serie.trimmed().isEmpty()) sql += QStringLiteral(" and nfserie = ") + ParametroSQL(args, f.serie.trimmed());
    if (f.cliente > 0) sql += QStringLiteral(" and nfparcod = ") + ParametroSQL(args, f.cliente);
    if (f.motorista > 0) sql += QStringLiteral(" and nfmotcod = ") + ParametroSQL(args, f.motorista);
    if (f.carregamento > 0) sql += QStringLiteral(" and nfpvcarcod = ") + ParametroSQL(args, f.carregamento);
    // The period applies only when both dates are valid; a single valid date leaves the list
    // unrestricted by date. Both ends are included.
    if (!f.qualquerData && f.de.isValid() && f.ate.isValid()) {
        sql += QStringLiteral(" and %1 between ").arg(colunaDataTransp(f.tipoData)) + ParametroSQL(args, f.de);
        sql += QStringLiteral(" and ") + ParametroSQL(args, f.ate);
    }
    const bool primeiro = !f.valor1.trimmed().isEmpty();
    const bool entre = f.comparacao == TFiltroTransporteNF::Valor::Entre;
    // With Entre a second value alone is enough: the empty first one is read as 0, so "" and "500"
    // search from 0 to 500. The other comparisons look only at the first value.
    if (primeiro || (entre && !f.valor2.trimmed().isEmpty())) {
        const QString valor = QStringLiteral(" and coalesce(nfvc, 0)");
        if (entre) {
            sql += valor + QStringLiteral(" between ") + ParametroSQL(args, QVariant::fromValue(valorDigitadoTransp(f.valor1)));
            sql += QStringLiteral(" and ") + ParametroSQL(args, QVariant::fromValue(valorDigitadoTransp(f.valor2)));
        } else {
            sql += valor + (f.comparacao == TFiltroTransporteNF::Valor::Inferior ? QStringLiteral(" < ") : QStringLiteral(" >= ")) +
                   ParametroSQL(args, QVariant::fromValue(valorDigitadoTransp(f.valor1)));
        }
    }
    sql += QStringLiteral(" left join par c on c.parcod = nfparcod left join par m on m.parcod = nfmotcod");
    switch (f.ordem) {
    case TFiltroTransporteNF::Ordem::Lancamento: sql += QStringLiteral(" order by nfdlan"); break;
    case TFiltroTransporteNF::Ordem::Emissao: sql += QStringLiteral(" order by nfdemi"); break;
    case TFiltroTransporteNF::Ordem::Saida: sql += QStringLiteral(" order by nfdsai"); break;
    case TFiltroTransporteNF::Ordem::Parceiro: sql += QStringLiteral(" order by nfparcod"); break;
    case TFiltroTransporteNF::Ordem::Carregamento: sql += QStringLiteral(" order by nfpvcarcod"); break;
    }
    // The switch leaves the order by open after its column, so the direction is completed here and
    // nfnum breaks ties in the same direction. Descending by emission ends as "order by nfdemi
    // desc, nfnum desc".
    sql += f.crescente ? QStringLiteral(", nfnum") : QStringLiteral(" desc, nfnum desc");
    const auto q = conexao.abrir(sql, args);
    QList<TNotaTransporte> r;
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TNotaTransporte n;
        n.nfcod = q->inteiro(QStringLiteral("nfcod"));
        n.nfempparcod = q->inteiro(QStringLiteral("nfempparcod"));
        n.nfnum = q->inteiro(QStringLiteral("nfnum"));
        n.nfserie = q->texto(QStringLiteral("nfserie"));
        n.nfparcod = q->inteiro(QStringLiteral("nfparcod"));
        n.cliente = q->texto(QStringLiteral("cliente"));
        n.nfdemi = q->data(QStringLiteral("nfdemi"));
        n.nfvc = q->decimal(QStringLiteral("nfvc"));
        n.nfpvcarcod = q->inteiro(QStringLiteral("nfpvcarcod"));
        n.mot = q->texto(QStringLiteral("mot"));
        r << n;
    }
    return r;
}

int AlterarMotoristaNotas(const QList<int> &notas, int motorista, int empresa, int usuario, TBancoDados *banco)
{
    if (motorista <= 0) throw Excecao(kMensagemSelecioneMotorista);
    if (notas.isEmpty()) return 0;
    const TConexaoServico conexao(banco);
    // Uses the shared statement and message directly because ExigirCodigoLogistica has no
    // parameter for the connection chosen by banco.
    if (ValorInteiro(conexao.valor(SQLCodigoLogistica(TCodigoLogistica::Motorista), motorista)) != 1)
        throw Excecao(MensagemCodigoInexistente(RotuloCodigoLogistica(TCodigoLogistica::Motorista)));
    static const int dono = 0;
    TTransacaoServico transacao(conexao, &dono);
    // The company condition is applied again here, so a code from outside the user's companies is
    // left unchanged without an error and is simply not counted in the result.
    const int n = conexao.executar(QStringLiteral("update nf set nfmotcod = :0 where nfcod = any(:1::integer[]) and ") +
                                       kEmpresasTransporteNF.arg(2).arg(3),
                                   QVariantList{motorista, ArrayInteirosSQL(notas), empresa, usuario});
    transacao.confirmar();
    return n;
}
