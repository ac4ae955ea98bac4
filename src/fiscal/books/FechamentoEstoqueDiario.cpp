/*
 * Writes one stock snapshot per company and day. Lock, check and both inserts run in a single
 * transaction, so a second workstation waits at the lock and then finds the first one's header.
 */
#include "fiscal/books/FechamentoEstoqueDiario.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

bool GerarFechamentoEstoqueDiario()
{
    bool gerou = false;
    int dono = 0;
    TControleTransacao::Executar(&dono, [&] {
        // serialises the workstations of one company; released with the transaction
        ExecutarComando(QStringLiteral("select pg_advisory_xact_lock(746002, :0)"), EmpresaAtual);
        // Read once and used for both the check and the header, so the two cannot fall on
        // different days around midnight.
        const QVariant hoje = SelecionarValor(QStringLiteral("select localtimestamp"));
        // This return leaves only the lambda; gerou stays false and the function reports that
        // nothing was written.
        if (ExisteRegistro(QStringLiteral("select estfechcod from estfech where estfechdt = date(:0) and estfechempparcod = :1 "
                                          "and estfechacao = 'INSERT DIARIO'"),
                           {hoje, EmpresaAtual}))
            return;
        const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('estfech_estfechcod_seq')")));
        ExecutarComando(QStringLiteral("INSERT INTO public.estfech (estfechcadusuparcod, estfechcadhorario, estfechacao, estfechempparcod, "
                                       "estfechdt, estfechsta, estfechcod) VALUES(:0, :1, :2, :3, date(:4), :5, :6)"),
                        {ParceiroUsuarioLogado, hoje, QStringLiteral("INSERT DIARIO"), EmpresaAtual, hoje, QStringLiteral("AA"), codigo});
        // The copy is made inside the database, tied to the header by codigo. A company without
        // stock rows still gets its header.
        ExecutarComando(QStringLiteral("INSERT INTO estfechi (estfechiestfechcod, estfechiprocod, estfechiqtde, estfechiqtdecont, "
                                       "estfechicustocompra, estfechicustoreal) "
                                       "(select :0, estprocod, estqtde, estqtdecont, estcustocompra, estcustoreal from est where estempparcod = :1)"),
                        {codigo, EmpresaAtual});
        gerou = true;
    });
    return gerou;
}
