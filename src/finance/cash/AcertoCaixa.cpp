/*
 * Settles a cash box by moving its marked lines to another box. ResumoAcertoCaixa builds the
 * lines: one for the cash balance and one for each charge type with open documents. AcertarCaixa
 * checks destination, configuration and drawer amounts, then opens a transaction, locks both boxes
 * and compares a fresh summary with the loaded one. Each marked line then either hands its
 * documents to the new box or is posted through TransferirEntreCaixas.
 */
#include "finance/cash/AcertoCaixa.h"

#include "finance/cash/TransferenciaCaixa.h"
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QDateTime>
#include <algorithm>

namespace {

// The listed documents of a line: the company's open documents of the charge type owned by the
// box and launched up to the date.
const char *const kDocumentosLinhaAcerto =
    " where docempparcod = :e and docsta = 'LA' and docdonocxcod = :c and doctccod = :t and cast(docdlan as date) <= :d";

// Whether every marked line still holds what it held when the summary was loaded.
bool ResumoInalterado(const QList<TLinhaAcertoCaixa> &carregadas, const QList<TLinhaAcertoCaixa> &atuais)
{
    // Lines are paired by the cash flag and charge type; unmarked ones may change freely, since
    // they are not moved. Value and quantity are both compared because a total can hide a change:
    // one document of 50.00 replaced by two of 25.00 keeps the value but not the count.
    for (const TLinhaAcertoCaixa &l : carregadas) {
        if (!l.marcada) continue;
        const auto atual = std::find_if(atuais.cbegin(), atuais.cend(),
                                        [&l](const TLinhaAcertoCaixa &a) { return a.caixa == l.caixa && a.cobranca == l.cobranca; });
        if (atual == atuais.cend() || atual->valor != l.valor || atual->quantidade != l.quantidade) return false;
    }
    return true;
}

} // namespace

QList<TLinhaAcertoCaixa> ResumoAcertoCaixa(int caixa, const QDate &data, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    QList<TLinhaAcertoCaixa> linhas;
    const Decimal saldo = ValorDecimal(conexao.valor(
        QStringLiteral("select coalesce(round(fretsaldovlsaldo, 2), 0) from f_retornar_saldo_anterior(:0) where fretsaldocxcod = :1"),
        QVariantList{data.addDays(1), caixa}));
    // A zero balance gives no line, but a negative one does; RecusaFundoReserva then refuses it if
    // it is marked.
    if (!saldo.ehZero()) {
        TLinhaAcertoCaixa l;
        l.descricao = QStringLiteral("DINHEIRO (SALDO EM CAIXA)");
        l.tipoDocumento = QStringLiteral("CX");
        l.caixa = true;
        l.quantidade = 1;
        l.valor = saldo;
        l.lancaCaixa = true;
        linhas << l;
    }
    // These conditions must stay equal to kDocumentosLinhaAcerto: the totals shown here have to
    // cover the same documents that AcertarCaixa later updates.
    const auto q = conexao.abrir(QStringLiteral("select tccod, tcdes, coalesce(tctdoc, ''), count(distinct doccod), round(sum(docv), 2),"
                                                " coalesce(tclancx, 'N') from doc join tc on tccod = doctccod"
                                                " where docempparcod = :0 and docsta = 'LA' and docdonocxcod = :1 and cast(docdlan as date) <= :2"
                                                " group by tccod, tcdes, tctdoc, tclancx order by tcdes"),
                                 QVariantList{EmpresaAtual, caixa, data});
    for (q->primeiro(); !q->eof(); q->proximo()) {
        TLinhaAcertoCaixa l;
        l.cobranca = ValorInteiro(q->valor(0));
        l.descricao = ValorTexto(q->valor(1));
        l.tipoDocumento = ValorTexto(q->valor(2)).trimmed();
        l.quantidade = ValorInteiro(q->valor(3));
        l.valor = ValorDecimal(q->valor(4));
        // Decides the line's path in AcertarCaixa: "S" posts a cash transfer, anything else, null
        // included, only changes the documents' owner.
        l.lancaCaixa = ValorTexto(q->valor(5)).trimmed() == QLatin1String("S");
        linhas << l;
    }
    return linhas;
}

