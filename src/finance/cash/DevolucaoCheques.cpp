/*
 * Moves cheques between statuses in doc and keeps the cash movement, the customer and the docs
 * history in step with them. Devolver checks the whole list first, asking PodeReapresentar about
 * the rows to be re-presented, then opens one transaction and takes the cheques one by one: source
 * of the money, box dates, row lock, debit, new status, customer block, history. Reapresentar
 * later picks up the cheques that Devolver left in "DR" and turns them into "RE". A refusal in
 * either leaves by exception before confirmar, so one bad cheque stops the whole list.
 */
#include "finance/cash/DevolucaoCheques.h"

#include "finance/titles/model/MovimentoCaixaDocumento.h"
#include "finance/titles/ExcecaoCaixaFechado.h"
#include "finance/titles/model/ConexaoServico.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QDateTime>

// The "DR" tested here is the reason's tdvchsigla and forbids re-presentation; docsta is another
// column, where Devolver writes "DR" for a cheque that may be re-presented. A reason with a null
// sigla reads as '' and is allowed, while an unknown code gets the same refusal as code 0.
QString TServicoDevolucaoCheques::PodeReapresentar(int motivo) const
{
    if (motivo < 1) return QStringLiteral("Informe a Alínea para reapresentar o cheque.");
    const TConexaoServico conexao(m_banco);
    const auto m = conexao.abrir(QStringLiteral("select coalesce(tdvchsigla, ''), tdvchdes from tdvch where tdvchcod = :0"), motivo);
    if (m->vazia()) return QStringLiteral("Informe a Alínea para reapresentar o cheque.");
    if (ValorTexto(m->valor(0)).trimmed() == QLatin1String("DR"))
        return QStringLiteral("Alínea ") + ValorTexto(m->valor(1)) + QStringLiteral(" não permite a reapresentação de cheques.");
    return {};
}

