/*
 * Lets orders leave a loading in two ways: the class excludes the whole loading and releases every
 * order in it, while the free function takes chosen orders out of one that is still "MT". Both
 * lock the car row first, test carsta under that lock, change car and pv, and confirm the
 * transaction last. They choose the new order status differently: the exclusion asks the setting
 * of each order's own company and uses statusPedidoLiberado only as fallback, while the removal
 * applies that fallback to all the orders it takes out.
 */
#include "logistics/loadings/ServicoCarregamento.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {
// The fallback status of an order leaving a loading: by the current company's conf_usa_bloq_pv.
QString statusPedidoLiberado(const TConexaoServico &conexao, int empresa)
{
    // Only "S" gives "AB"; any other text gives "AA".
    return ValorTexto(conexao.valor(QStringLiteral(" select conf_usa_bloq_pv from conf where confempparcod = :0 "), empresa)).trimmed()
                   == QLatin1String("S")
               ? QStringLiteral("AB")
               : QStringLiteral("AA");
}

const QString kEmpresasDoUsuario =
    QStringLiteral("(select usuempempparcod from usuemp where usuempfunparcod = :0)");
} // namespace

TServicoCarregamento::TServicoCarregamento(int carcod, int empresa, TBancoDados *banco)
    : m_carcod(carcod), m_empresa(empresa), m_conexao(banco)
{
}

// Returns the status that forbids the exclusion, so empty means allowed. "FT" and "EX" always
// refuse; "MP" refuses unless the company's confexccarmap is "S". For example "MP" with "S"
// returns empty, and "MP" with "N" returns "MP".
QString TServicoCarregamento::statusRecusado() const
{
    // The left join keeps the loading's row when the company has no conf row; "MP" is then
    // refused, as there is no "S" to allow it.
    const auto q = m_conexao.abrir(QStringLiteral("select c.carsta, f.confexccarmap from car c left join conf f on f.confempparcod = :0"
                                                  " where c.carcod = :1 and c.carempparcod = :2"),
                                   QVariantList{m_empresa, m_carcod, m_empresa});
    // A loading not found for this company must still give a text, since an empty one would let
    // the exclusion go on.
    if (q->vazia()) return QStringLiteral("--");
    const QString sta = q->texto(QStringLiteral("carsta")).trimmed();
    const bool mapeadoExcluivel = q->texto(QStringLiteral("confexccarmap")).trimmed() == QLatin1String("S");
    if (sta == QLatin1String("FT") || sta == QLatin1String("EX") || (sta == QLatin1String("MP") && !mapeadoExcluivel)) return sta;
    return {};
}

void TServicoCarregamento::ValidarExclusao() const
{
    if (!statusRecusado().isEmpty()) throw Excecao(kMensagemExclusaoCancelada);
}

void TServicoCarregamento::Excluir(int motivo, const QString &observacao, int usuario) const
{
    if (motivo <= 0) throw Excecao(QStringLiteral("Informe o motivo da exclusão."));
    TTransacaoServico transacao(m_conexao, this);
    // the row stays locked to the end: an invoicing of the loading waits, then sees "EX"
    m_conexao.executar(QStringLiteral("select 1 from car where carcod = :0 and carempparcod = :1 for update"), QVariantList{m_carcod, m_empresa});
    // Must come after the row lock: a test made earlier, such as the window's own call, may be out
    // of date by now.
    ValidarExclusao();
    // A user of 0 is stored as null.
    m_conexao.executar(QStringLiteral("update car set carsta='EX',cartmecod=:0,caraltusuparcod=nullif(:1, 0),caralthorario=localtimestamp,"
                                      "caracao='EXCLUSÃO',carexcobs=:2 where carcod=:3 and carempparcod=:4"),
                       QVariantList{motivo, usuario, observacao.trimmed(), m_carcod, m_empresa});
    LiberarPedidos();
    transacao.confirmar();
}