// Accepts a drawer amount from zero up to the line's value, both ends included; an empty string
// means accepted. A line of -10.00 is refused whatever the amount: 0 is already greater than
// -10.00.
QString RecusaFundoReserva(const TLinhaAcertoCaixa &linha)
{
    if (linha.gaveta < Decimal(0)) return QStringLiteral("O valor deixado na gaveta deve ser maior ou igual a zero.");
    if (linha.gaveta > linha.valor) return QStringLiteral("O valor deixado na gaveta deve ser menor ou igual que o valor que está na gaveta.");
    return {};
}

int FuncionarioFaltaCaixa(int origem, int cobranca, const QDate &data, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    // The employee registered on the box comes first; the fixed order makes the choice repeatable
    // when there are several.
    const int dono = ValorInteiro(conexao.valor(QStringLiteral("select funparcod from fun where funcxcod = :0 order by funparcod limit 1"), origem));
    if (dono > 0) return dono;
    // Otherwise the first of the line's documents that names an employee. The caller treats a
    // result of zero or less as none found.
    return ValorInteiro(conexao.valor(QStringLiteral("select docfunparcod from doc") + QString::fromLatin1(kDocumentosLinhaAcerto) +
                                          QStringLiteral(" and docfunparcod is not null order by doccod limit 1"),
                                      QVariantList{EmpresaAtual, origem, cobranca, data}));
}

