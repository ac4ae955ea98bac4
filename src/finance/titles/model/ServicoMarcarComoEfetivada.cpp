#include "finance/titles/model/ServicoMarcarComoEfetivada.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/FiltroSQL.h"
#include "framework/session/Sessao.h"

namespace {

// One origin: its table, key, company column, the title column that points at it and its
// stamp columns. Names are fixed here, never taken from input.
struct TabelaOrigem {
    const char *tabela;
    const char *chave;
    const char *empresa;
    const char *colunaTitulo;
    const char *usuario;
    const char *data;
};

const TabelaOrigem &TabelaDaOrigem(TOrigemEfetivacao origem)
{
    static const TabelaOrigem tabelas[] = {
        {"nf", "nfcod", "nfempparcod", "cprnfcod", "nfefetusuparcod", "nfefetdt"},
        {"serv", "servcod", "servempparcod", "cprservcod", "servefetusuparcod", "servefetdt"},
        {"cte", "ctecod", "cteempparcod", "cprctecod", "cteefetusuparcod", "cteefetdt"},
    };
    if (origem > OrigemCTe) throw Excecao(QStringLiteral("Não foi possível encontrar o tipo de efetivação"));
    return tabelas[origem];
}

} // namespace

void TServicoMarcarComoEfetivada::MarcarSeQuitado(TOrigemEfetivacao origem, int titulo, int empresa, const QDateTime &data)
{
    MarcarQuitados(origem, {qMakePair(empresa, titulo)}, data);
}

// One statement for every title: a batch of settled titles costs one round trip and one
// opening of the origin table's indexes, not three statements a title.
void TServicoMarcarComoEfetivada::MarcarQuitados(TOrigemEfetivacao origem, const QList<QPair<int, int>> &titulos, const QDateTime &data)
{
    if (titulos.isEmpty()) return;
    const TabelaOrigem &t = TabelaDaOrigem(origem);
    QList<int> empresas, codigos;
    for (const auto &[empresa, titulo] : titulos) {
        empresas << empresa;
        codigos << titulo;
    }
    const QString sql =
        QStringLiteral("update %2 set %5 = :0, %6 = :1 where %1 in (select t.%3 from cpr t where t.%3 > 0"
                       " and (t.cprempparcod, t.cprcod) in (select * from unnest(:2::integer[], :3::integer[])))"
                       " and not exists (select 1 from cpr join cprpg on cprpgcprempparcod = cprempparcod and cprpgcprcod = cprcod"
                       " where cpr.%3 = %2.%1 and cpr.cprempparcod = %2.%4 and cprpgsta = 'A')")
            .arg(QLatin1String(t.chave), QLatin1String(t.tabela), QLatin1String(t.colunaTitulo), QLatin1String(t.empresa),
                 QLatin1String(t.usuario), QLatin1String(t.data));
    m_conexao.executar(sql, QVariantList{ParceiroUsuarioLogado, data, ArrayInteirosSQL(empresas), ArrayInteirosSQL(codigos)});
}

void TServicoMarcarComoEfetivada::Marcar(TOrigemEfetivacao origem, int documento, const QDateTime &data)
{
    const TabelaOrigem &t = TabelaDaOrigem(origem);
    m_conexao.executar(QStringLiteral("update %1 set %2 = :0, %3 = :1 where %4 = :2")
                           .arg(QLatin1String(t.tabela), QLatin1String(t.usuario), QLatin1String(t.data), QLatin1String(t.chave)),
                       QVariantList{ParceiroUsuarioLogado, data, documento});
}
