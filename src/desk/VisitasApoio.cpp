/*
 * Answers the questions behind a follow-up visit with single-value queries and keeps a replaceable
 * dialog hook. The operator's classification and the customer's sales total go into
 * DataProximaVisita, which gets the term from PrazoProximaVisita and turns it into a date that can
 * be put to the operator.
 */
#include "desk/VisitasApoio.h"

#include "framework/calendar/DiasUteis.h"
#include "framework/db/ConsultasSQL.h"

namespace {
TPerguntaProximaVisita &PerguntaInstalada()
{
    // Built at first use, so installing the dialog does not depend on the initialisation order of
    // other statics.
    static TPerguntaProximaVisita pergunta;
    return pergunta;
}
} // namespace

void DefinirPerguntaProximaVisita(TPerguntaProximaVisita pergunta) { PerguntaInstalada() = std::move(pergunta); }

std::optional<TProximaVisita> PerguntarProximaVisita(const TProximaVisita &proposta)
{
    if (PerguntaInstalada()) return PerguntaInstalada()(proposta);
    return proposta;
}

int VisitaAbertaCliente(int cliente, int exceto)
{
    // When several visits are open, the lowest code is returned.
    return ValorInteiro(SelecionarValor(QStringLiteral("select visitas_cod from visitas where visitas_cliparcod = :0 and visitas_data_realizacao is null "
                                                       "and visitas_cod <> :1 order by visitas_cod limit 1"),
                                        {cliente, exceto}));
}

int CriterioVisitaOperador(int operador)
{
    return ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(rca_cva_id, 0) from rca where rcaparcod = :0"), operador));
}

Decimal VendasCliente(int cliente, int empresa)
{
    return ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(sum(nfvc), 0) from nf join opnf on nfopnfcod = opnfcod and opnftopnfcod = 'VE' "
                                                       "and opnfnat = 'S' where nfparcod = :0 and nfsta <> 'EX' and nfempparcod = :1"),
                                        {cliente, empresa}));
}

int PrazoProximaVisita(int criterio, const Decimal &vendas)
{
    // Both bounds are inclusive and the lowest cra_id wins: with ranges 0 to 1000 and 1000 to
    // 5000, a total of 1000 fits both and takes the row with the lower cra_id.
    const int prazo = ValorInteiro(SelecionarValor(
        QStringLiteral("select cra_prazo from crit_agendamento where cra_cva_id = :0 and cra_valor1 <= cast(:1 as numeric) "
                       "and cra_valor2 >= cast(:2 as numeric) order by cra_id limit 1"),
        {criterio, QVariant::fromValue(vendas), QVariant::fromValue(vendas)}));
    return prazo > 0 ? prazo : 1;
}

QDateTime DataProximaVisita(int criterio, const Decimal &vendas)
{
    // The database clock is used, in whole seconds, so the workstation's clock has no influence on
    // the date.
    const QDateTime agora = SelecionarValor(QStringLiteral("select localtimestamp(0)")).toDateTime();
    return ProximoDiaUtil(true, agora.addDays(PrazoProximaVisita(criterio, vendas)));
}