void AcertarCaixa(const TDadosAcertoCaixa &d, const std::function<void(const QString &)> &avisar, TBancoDados *banco)
{
    const TConexaoServico conexao(banco);
    // The checks down to the drawer amounts run before the transaction opens, so a refusal here
    // holds no locks.
    if (d.destino <= 0) throw Excecao(QStringLiteral("Selecione o caixa para transferência."));
    if (d.destino == d.origem) throw Excecao(QStringLiteral("Os caixas devem ser diferentes."));
    // Only the existence of a 'TR' movement type is checked; its code is not used here.
    if (ValorInteiro(conexao.valor(QStringLiteral("select tcxmvcod from tcxmv where tcxmvsigla = 'TR' order by tcxmvcod limit 1"))) <= 0)
        throw Excecao(QStringLiteral("Não foi possível encontrar um Tipo de Movimentação de Crédito para transferência."));
    const auto conf = conexao.abrir(QStringLiteral("select coalesce(confcontacredtransfcx, 0), coalesce(confcontadebtransfcx, 0) from conf"
                                                   " where confempparcod = :0"),
                                    EmpresaAtual);
    const int contaCredito = conf->vazia() ? 0 : ValorInteiro(conf->valor(0));
    const int contaDebito = conf->vazia() ? 0 : ValorInteiro(conf->valor(1));
    if (contaCredito <= 0) throw Excecao(QStringLiteral("Não foi possível encontrar um Conta de Crédito para transferência. Informar no conf."));
    if (contaDebito <= 0) throw Excecao(QStringLiteral("Não foi possível encontrar um Conta de Débito para transferência. Informar no conf."));
    // Zero or less means no charge type is set for shortages, and the shortage step below is
    // skipped for all lines.
    const int cobrancaFalta = ValorInteiro(conexao.valor(QStringLiteral("select confconta_tc_falta from confconta order by confcontacod limit 1")));
    for (const TLinhaAcertoCaixa &l : d.linhas) {
        // Drawer amounts are tested on marked cash lines only.
        if (!l.marcada || !l.caixa) continue;
        const QString recusa = RecusaFundoReserva(l);
        if (!recusa.isEmpty()) throw Excecao(recusa);
    }

    TTransacaoServico transacao(conexao, &d);
    // both boxes locked before anything is read or written, lowest code first (the order of
    // every cash writer); the summary is read again under the lock: a second station that
    // adjusted the box meanwhile, or a movement posted since the load, refuses the adjustment
    conexao.executar(QStringLiteral("select cxcod from cx where cxcod in (:0, :1) order by cxcod for update"), QVariantList{d.origem, d.destino});
    // Given conexao.banco(), so that this read goes through the connection that holds the locks.
    if (!ResumoInalterado(d.linhas, ResumoAcertoCaixa(d.origem, d.data, conexao.banco())))
        throw Excecao(QStringLiteral("O resumo do caixa mudou desde que foi carregado. Carregue-o novamente."));
    // Read once, so all documents moved in this run carry the same time.
    const QDateTime agora = conexao.dataHoraServidor();
    for (const TLinhaAcertoCaixa &l : d.linhas) {
        if (!l.marcada) continue;
        // Same order as the placeholders in kDocumentosLinhaAcerto: company, box, charge type,
        // date. Values for a "set" part are put in front, as that part comes first in the
        // statement.
        const QVariantList documentos{EmpresaAtual, d.origem, l.cobranca, d.data};
        // Must come before the change of owner below: that update sets docdonocxcod to the
        // destination, after which the filter on the origin box would no longer find these
        // documents.
        if (!l.caixa && cobrancaFalta > 0 && l.cobranca == cobrancaFalta) {
            const int funcionario = FuncionarioFaltaCaixa(d.origem, l.cobranca, d.data, conexao.banco());
            if (funcionario <= 0) throw Excecao(QStringLiteral("Não foi possível encontrar o funcionário do caixa para lançar o vale."));
            // The notice is optional; the update happens with or without it.
            if (avisar)
                avisar(QStringLiteral("Sera lançado um vale para o funcionário \n") +
                       ValorTexto(conexao.valor(QStringLiteral("select parfan from par where parcod = :0"), funcionario)) +
                       QStringLiteral(" no valor de R$") + l.valor.paraTextoBR(2));
            // the employee owes the shortage back
            conexao.executar(QStringLiteral("update doc set doctipo = 'CRV', docdevparcod = :f") + QString::fromLatin1(kDocumentosLinhaAcerto),
                             QVariantList{funcionario} + documentos);
        }
        // Nothing is posted for these lines: the documents themselves move to the destination,
        // with the user and time of the change.
        if (!l.lancaCaixa) {
            conexao.executar(QStringLiteral("update doc set docdonocxcod = :n, docdonousuparcod = :u, docdonodt = :a") +
                                 QString::fromLatin1(kDocumentosLinhaAcerto),
                             QVariantList{d.destino, ParceiroUsuarioLogado, agora} + documentos);
            continue;
        }
        // Nothing is left to transfer on this line, so no movement is created.
        if (!(l.Liquido() > Decimal(0))) continue;
        TDadosTransferencia t;
        t.origem = d.origem;
        t.destino = d.destino;
        t.contaDebito = contaDebito;
        t.contaCredito = contaCredito;
        t.tipoCobranca = l.cobranca;
        t.emitirCheque = false;
        t.conciliacaoDebito = d.conciliacao;
        t.conciliacaoCredito = d.conciliacao;
        // Each side's note names the other box. From box 3 to box 1, the debit ends in "Cx.Dest:1"
        // and the credit in "Cx.Orig:3".
        t.obsDebito = QStringLiteral("ACERTO-Deb.Transf-Cx.Dest:") + QString::number(d.destino);
        t.obsCredito = QStringLiteral("ACERTO-Cred.Transf-Cx.Orig:") + QString::number(d.origem);
        t.valor = l.Liquido();
        TransferirEntreCaixas(t, conexao.banco());
    }
    // Reached only when no line has thrown, so the marked lines are confirmed together.
    transacao.confirmar();
}