void TServicoDevolucaoCheques::Devolver(int caixa, const QList<TChequeDevolvido> &cheques)
{
    if (caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    if (cheques.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    const TConexaoServico conexao(m_banco);
    // With several "CHDV" charge types the lowest tccod is taken, so the choice does not vary
    // between runs.
    const int cobranca = ValorInteiro(conexao.valor(QStringLiteral("select tccod from tc where tctdoc = 'CHDV' order by tccod limit 1")));
    if (cobranca < 1) throw Excecao(QStringLiteral("Para essa operação é necessário cadastrar cobrança \"CHDV\" para cheque devolvido."));
    const int tipoMovimento = TipoMovimentoSigla(conexao, QStringLiteral("CHDV"));
    if (tipoMovimento < 1)
        throw Excecao(QStringLiteral("Para essa operação é necessário cadastrar um tipo de movimentação de caixa com sigla \"CHDV\" para estorno "
                                     "de cheque por motivo de devolução."));
    // Serves the refusal texts only: the number is looked up when a row fails, not for each row.
    const auto numeroCheque = [&conexao](int doccod) {
        return ValorTexto(conexao.valor(QStringLiteral("select docnum from doc where doccod = :0"), doccod));
    };
    // every row's reason and date before anything is written
    for (const TChequeDevolvido &c : cheques) {
        // The test on the left short-circuits, so a code below 1 is refused without querying
        // tdvch.
        if (c.motivo < 1 || conexao.abrir(QStringLiteral("select 1 from tdvch where tdvchcod = :0"), c.motivo)->vazia())
            throw Excecao(QStringLiteral("Informe o motivo de devolução do documento ") + numeroCheque(c.doccod) + u'.');
        if (!c.data.isValid()) throw Excecao(QStringLiteral("Informe a data de devolução do documento ") + numeroCheque(c.doccod) + u'.');
        if (c.reapresentar) {
            const QString recusa = PodeReapresentar(c.motivo);
            if (!recusa.isEmpty()) throw Excecao(recusa);
        }
    }

    const QString obs = QStringLiteral("Movimento referente a estorno por cheque devolvido.");
    TTransacaoServico transacao(conexao, this);
    for (const TChequeDevolvido &c : cheques) {
        // what put the cheque's money into a box: its own live credit, or the grouped custody movement it points at
        auto mov = conexao.abrir(QStringLiteral("select cxmvcxcod, cxmvv from cxmv join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvdoccod = :0"
                                                " and cxmvempparcod = :1 and cxmvsta = 'B' and cxmvtipo = 'C' and coalesce(cxmv_legado, 'N') <> 'S'"
                                                " and tcxmvsigla <> 'EL' order by cxmvcod desc limit 1"),
                                 QVariantList{c.doccod, EmpresaAtual});
        // Reached when the cheque has no live credit of its own; of several, the query above took
        // the highest cxmvcod. The grouped movement carries no cxmvdoccod and its cxmvv is not the
        // value of one cheque, so the amount is rebuilt from the document: docv 500, discount 20
        // and interest 5 give 485.
        if (mov->vazia())
            mov = conexao.abrir(QStringLiteral("select cxmvcxcod, docv - coalesce(docdescb, 0) + coalesce(docjurosb, 0) from doc"
                                               " join cxmv on cxmvcod = doccxmvcod and cxmvempparcod = docempparcod"
                                               " where doccod = :0 and docempparcod = :1 and cxmvdoccod is null and cxmvsta = 'B' and cxmvtipo = 'C'"),
                                QVariantList{c.doccod, EmpresaAtual});
        // No movement found leaves box 0 and debit 0: the holding box is not checked and no debit
        // is posted, yet the cheque still changes status.
        const int caixaDono = mov->vazia() ? 0 : ValorInteiro(mov->valor(0));
        const Decimal debito = mov->vazia() ? Decimal(0) : ValorDecimal(mov->valor(1));
        // the boxes in code order, before the cheque: the holding box must accept the return date, and so must the new holder
        const QDateTime dia(c.data, QTime());
        // Ascending codes: holder 3 and typed box 5 are checked as 3, 5; holder 7 and typed box 5
        // as 5, 7; equal codes are checked once, by the middle line. An invalid QTime beside a
        // valid date makes dia the midnight of the return date.
        if (caixaDono > 0 && caixaDono < caixa) VerificarCaixaFechado(caixaDono, dia, conexao.banco());
        VerificarCaixaFechado(caixa, dia, conexao.banco());
        if (caixaDono > caixa) VerificarCaixaFechado(caixaDono, dia, conexao.banco());

        // The lock names doc because tc is on the nullable side of the left join, which PostgreSQL
        // refuses to lock. It lasts until the transaction ends, so the status read here still
        // holds at the update below.
        const auto d = conexao.abrir(QStringLiteral("select docsta, docnum, docdevparcod, doc_conta_id, doc_cc_id, coalesce(tctdoc, '') from doc"
                                                    " left join tc on tccod = doctccod where doccod = :0 and docempparcod = :1 for update of doc"),
                                     QVariantList{c.doccod, EmpresaAtual});
        if (d->vazia()) throw Excecao(QStringLiteral("Documento %1 não encontrado.").arg(c.doccod));
        // A cheque listed twice is refused on its second pass: the first one already left it in
        // "LA" or "DR", which the test below does not accept.
        const QString status = ValorTexto(d->valor(0)).trimmed();
        const QString numero = ValorTexto(d->valor(1));
        // under the lock: returned, reversed or renegotiated by another workstation meanwhile
        if (status != QLatin1String("BA") && status != QLatin1String("AN") && status != QLatin1String("CS"))
            throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" não está baixado, antecipado ou em custódia."));
        const QString tctdoc = ValorTexto(d->valor(5)).trimmed();
        // "CHDV" is accepted because a returned cheque keeps that charge type after Reapresentar;
        // once settled again, it can be returned a second time.
        if (tctdoc != QLatin1String("CH") && tctdoc != QLatin1String("CHDV"))
            throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" não é um cheque."));
        if (debito > Decimal(0)) {
            TMovimentoCaixaDocumento m;
            m.empresa = EmpresaAtual;
            m.tipoMovimento = tipoMovimento;
            m.numeroDocumento = numero;
            m.tipo = QStringLiteral("D");
            // The debit goes to the box that received the money, not to the box typed, which only
            // becomes the cheque's new holder below.
            m.caixa = caixaDono;
            m.valor = debito;
            m.conta = d->valor(3);
            m.centroCusto = d->valor(4);
            m.documento = c.doccod;
            m.conciliacao = c.data;
            m.obs = obs;
            m.obsHistorico = obs;
            InserirMovimentoCaixaDocumento(conexao, m);
        }
        const QString novo = c.reapresentar ? QStringLiteral("DR") : QStringLiteral("LA");
        // The new holder, the "CHDV" charge type and the return data are written together, and
        // both payment dates are cleared so that the cheque counts as open. The where clause
        // repeats the status read under the lock, and a count other than 1 aborts the run.
        const int alterados = conexao.executar(
            QStringLiteral("update doc set docsta = :0, docdsta = localtimestamp, docfunparcod = :1, doccheqdevusuparcod = :2, doctccod = :3,"
                           " doccheqdevdt = :4, doctdvchcod = :5, docdpag = null, docdbai = null, docdonocxcod = :6, docdonousuparcod = :7,"
                           " docdonodt = localtimestamp where doccod = :8 and docempparcod = :9 and docsta = :10"),
            QVariantList{novo, ParceiroUsuarioLogado, ParceiroUsuarioLogado, cobranca, dia, c.motivo, caixa, ParceiroUsuarioLogado, c.doccod,
                         EmpresaAtual, status});
        if (alterados != 1) throw Excecao(QStringLiteral("O Documento: ") + numero + QStringLiteral(" não está baixado, antecipado ou em custódia."));
        // The block is keyed by the document's docdevparcod. With two returned cheques of one
        // customer, clibloqobs ends up with the number of the second.
        conexao.executar(QStringLiteral("update cli set clibloq = 'S', clibloqd = current_date, clibloqobs = :0 where cliparcod = :1"),
                         QVariantList{QStringLiteral("CHEQ DEVOLVIDO: ") + numero, d->valor(2)});
        // Each status change needs its docs row: TEstornoBaixaLado reads this history to find the
        // status a document goes back to.
        conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)"
                                        " values (:0, :1, :2, localtimestamp, :3)"),
                         QVariantList{EmpresaAtual, c.doccod, novo, ParceiroUsuarioLogado});
    }
    transacao.confirmar();
}

