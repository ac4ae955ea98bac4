/*
 * Gives a CT-e its number and series and books the matching title, in a single transaction that
 * starts by locking the CT-e row. Everything later depends on the status read under that lock,
 * which makes a repeated call harmless. The number has to be written before the title is built,
 * since the title carries it as its document number.
 */
#include "edocs/cte/ServicoCTeFaturar.h"

#include "framework/business/LancamentoTitulos.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/session/Sessao.h"

#include <QDateTime>

void TServicoCTeFaturar::Faturar()
{
    // Taken once, before any wait for the lock, so the CT-e's change time and the title's entry
    // time are the same instant.
    const QDateTime inicio = QDateTime::currentDateTime();
    TControleTransacao::Executar(this, [&] {
        // the row locked: a second workstation generating this CT-e waits and then finds it "FT"
        const auto cte = AbrirConsulta(QStringLiteral("select ctesta, cteempparcod, cteopnfcod, ctedestparcod, ctevl from cte where ctecod = :0 for update"),
                                       m_ctecod);
        if (cte->vazia()) throw Excecao(QStringLiteral("Não foi possível encontrar o CT-e Código: %1").arg(m_ctecod));
        const QString status = cte->texto(QStringLiteral("ctesta")).trimmed();
        // Leaves only the lambda, so the transaction ends normally with nothing changed. The test
        // comes before f_seqnf, otherwise a second call would draw another number for the same
        // CT-e.
        if (status == QLatin1String("FT")) return;
        if (status == QLatin1String("EX")) throw Excecao(QStringLiteral("Esse CTe já foi cancelado"));
        const int empresa = cte->inteiro(QStringLiteral("cteempparcod"));
        const int operacao = cte->inteiro(QStringLiteral("cteopnfcod"));
        const auto seq = AbrirConsulta(QStringLiteral("select numero,serie from f_seqnf(:0,:1)"), {EmpresaAtual, operacao});
        // No row and a number of zero or less are treated alike. The raise below also protects the
        // reading of the series, which needs a row.
        const int numero = seq->vazia() ? 0 : seq->inteiro(QStringLiteral("numero"));
        if (numero <= 0) throw Excecao(QStringLiteral("Não foi possível obter o numero e a série para esse CTe"));
        const QString serie = seq->texto(QStringLiteral("serie")).trimmed();
        ExecutarComando(QStringLiteral("update cte set ctenum = :0, cteserie = :1, ctesta = 'FT', ctealtusuparcod = :2, ctealthorario = :3 "
                                       "where ctecod = :4"),
                        {numero, serie, ParceiroUsuarioLogado, inicio, m_ctecod});
        const auto parcelas = AbrirConsulta(
            QStringLiteral("select cteplpgparc, cteplpgtccod, cteplpgv, cteplpgdtvenc from cteplpg where cteplpgctecod = :0 order by cteplpgparc"),
            m_ctecod);
        // The return keeps the update above: number, series and "FT" stay, without a title.
        if (parcelas->vazia()) return;   // an operation that creates no receivable: numbered only
        const auto op = AbrirConsulta(QStringLiteral("select coalesce(opnf_conta_id, 0) as conta, coalesce(opnf_cc_id, 0) as cc from opnf where opnfcod = :0"),
                                      operacao);
        // The title's total comes from the CT-e row read under the lock, while the instalments are
        // copied as proposed in cteplpg; the two are not compared here. The recipient is both
        // partner and debtor, and a missing operation row leaves account and cost centre at 0.
        TTituloLancamento t;
        t.empresa = empresa;
        t.tipo = QStringLiteral("CRC");
        t.modg = QStringLiteral("FT");
        t.parceiro = cte->inteiro(QStringLiteral("ctedestparcod"));
        t.devedor = t.parceiro;
        t.docnum = numero;
        t.docserie = serie;
        t.notaFiscal = QString::number(numero);
        t.ctecod = m_ctecod;
        t.lancamento = inicio;
        t.valor = cte->decimal(QStringLiteral("ctevl"));
        t.conta = op->vazia() ? 0 : op->inteiro(QStringLiteral("conta"));
        t.centroCusto = op->vazia() ? 0 : op->inteiro(QStringLiteral("cc"));
        for (parcelas->primeiro(); !parcelas->eof(); parcelas->proximo())
            t.parcelas << TParcelaLancamento{parcelas->inteiro(QStringLiteral("cteplpgparc")), parcelas->inteiro(QStringLiteral("cteplpgtccod")),
                                             parcelas->decimal(QStringLiteral("cteplpgv")), parcelas->data(QStringLiteral("cteplpgdtvenc"))};
        // A failure here also undoes the number and the "FT" status, so the CT-e can be generated
        // again from the start.
        LancamentoTitulos().LancarTitulo(t);
    });
}