// The right-hand sides of an update read the old row, so pvcarcodorig receives the loading
// although pvcarcod is cleared in the same statement. An order of loading 50 whose company has 'M'
// ends as "MP" with pvcarcodorig 50 and pvcarcod null.
void TServicoCarregamento::LiberarPedidos() const
{
    // every order of the loading, of any company: by its company's confcarregpvsta, else the
    // fallback; the loading it left is kept in pvcarcodorig
    const auto q = m_conexao.abrir(
        QStringLiteral("update pv set pvsta = coalesce((select case c.confcarregpvsta when 'A' then 'AA' when 'M' then 'MP'"
                       " when 'F' then 'FT' end from conf c where c.confempparcod = pv.pvempparcod), :0),"
                       " pvcarcodorig = pvcarcod, pvcarcod = null where pvcarcod = :1 returning pvcod, pvsta"),
        QVariantList{statusPedidoLiberado(m_conexao, m_empresa), m_carcod});
    // "returning" gives pvsta as just written, and the fallback is "AA" or "AB", so "FT" here
    // marks the orders whose company has 'F'. Their invoices must drop the loading too, or they
    // would still point to the excluded one.
    QList<int> faturados;
    for (q->primeiro(); !q->eof(); q->proximo())
        if (q->texto(QStringLiteral("pvsta")).trimmed() == QLatin1String("FT")) faturados << q->inteiro(QStringLiteral("pvcod"));
    if (!faturados.isEmpty())
        m_conexao.executar(QStringLiteral("update nf set nfcarcod=null where nfpvcod = any(:0::integer[])"), ArrayInteirosSQL(faturados));
}

TResultadoRetirada RetirarPedidosCarregamento(int carcod, const QList<int> &pedidos, int empresaAtual, int usuario, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    TResultadoRetirada r;
    static const int dono = 0;
    TTransacaoServico transacao(conexao, &dono);
    const auto car = conexao.abrir(QStringLiteral("select carempparcod, carsta from car where carcod = :0 and (carempparcod = :1"
                                                  " or carempparcod in ")
                                       + kEmpresasDoUsuario + QStringLiteral(") for update"),
                                   QVariantList{carcod, empresaAtual, usuario});
    if (car->vazia() || car->texto(QStringLiteral("carsta")).trimmed() != QLatin1String("MT"))
        throw Excecao(QStringLiteral("Este carregamento não está mais disponível para retirada de pedidos."));
    // The loading may belong to another company than the current one, so its own company is kept
    // for the update that excludes it.
    const int empresaCarregamento = car->inteiro(QStringLiteral("carempparcod"));
    // The list is only a request: the update tests loading, status and company again and skips
    // what no longer fits without raising. With orders 10, 11 and 12 asked for and 11 already
    // "FT", retirados holds 10 and 12.
    const auto q = conexao.abrir(QStringLiteral("update pv set pvsta=:0 ,pvcarcod = null where pvcarcod = :1 and pvcod = any(:2::integer[])"
                                                " and pvsta<>'FT' and (pvempparcod = :3 or pvempparcod in (select usuempempparcod from usuemp"
                                                " where usuempfunparcod = :4)) returning pvcod"),
                                 QVariantList{statusPedidoLiberado(conexao, empresaAtual), carcod, ArrayInteirosSQL(pedidos), empresaAtual, usuario});
    for (q->primeiro(); !q->eof(); q->proximo()) r.retirados << q->inteiro(QStringLiteral("pvcod"));
    // Counted after the update and in the same transaction, so the orders just taken out are gone
    // from it. It has no company or status filter: one remaining "FT" order is enough to keep the
    // loading.
    if (ValorInteiro(conexao.valor(QStringLiteral("select count(*) from pv where pvcarcod = :0"), carcod)) == 0) {
        conexao.executar(QStringLiteral("update car set carsta = 'EX' where carempparcod =:0 and carcod =:1 "),
                         QVariantList{empresaCarregamento, carcod});
        r.carregamentoExcluido = true;
    }
    transacao.confirmar();
    return r;
}
