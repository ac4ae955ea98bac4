/*
 * Computes a contract's balance and posts its uses. LancarUtilizacaoVerba locks the contract,
 * makes all its checks, and only then writes the use, its link to each document and the discount
 * on the document itself. The balance is not stored anywhere here: it is the contract's total less
 * the sum of its uses in state 'LA', so a new use lowers it simply by existing.
 */
#include "commercial/verba/UtilizacaoVerba.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/TransacaoAtomica.h"

namespace {
// Shared by the displayed balance and the posting check, so both count the same uses; coalesce
// gives 0 for a contract without any.
const QString kSQLUsado = QStringLiteral("select coalesce(sum(utilizacaoverbavalorutilizado), 0) from utilizacaoverba "
                                         "where utilizacaoverbacontrverbacod = :0 and utilizacaoverbasta = 'LA'");
}

// The stored words don't follow the enumerator names: Produto is stored as "Bonificacao", and
// Bonificacao as "Premiacao".
QString TipoUsoVerba(TipoUtilizacaoVerba tipo)
{
    switch (tipo) {
    case TipoUtilizacaoVerba::Dinheiro: return QStringLiteral("Desconto");
    case TipoUtilizacaoVerba::Produto: return QStringLiteral("Bonificacao");
    case TipoUtilizacaoVerba::Bonificacao: return QStringLiteral("Premiacao");
    case TipoUtilizacaoVerba::Nenhum: break;
    }
    return QString();
}

// Takes no lock, so the figure serves for display and may be out of date by the time a use is
// posted; the posting computes its own.
Decimal SaldoDisponivelVerba(int contrato)
{
    const Decimal total = ValorDecimal(SelecionarValor(QStringLiteral("select contratoverbavalortotal from contratoverba where contratoverbacod = :0"), contrato));
    return total - ValorDecimal(SelecionarValor(kSQLUsado, contrato));
}

// Starts with a separator because the text is appended to an observation that may already have
// content.
QString ObservacaoDescontoVerba(const Decimal &desconto, int contrato)
{
    return QStringLiteral(" - Desconto de R$") + desconto.paraTextoBR(2, true) + QStringLiteral(" referente ao contrato de verba cód:")
           + QString::number(contrato);
}

// Runs in the order lock, check, write. A refusal leaves before confirmar(), so nothing is kept.
int LancarUtilizacaoVerba(int contrato, TipoUtilizacaoVerba tipo, const QList<DescontoDocumentoVerba> &marcados, int empresa, int usuario)
{
    TTransacaoAtomica transacao;
    // the contract's row held until the commit: a second use waits and then sees this one
    auto lido = AbrirConsulta(QStringLiteral("select contratoverbavalortotal, contratoverbaforparcod from contratoverba "
                                             "where contratoverbacod = :0 for update"),
                              contrato);
    lido->primeiro();
    if (lido->eof()) throw Excecao(QStringLiteral("Contrato de verba não encontrado."));
    const Decimal total = ValorDecimal(lido->valor(0));
    const int fornecedor = ValorInteiro(lido->valor(1));
    Decimal soma;
    if (tipo == TipoUtilizacaoVerba::Dinheiro) {
        for (const DescontoDocumentoVerba &d : marcados) {
            if (d.desconto < Decimal()) throw Excecao(QStringLiteral("O desconto não pode ser negativo."));
            soma += d.desconto;
        }
        // Summed only after the contract's row is held, so that a use committed during the wait is
        // counted.
        const Decimal saldo = total - ValorDecimal(SelecionarValor(kSQLUsado, contrato));
        // Spending the exact balance is accepted. With a total of 1000 and 700 used, discounts of
        // 120 and 180 pass, while 120 and 180.01 are refused.
        if (soma > saldo) throw Excecao(kMensagemSaldoVerbaExcedido);
        // The grid may have been loaded long before, so each document is tested again with the
        // conditions of the listing. The lock keeps it from being settled by someone else between
        // this test and the update below.
        for (const DescontoDocumentoVerba &d : marcados) {
            const bool aberto = ExisteRegistro(
                QStringLiteral("select 1 from doc where doccod = :0 and docempparcod = :1 and docdevparcod = :2 and doctipo in ('CPF', 'CPO') "
                               "and docdbai is null and coalesce(docsta, '') not in ('RN', 'BA', 'EX') for update"),
                {d.documento, empresa, fornecedor});
            if (!aberto) throw Excecao(QStringLiteral("O documento %1 não está mais em aberto para este fornecedor.").arg(d.documento));
        }
    }
    // The code is drawn beforehand because the document links need it and the function returns it.
    const int uso = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('utilizacaoverba_utilizacaoverbacod_seq')")));
    // The use starts with value 0, which is final for goods and premiums; a money use gets its sum
    // at the end.
    ExecutarComando(QStringLiteral("insert into utilizacaoverba (utilizacaoverbacod, utilizacaoverbacontrverbacod, utilizacaoverbanfcod, "
                                   "utilizacaoverbavalorutilizado, utilizacaoverbatipouso, utilizacaoverbadtutilizacao, utilizacaoverbafunparcod, "
                                   "utilizacaoverbaobs, utilizacaoverbasta, utilizacaoverbadtlan, utilizacaoverbadtsta) "
                                   "values (:0, :1, 0, 0, :2, localtimestamp, :3, 'Utilização gerada automaticamente', 'LA', current_date, current_date)"),
                    {uso, contrato, TipoUsoVerba(tipo), usuario});
    if (tipo == TipoUtilizacaoVerba::Dinheiro) {
        for (const DescontoDocumentoVerba &d : marcados) {
            ExecutarComando(QStringLiteral("insert into utilizacaodoc (utilizacaodoccod, utilizacaodocutilizacaoverbacod, utilizacaodocdoccod, "
                                           "utilizacaodocvalor) values (nextval('utilizacaodoc_utilizacaodoccod_seq'), :0, :1, cast(:2 as numeric))"),
                            {uso, d.documento, d.desconto.paraTexto()});
            // this use's discount adds to whatever discount the document already had
            ExecutarComando(QStringLiteral("update doc set docdesc = coalesce(docdesc, 0) + cast(:0 as numeric), docdsta = now(), "
                                           "docobs = left(coalesce(docobs, '') || :1, 254) where doccod = :2 and docempparcod = :3"),
                            {d.desconto.paraTexto(), ObservacaoDescontoVerba(d.desconto, contrato), d.documento, empresa});
        }
        ExecutarComando(QStringLiteral("update utilizacaoverba set utilizacaoverbavalorutilizado = cast(:0 as numeric) where utilizacaoverbacod = :1"),
                        {soma.paraTexto(), uso});
    }
    transacao.confirmar();
    return uso;
}
