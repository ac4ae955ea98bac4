/*
 * Loads the approval window's header values and writes each edit straight to the order's pv row,
 * filtered by order and company. An alteration opens with IniciarAlteracaoAprovacao, whose result
 * the caller must keep, because DesistirAlteracaoAprovacao needs both of its dates. Typed numbers
 * go through LerValorCabecalhoAprovacao before any statement runs, and freight and insurance also
 * recompute the totals. Since edits are stored one by one, giving up restores the programmed date
 * and nothing else.
 */
#include "sales/orders/ValoresCabecalhoAprovacao.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"
#include "sales/orders/CabecalhoPedido.h"
#include "sales/orders/PoliticaPVI.h"

namespace {

const QString kValorInvalido = QStringLiteral("Valor inválido para o campo.");

// Column, edit, decimal places and the first value the column cannot hold; never from input.
struct TColunaValorAprovacao {
    // Joined into the SQL text as it stands, since a column name cannot be a bound parameter.
    const char *coluna;
    const char *campo;
    int casas;
    long long limite;
};

// The one place that ties an enumerator to its column, edit and limits; a new enumerator needs a
// case here.
TColunaValorAprovacao ColunaValor(ValorCabecalhoAprovacao valor)
{
    switch (valor) {
    // With two places, 9999999999999.99 is the largest value below this limit.
    case ValorCabecalhoAprovacao::Frete: return {"pvvlfrete", "frete", 2, 10'000'000'000'000LL};
    case ValorCabecalhoAprovacao::Seguro: return {"pvvlseguro", "seguro", 2, 10'000'000'000'000LL};
    // With six places, 999999999.999999 is the largest value below this limit.
    case ValorCabecalhoAprovacao::Indice: return {"pvindice", "indice", 6, 1'000'000'000LL};
    }
    return {};
}

QString SimNao(bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); }

} // namespace

TValoresCabecalhoAprovacao CarregarValoresCabecalhoAprovacao(int pedido, int empresa)
{
    TValoresCabecalhoAprovacao v;
    // Nulls become 0, '' or 'N' in the query; pvdtprog alone is read as stored.
    auto q = AbrirConsulta(QStringLiteral("select pvdtprog, coalesce(pvcodrem, '') as rem, coalesce(pvvlfrete, 0) as frete, "
                                          "coalesce(pvvlseguro, 0) as seguro, coalesce(pvindice, 0) as indice, "
                                          "coalesce(pvacompanhamento, 'N') as acomp, coalesce(pv_acompanhamento_inscrestadual, 'N') as ieacomp "
                                          "from pv where pvcod = :0 and pvempparcod = :1"),
                           {pedido, empresa});
    // An order not found under this company gives the defaults, which look the same as an order
    // without values.
    if (q->vazia()) return v;
    v.programado = q->data(QStringLiteral("pvdtprog"));
    v.pedidoRemoto = q->texto(QStringLiteral("rem")).trimmed();
    v.frete = q->decimal(QStringLiteral("frete"));
    v.seguro = q->decimal(QStringLiteral("seguro"));
    v.indice = q->decimal(QStringLiteral("indice"));
    v.acompanhamento = q->texto(QStringLiteral("acomp")).trimmed() == QLatin1String("S");
    v.inscricaoAcompanhamento = q->texto(QStringLiteral("ieacomp")).trimmed() == QLatin1String("S");
    return v;
}

// An SQL update computes its right-hand sides from the old row, so both freight columns end equal
// whatever their order in the statement. With pvvlfrete null and pvfrete 15 both become 15; with
// 20 and 15 both become 20. Insurance follows the same rule.
TInicioAlteracaoAprovacao IniciarAlteracaoAprovacao(int pedido, int empresa)
{
    TInicioAlteracaoAprovacao inicio;
    inicio.programadoPosto = DataHoraServidor().date();
    TTransacaoAtomica transacao;
    // The row lock lasts until the transaction ends, so no other session can change the date
    // between this read and the update that replaces it.
    inicio.programadoAntes = SelecionarValor(QStringLiteral("select pvdtprog from pv where pvcod = :0 and pvempparcod = :1 for update"), {pedido, empresa}).toDate();
    // both column sets at once: a value of either set is kept, none at all becomes 0
    ExecutarComando(QStringLiteral("update pv set pvdtprog = :0, pvvlfrete = coalesce(pvvlfrete, pvfrete, 0), pvfrete = coalesce(pvvlfrete, pvfrete, 0), "
                                   "pvvlseguro = coalesce(pvvlseguro, pv_seguro, 0), pv_seguro = coalesce(pvvlseguro, pv_seguro, 0) "
                                   "where pvcod = :1 and pvempparcod = :2"),
                    {inicio.programadoPosto, pedido, empresa});
    transacao.confirmar();
    return inicio;
}

