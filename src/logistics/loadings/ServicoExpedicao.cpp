#include "logistics/loadings/ServicoExpedicao.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "logistics/loadings/HistoricoCarregamento.h"

namespace {
// The history conditions of a loading that may be dispatched, over the outer carcod and
// carempparcod: an "FT" and an "MP" row and no "AT" row. The loading's rows are read once, by
// one index probe, instead of once per status. A condition on the loading's own columns put
// before them ("filtro", ending in "and") gates that probe: a loading it refuses reads no
// history, and the aggregate over no row is null, which refuses the loading as well.
QString CondicoesExpedicao(const QString &filtro = {})
{
    return QStringLiteral(" and (select bool_or(carscarsta = 'FT') and bool_or(carscarsta = 'MP') and not bool_or(carscarsta = 'AT')"
                          " from cars where ")
           + filtro + QStringLiteral("carscarcod = carcod and carscarempparcod = carempparcod) ");
}
const QString kCondicoesExpedicao = CondicoesExpedicao();
} // namespace

QString SQLBuscaExpedicao(int empresa)
{
    // the company is a number of the session, never typed text; a loading whose status is "AT"
    // has its "AT" row (only the dispatch writes that status), so it is left out before the
    // history is read. The typed code is tested inside the history's subquery, where the
    // server gates the history probe with it and does not count it when sizing the search: the
    // plan (newest loadings first) is the same whatever the typed text, and the session keeps
    // it instead of planning the search again at every key. The search dialog still finds its
    // condition at "like :0" and may put another column of car there.
    return QStringLiteral("select carcod,carempparcod,carsta from car where carempparcod = %1 and carsta not in ('EX', 'AT')").arg(empresa)
        + CondicoesExpedicao(QStringLiteral("cast(carcod as varchar(254)) like :0 and ")) + QStringLiteral("order by carcod desc");
}

TServicoExpedicao::TServicoExpedicao(int carcod, int empresa, TBancoDados *banco) : m_carcod(carcod), m_empresa(empresa), m_conexao(banco) {}

bool TServicoExpedicao::Expedido() const
{
    return !m_conexao.abrir(QStringLiteral("select carscarsta from cars where carscarcod=:0 and carscarempparcod=:1 and carscarsta='AT' limit 1"),
                            QVariantList{m_carcod, m_empresa})
                ->vazia();
}

void TServicoExpedicao::Expedir(int usuario) const
{
    TTransacaoServico transacao(m_conexao, this);
    const auto car = m_conexao.abrir(QStringLiteral("select carsta from car where carcod = :0 and carempparcod = :1 for update"),
                                     QVariantList{m_carcod, m_empresa});
    if (car->vazia()) throw Excecao(QStringLiteral("Carregamento %1 não encontrado.").arg(m_carcod));
    // tested again under the lock: a dispatch of another station committed meanwhile is seen
    if (Expedido()) throw Excecao(kMensagemCarregamentoJaExpedido);
    if (car->texto(QStringLiteral("carsta")).trimmed() == StatusCarregamento::Excluido
        || ValorInteiro(m_conexao.valor(QStringLiteral("select count(*) from car where carcod = :0 and carempparcod = :1") + kCondicoesExpedicao,
                                        QVariantList{m_carcod, m_empresa}))
               == 0)
        throw Excecao(QStringLiteral("O carregamento %1 não está mapeado e faturado.").arg(m_carcod));
    // the rows of the current status closed, the "AT" row written and carsta set
    RegistrarHistoricoCarregamento(m_carcod, m_empresa, StatusCarregamento::Expedido, kTextoCarregamentoExpedido,
                                   TFechamentoHistorico::StatusAtual, usuario, m_conexao.banco());
    transacao.confirmar();
}
