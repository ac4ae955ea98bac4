/*
 * Builds a plan's instalments once, at construction: the condition text is read from plpg, turned
 * into a day list, paired by position with the split values and kept in m_parcelas. The shorter
 * constructor only supplies the server's clock as base date. A missing or unreadable condition
 * throws out of the constructor, so the caller never holds a half-built plan.
 */
#include "framework/calendar/ParcelamentoPlano.h"

#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/calendar/DiasUteis.h"
#include "framework/core/Excecao.h"
#include "framework/calendar/PrazosParcelas.h"

TParcelamentoPlano::TParcelamentoPlano(int plano, const Decimal &total) : TParcelamentoPlano(plano, total, DataHoraServidor()) {}

TParcelamentoPlano::TParcelamentoPlano(int plano, const Decimal &total, const QDateTime &dataBase)
    : m_plano(plano), m_total(total), m_dataBase(dataBase)
{
    m_condicao = ValorTexto(SelecionarValor(QStringLiteral("select plpgcondicao from plpg where plpgcod = :0"), plano)).trimmed();
    // no plan, or a plan without days, must not give a document without instalments
    if (m_condicao.isEmpty() || m_condicao == QLatin1String(";"))
        throw Excecao(QStringLiteral("O plano de pagamento %1 não existe ou não tem a condição (dias das parcelas) informada.").arg(plano));
    if (!m_condicao.endsWith(u';')) m_condicao += u';';
    montar();
}

void TParcelamentoPlano::montar()
{
    QList<int> dias;
    try {
        dias = DiasDaLista(m_condicao);
    } catch (const Excecao &e) {
        throw Excecao(QStringLiteral("Condição do plano de pagamento %1 inválida (%2): %3").arg(m_plano).arg(m_condicao, e.mensagem()));
    }
    const QList<Decimal> valores = DividirValorParcelas(int(dias.size()), m_total);
    for (qsizetype i = 0; i < dias.size(); ++i) {
        TParcela p;
        p.Numero = int(i) + 1;
        p.Valor = valores[i];
        // The base date's time of day is carried into each due date. The program-wide settings are
        // read at this moment, so changing them later does not move dates already computed.
        p.Vencimento = m_dataBase.addDays(dias[i] + DiasAdicionaisVencimento);
        if (ParcelaDiaSemana) p.Vencimento = ProximoDiaUtil(ParcelaFeriado, p.Vencimento);
        m_parcelas.push_back(p);
    }
}