void DesistirAlteracaoAprovacao(int pedido, int empresa, const TInicioAlteracaoAprovacao &inicio)
{
    // Nothing to undo when no start was recorded or when the start left the date as it was.
    if (!inicio.programadoPosto.isValid() || inicio.programadoAntes == inicio.programadoPosto) return;
    // The last condition lets the database decide. If the start changed the 10th to the 15th and
    // the 20th was typed later, no row matches and the 20th stays. An order that had no date gets
    // a typed null back.
    ExecutarComando(QStringLiteral("update pv set pvdtprog = :0 where pvcod = :1 and pvempparcod = :2 and pvdtprog = :3"),
                    {inicio.programadoAntes.isValid() ? QVariant(inicio.programadoAntes) : QVariant(QMetaType(QMetaType::QDate)), pedido, empresa,
                     inicio.programadoPosto});
}

void EscolherProgramadoAprovacao(int pedido, int empresa, const QDate &data)
{
    if (!data.isValid()) throw ErroCabecalhoPedido(QStringLiteral("Data inválida, proceda a correção."), QStringLiteral("programado"));
    ExecutarComando(QStringLiteral("update pv set pvdtprog = :0 where pvcod = :1 and pvempparcod = :2"), {data, pedido, empresa});
}

void EscolherPedidoRemotoAprovacao(int pedido, int empresa, const QString &codigo)
{
    // Trimming comes before the cut, so outer spaces do not use up the ten characters: "
    // ABC-1234567 " is stored as "ABC-123456".
    const QString texto = codigo.trimmed().left(10);
    // An empty code is stored as null, which the load turns back into "".
    ExecutarComando(QStringLiteral("update pv set pvcodrem = :0 where pvcod = :1 and pvempparcod = :2"),
                    {texto.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texto), pedido, empresa});
}

Decimal LerValorCabecalhoAprovacao(ValorCabecalhoAprovacao valor, const QString &texto)
{
    const TColunaValorAprovacao c = ColunaValor(valor);
    Decimal lido;
    if (!LerValorDigitado(texto, c.casas, c.limite, lido)) throw ErroCabecalhoPedido(kValorInvalido, QString::fromLatin1(c.campo));
    return lido;
}

void EscolherValorAprovacao(int pedido, int empresa, ValorCabecalhoAprovacao valor, const QString &texto)
{
    // Read before the transaction opens, so a refused text throws with nothing written.
    const Decimal lido = LerValorCabecalhoAprovacao(valor, texto);
    const TColunaValorAprovacao c = ColunaValor(valor);
    // The value and the totals that depend on it are confirmed together.
    TTransacaoAtomica transacao;
    ExecutarComando(QStringLiteral("update pv set ") + QString::fromLatin1(c.coluna) + QStringLiteral(" = cast(:0 as numeric) where pvcod = :1 and pvempparcod = :2"),
                    {lido.paraTexto(), pedido, empresa});
    // freight and insurance enter the order's totals
    if (valor != ValorCabecalhoAprovacao::Indice) ExecutarComando(QStringLiteral("select f_pv_totais(:0)"), pedido);
    transacao.confirmar();
}

void EscolherMarcaAprovacao(int pedido, int empresa, MarcaCabecalhoAprovacao marca, bool marcada)
{
    // Any flag other than Acompanhamento falls to the second column, so a third enumerator would
    // need its own branch.
    const QString coluna =
        marca == MarcaCabecalhoAprovacao::Acompanhamento ? QStringLiteral("pvacompanhamento") : QStringLiteral("pv_acompanhamento_inscrestadual");
    ExecutarComando(QStringLiteral("update pv set ") + coluna + QStringLiteral(" = :0 where pvcod = :1 and pvempparcod = :2"), {SimNao(marcada), pedido, empresa});
}