void TServicoDevolucaoCheques::Reapresentar(const QList<int> &cheques)
{
    if (cheques.isEmpty()) throw Excecao(QStringLiteral("Selecione ao menos um documento."));
    const TConexaoServico conexao(m_banco);
    TTransacaoServico transacao(conexao, this);
    for (int c : cheques) {
        // No prior select is needed, as the update itself tests docsta = 'DR'. A cheque of another
        // company, one already re-presented or a repeated code in the list matches no row and
        // undoes the whole run. Charge type and holder stay as Devolver set them.
        const int alterados = conexao.executar(QStringLiteral("update doc set docsta = 'RE', docdsta = localtimestamp, docfunparcod = :0, docdpag = null,"
                                                              " docdbai = null where doccod = :1 and docempparcod = :2 and docsta = 'DR'"),
                                               QVariantList{ParceiroUsuarioLogado, c, EmpresaAtual});
        if (alterados != 1)
            throw Excecao(QStringLiteral("O Documento: ") +
                          ValorTexto(conexao.valor(QStringLiteral("select docnum from doc where doccod = :0"), c)) +
                          QStringLiteral(" não está mais devolvido para reapresentação."));
        conexao.executar(QStringLiteral("insert into docs (docsdocempparcod, docsdoccod, docsdocsta, docsd, docsfunparcod)"
                                        " values (:0, :1, 'RE', localtimestamp, :2)"),
                         QVariantList{EmpresaAtual, c, ParceiroUsuarioLogado});
    }
    transacao.confirmar();
}
