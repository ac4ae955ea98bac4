#include "logistics/loadings/ModeloMotorista.h"

#include "framework/db/ConsultasSQL.h"

#include <QDateTime>

namespace {
// One loading of the driver older than :0 days with outgoing invoices not settled: per loading
// and receivable title, the invoices without a title are settled when their effectivated value
// covers them, a title when its settled instalments ("E") cover it.
const QString kSQLPendenciaMotorista = QStringLiteral(
    "select g.carcod from ("
    " select c.carcod, t.cprcod,"
    "  sum(n.nfvl) as nfvl, coalesce(sum(n.nfvl) filter (where n.nfefetusuparcod is not null), 0) as nfvl_efet,"
    "  sum(p.cprpgv) as pgv, coalesce(sum(p.cprpgv) filter (where p.cprpgsta = 'E'), 0) as pgv_efet"
    " from car c"
    " join nf n on n.nfcarcod = c.carcod and coalesce(n.nfsta, '') <> 'EX'"
    " join opnf o on o.opnfcod = n.nfopnfcod and o.opnfnat = 'S'"
    " left join cpr t on t.cprnfcod = n.nfcod and t.cprempparcod = n.nfempparcod"
    " left join cprpg p on p.cprpgcprcod = t.cprcod and p.cprpgcprempparcod = t.cprempparcod"
    " where current_date - cast(c.carcadhorario as date) > :0 and c.carmotparcod = :1 and c.carsta <> 'EX'"
    // only loadings with something still open can be pending: an invoice not yet stamped as
    // settled, or an instalment of one of its titles not settled. Both sets are the open work
    // (partial indexes), so the probe does not grow with the driver's settled history.
    "  and c.carcod = any(array("
    "   select a.nfcarcod from nf a where a.nfefetusuparcod is null and a.nfcarcod is not null"
    "   union select b.nfcarcod from cprpg bp join cpr bt on bt.cprcod = bp.cprpgcprcod and bt.cprempparcod = bp.cprpgcprempparcod"
    "   join nf b on b.nfcod = bt.cprnfcod and b.nfempparcod = bt.cprempparcod"
    "   where bp.cprpgsta <> 'E' and b.nfcarcod is not null))"
    " group by c.carcod, t.cprcod) g"
    " where (g.cprcod is null and g.nfvl > g.nfvl_efet) or (g.cprcod is not null and coalesce(g.pgv, 0) > g.pgv_efet)"
    " order by g.carcod limit 1");
} // namespace

ModeloMotorista::ModeloMotorista(int motorista, TBancoDados *banco) : m_motorista(motorista), m_conexao(banco) {}

int ModeloMotorista::CarregamentoPendente(int dias) const
{
    if (dias <= 0 || m_motorista <= 0) return 0;
    return ValorInteiro(m_conexao.valor(kSQLPendenciaMotorista, QVariantList{dias, m_motorista}));
}

bool ModeloMotorista::PossuiPendenciaEfetivacao(int dias) const { return CarregamentoPendente(dias) > 0; }

bool ModeloMotorista::BloqueadoAutomaticamente() const
{
    return ValorTexto(m_conexao.valor(QStringLiteral("select motbloqauto from mot where motparcod =:0"), m_motorista)).trimmed()
           == QLatin1String("S");
}

void ModeloMotorista::BloquearAutomaticamente() const
{
    m_conexao.executar(QStringLiteral("update mot set motbloqauto = 'S' where motparcod =:0"), m_motorista);
}

bool ModeloMotorista::CNHValida() const
{
    // the validity is a date: valid through that whole day
    return m_conexao.valor(QStringLiteral("select coalesce((select motcnhvalidade from mot where motparcod = :0), date '1500-01-01')"
                                          " >= current_date"),
                           m_motorista)
        .toBool();
}

QString MensagemPendenciaMotorista(int dias)
{
    return QStringLiteral("Este motorista possui pendências de acerto (efetivação) de ") + QString::number(dias) + QStringLiteral(" dias.");
}

QString ValidarMotoristaCarregamento(int motorista, int dias, bool verificarCNH, TBancoDados *banco)
{
    if (motorista <= 0) return {};
    const ModeloMotorista m(motorista, banco);
    if (m.PossuiPendenciaEfetivacao(dias) && m.BloqueadoAutomaticamente()) return MensagemPendenciaMotorista(dias);
    if (verificarCNH && !m.CNHValida()) return QStringLiteral("Este motorista esta com a CNH vencida");
    return {};
}
