// "Notas de Serviço" offscreen: typing, the save's refusals shown as warnings with the typed
// data kept, the instalment panel, the save, reloading and billing.
#include "FaturamentoTeste.h"

#include "framework/db/ConsultasSQL.h"
#include "sales/invoicing/ClienteNotaServico.h"
#include "sales/invoicing/FormPVServ.h"
#include "sales/invoicing/FormPVServBusca.h"
#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "support/EscolhaPesquisa.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// Adds a service operation, a service and customer data to the invoicing base, with helpers that
// type a header and a service line into the window as a user would.
class FormPVServTest : public BaseFaturamento {
protected:
    void SetUp() override
    {
        BaseFaturamento::SetUp();
        // Operation and service share code 9201, as keys of different tables. The service's list
        // value of 100 is what later tests expect in the total field, and the tax number is what
        // the customer panel shows.
        for (const QString &sql :
             {QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnftopnfcod) values "
                             "(9201, 'PRESTACAO DE SERVICO', 'S', 'A', 'SE', 'S', 'SE')"),
              QStringLiteral("insert into proserv (proservcod, proservdes, proservvl) values (9201, 'MANUTENCAO', 100)"),
              QStringLiteral("update cli set cliruaent = 'RUA A', clibaient = 'CENTRO' where cliparcod = 901"),
              QStringLiteral("update par set parcnpjcpf = '11.222.333/0001-81' where parcod = 901")})
            ExecutarComando(sql);
        // The responder is one object for the whole process; texts or answers left by an earlier
        // test would otherwise be taken for those of this one.
        RespondedorDialogos::instancia().limpar();
    }
    // Needs a window already in editing mode, so tests click tbNovo first. setText does not emit
    // editingFinished, so the checks and defaults that come with leaving a field do not run here.
    static void preencher(TFormPVServ &j)
    {
        j.EditCliente->setText(QStringLiteral("901"));
        j.EditOperacao->setText(QStringLiteral("9201"));
        j.EditCentroCusto->setText(QStringLiteral("1"));
        j.EditConta->setText(QStringLiteral("1"));
    }
    // The amount given is the line's total, not the unit value, with a decimal comma. The service
    // field is not left, so the list value does not overwrite that total and no question comes up
    // about a service already entered.
    static void adicionar(TFormPVServ &j, const QString &servico, const QString &qtde, const QString &total)
    {
        j.EditServico->setText(servico);
        j.EditQtde->setText(qtde);
        j.EditVlTotal->setText(total);
        j.bbAdicionarItem->click();
    }
};

// One note goes through its whole life: three refused saves, the save, a reload in a second
// window, billing and a refused deletion. Each stage works on what the one before left, so the
// ASSERT_ checks end the test where the later steps would have no note.
TEST_F(FormPVServTest, DigitaGravaComAsRegrasDasParcelasEFatura)
{
    TFormPVServ j;
    EXPECT_FALSE(j.tbGravar->isEnabled());
    j.tbNovo->click();
    ASSERT_TRUE(j.Editando());
    preencher(j);
    auto &r = RespondedorDialogos::instancia();
    // The window has neither services nor instalments, and the message names the services: that
    // check comes first. The missing plan is reported by the next save, once a line exists.
    j.tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Um Pedido deve ter ao menos um Item lançado."))) << r.ultimoTexto().toStdString();
    adicionar(j, QStringLiteral("9201"), QStringLiteral("1"), QStringLiteral("100,01"));
    adicionar(j, QStringLiteral("9201"), QStringLiteral("2"), QStringLiteral("150,01"));   // the same service replaces its line
    EXPECT_EQ(j.GridItens->rowCount(), 1);
    // 150,01 and not 250,02: the second entry took the place of the first instead of adding to it.
    EXPECT_EQ(j.EditTotal->text(), QStringLiteral("150,01"));
    EXPECT_FALSE(j.EditCliente->isEnabled());   // the party stays once there are services
    j.tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Um Pedido deve ter ao menos um plano de pagamento lançado."))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(j.EditOperacao->text(), QStringLiteral("9201"));   // the typed data stays

    j.EditQtParcelas->setText(QStringLiteral("3"));
    j.EditTipoCobranca->setText(QString::number(Carteira));
    j.bbGerarParcelas->click();
    ASSERT_EQ(j.GridParcelas->rowCount(), 3);
    // Deleting an instalment asks for confirmation, so the answer is queued before the call.
    r.responder(QStringLiteral("Sim"));
    // The total is shared again over the instalments that are left. 150,01 in two parts gives
    // 75,01 and 75,00, which add up exactly, and the last one is renumbered 2.
    j.ExcluirParcela(1);
    ASSERT_EQ(j.Nota().parcelas.size(), 2);
    EXPECT_EQ(j.GridParcelas->item(0, 2)->text(), QStringLiteral("75,01"));   // the odd cent on the first
    EXPECT_EQ(j.GridParcelas->item(1, 2)->text(), QStringLiteral("75,00"));
    EXPECT_EQ(j.GridParcelas->item(1, 0)->text(), QStringLiteral("2"));
    // a letter in a code is refused before any SQL
    j.EditConta->setText(QStringLiteral("1a"));
    j.tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("não é um código válido"))) << r.ultimoTexto().toStdString();
    // The code is put right in the same window: a refused save leaves it in editing mode with
    // everything else still typed.
    j.EditConta->setText(QStringLiteral("1"));
    ASSERT_TRUE(j.Gravar()) << r.ultimoTexto().toStdString();
    // The save writes the new code back into the window's note, from where the queries below take
    // it.
    const int servcod = j.Nota().servcod;
    ASSERT_GT(servcod, 0);
    EXPECT_FALSE(j.Editando());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from serv where servcod = :0 and servsta = 'AA' and servvltotal = 150.01"), servcod), 1);
    // Two rows, not three: the instalment deleted in the window never reached the database.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from servplpg where servplpgpvcod = :0"), servcod), 2);
    EXPECT_TRUE(j.LabelSituacao->text().contains(QStringLiteral("ABERTO")));

    // reloaded from the database as saved, then billed
    TFormPVServ outra;
    // A second window shares nothing with the first, so what it shows can only have come from the
    // stored rows.
    ASSERT_TRUE(outra.Carregar(servcod));
    EXPECT_EQ(outra.GridItens->rowCount(), 1);
    EXPECT_EQ(outra.EditTotal->text(), QStringLiteral("150,01"));
    EXPECT_TRUE(outra.tbAlterar->isEnabled() && outra.tbFaturar->isEnabled());
    r.limpar();
    // Two dialogs follow the click: the question whether to bill, then the notice of success.
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    outra.tbFaturar->click();
    // Billing may show several texts, so they are joined and searched as a whole instead of
    // looking at the last one.
    EXPECT_TRUE(r.textos().join(QLatin1Char('|')).contains(QStringLiteral("Serviço Faturado com Sucesso."))) << r.textos().join(QLatin1Char('|')).toStdString();
    // Trimmed, so that padding in the status column does not matter.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select servsta from serv where servcod = :0"), servcod)).trimmed(), QStringLiteral("FT"));
    EXPECT_FALSE(outra.tbAlterar->isEnabled());
    EXPECT_FALSE(outra.tbExcluir->isEnabled());
    // a billed invoice is not deleted from here
    r.limpar();
    // Called directly, because click() on the disabled tbExcluir would do nothing. This shows that
    // the method refuses by itself and does not rely on the button's state.
    outra.Excluir();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Pedido já foi Faturado."))) << r.ultimoTexto().toStdString();
    // A code without a row makes Carregar return false.
    EXPECT_FALSE(outra.Carregar(999999));
}

TEST_F(FormPVServTest, ItemIncompletoRecusadoNaOrdemDosCampos)
{
    // The three fields of a service line as typed, and the end of the warning they must bring.
    struct Caso {
        const char *servico, *qtde, *total, *mensagem;
    };
    // The checks run in the order service, total, quantity, and rows with more than one bad field
    // show it: with no service and zeros elsewhere the service is named, and 9201 with both zeros
    // is refused for its total. Empty and '0' get the same message.
    const Caso casos[] = {
        {"", "1", "10", "Informe o Serviço."},
        {"", "0", "0", "Informe o Serviço."},
        {"9201", "1", "", "Informe o valor Total do Serviço."},
        {"9201", "0", "0", "Informe o valor Total do Serviço."},
        {"9201", "", "10", "A quantidade deve ser maior que zero!"},
        {"9201", "0", "10", "A quantidade deve ser maior que zero!"},
    };
    // One window serves every case: a refusal adds no line, and adicionar writes all three fields
    // again, so nothing carries over.
    TFormPVServ j;
    j.tbNovo->click();
    ASSERT_TRUE(j.Editando());
    preencher(j);
    auto &r = RespondedorDialogos::instancia();
    for (const Caso &c : casos) {
        r.limpar();
        adicionar(j, QString::fromUtf8(c.servico), QString::fromUtf8(c.qtde), QString::fromUtf8(c.total));
        EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << c.mensagem << " | " << r.ultimoTexto().toStdString();
        EXPECT_EQ(j.GridItens->rowCount(), 0) << c.mensagem;
    }
}

// Covers two dialogs: the search for service notes, and the choice of authorised invoices to be
// referred to. The first works on two saved notes, one open and one marked as billed; the second
// on three invoices inserted by SQL.
TEST_F(FormPVServTest, BuscaENotasReferenciaveis)
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (9901, 'CIDADE', 'SP') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into loc (loccod, locdes) values (9901, 'CENTRO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update cli set climuncodent = 9901, cliloccod = 9901 where cliparcod = 901"));
    // Saves a note straight through GravarNotaServico, without a window, and returns its code. The
    // note has one service line of 100 and one instalment.
    auto nova = [] {
        TNotaServico n;
        n.empresa = Empresa;
        n.cliente = 901;
        n.operacao = 9201;
        n.centroCusto = 1;
        n.conta = 1;
        n.itens = {TItemNotaServico{9201, Decimal(1), Decimal(100), {}, 0, {}, {}, {}, {}, {}}};
        // Total() reads the items, so they must be filled in before the instalments are generated
        // from it.
        n.parcelas = GerarParcelasServico(n.Total(), 1, 30, Carteira, QDate::currentDate().addDays(30));
        return GravarNotaServico(n);
    };
    const int aberta = nova(), faturada = nova();
    // The status is set by SQL instead of by billing, as the search only has to tell the two notes
    // apart by it.
    ExecutarComando(QStringLiteral("update serv set servsta = 'FT' where servcod = :0"), faturada);
    auto &r = RespondedorDialogos::instancia();
    {
        TFormPVServBusca busca;
        EXPECT_TRUE(busca.cbAberto->isChecked() && !busca.cbFaturado->isChecked());
        // Two notes exist, but the search opens with the open ones ticked alone, so one is listed.
        ASSERT_EQ(busca.Query().quantidadeRegistros(), 1);
        EXPECT_EQ(busca.Query().campo(QStringLiteral("servcod")).inteiro(), aberta);
        // Ticking the billed ones adds them to the open ones; it does not replace them.
        busca.cbFaturado->click();
        EXPECT_EQ(busca.Query().quantidadeRegistros(), 2);
        busca.EditCliente->setText(QStringLiteral("9o1"));   // letters: refused before any SQL
        EXPECT_FALSE(busca.Selecionar());
        EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("não é um código válido")));
        busca.EditCliente->setText(QStringLiteral("901"));
        ASSERT_TRUE(busca.Selecionar());
        // the rows' colours: black open, grey billed, green with the NF-e authorised
        for (int l = 0; l < busca.Query().quantidadeRegistros(); ++l) {
            // CorLinha takes a row number, while the code is read from the current record, so the
            // query is moved to the same row first.
            busca.Query().irParaPosicao(l);
            const bool faturado = busca.Query().campo(QStringLiteral("servcod")).inteiro() == faturada;
            EXPECT_EQ(busca.CorLinha(l), faturado ? QColor(128, 128, 128) : QColor(Qt::black)) << l;
        }
        // Escolher takes the current record, which localizar has just set to the billed note.
        busca.Query().localizar(QStringLiteral("servcod"), faturada);
        busca.Escolher();
        EXPECT_EQ(busca.Escolhido(), faturada);
    }
    // authorised invoices of the party over a range of days, one already listed
    int notas[3] = {};
    // The invoices are numbered 701, 702 and 703 and issued today, 3 days ago and 6 days ago. A
    // range from five days ago until today therefore takes in the first two.
    for (int i = 0; i < 3; ++i) {
        notas[i] = ValorInteiro(SelecionarValor(
            QStringLiteral("insert into nf (nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nftipoemissao, nfdtemi, nfvl) "
                           "values (900, 901, :0, '1', 9001, 'FT', 'P', current_date - cast(:1 as integer), 10) returning nfcod"),
            {701 + i, i * 3}));
        // The protocol number in this row is what makes an invoice count as authorised in this
        // test.
        ExecutarComando(QStringLiteral("insert into nfe (nfenfcod, nfenfempparcod, nfe_infprot_nprot) values (:0, 900, '135')"), notas[i]);
    }
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'C' where opnfcod = 9001"));
    TFormPVServIncluirNF incluir(901, {notas[2]});
    EXPECT_EQ(incluir.Query().quantidadeRegistros(), 1);   // today only
    incluir.Dti->setDate(QDate::currentDate().addDays(-5));
    ASSERT_TRUE(incluir.Selecionar());
    EXPECT_EQ(incluir.Query().quantidadeRegistros(), 2);   // from five days ago until today
    incluir.EditCarregamento->setText(QStringLiteral("1x"));
    EXPECT_FALSE(incluir.Selecionar());
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Informe somente números no carregamento.")));
    incluir.EditCarregamento->clear();
    // The list is read again with the load field empty, so the marks below work on two rows. The
    // refused call before it ended with the warning.
    ASSERT_TRUE(incluir.Selecionar());
    // the check column's title marks every row, then none
    incluir.MarcarTodas();
    EXPECT_EQ(incluir.Marcadas().size(), 2);
    incluir.MarcarTodas();
    EXPECT_TRUE(incluir.Marcadas().isEmpty());
    EXPECT_EQ(incluir.CorLinha(0), QColor(Qt::black));
    // a space in the grid marks the row, again unmarks it
    incluir.Query().primeiro();
    // The key goes to the grid and acts on the current record, so the query is put on its first
    // record beforehand.
    incluir.Grid->setFocus();
    QTest::keyClick(incluir.Grid, Qt::Key_Space);
    EXPECT_EQ(incluir.Marcadas().size(), 1);
    QTest::keyClick(incluir.Grid, Qt::Key_Space);
    EXPECT_TRUE(incluir.Marcadas().isEmpty());
    // Esc asks; No stays
    r.limpar();
    r.responder(QStringLiteral("Não"));
    QTest::keyClick(&incluir, Qt::Key_Escape);
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(incluir.result(), 0);
    // Reaching this with the dialog still usable is the proof that No kept it open. Marcar then
    // marks the record found here.
    ASSERT_TRUE(incluir.Query().localizar(QStringLiteral("nfcod"), notas[1]));
    incluir.Marcar();
    incluir.bbIncluir->click();
    EXPECT_TRUE(incluir.Confirmado());
    // The result holds invoice codes, not row positions, and just the marked one.
    EXPECT_EQ(incluir.Marcadas(), QList<int>{notas[1]});
}

// The customer typed: one blocked automatically (an overdue instalment, a returned cheque, the
// cheque named when both) is refused with his analysis shown, unless he accepts orders and the
// user goes on; a service typed before the customer is refused.
TEST_F(FormPVServTest, ChecagensDoClienteAoEscolher)
{
    // Each case sets the customer's two flags and the documents he owes, then gives the answer to
    // the question and the warning expected; an empty text means no question or no warning.
    struct Caso {
        const char *nome;
        const char *bloqueio, *negociacao;
        bool atraso, cheque;
        const char *resposta;   // to the negotiation question
        const char *mensagem;   // the warning ("" accepted)
    };
    // The first case has both an overdue instalment and a returned cheque, yet passes, because
    // clibloqauto 'N' turns the automatic block off. The last two have the same data and differ in
    // the answer alone: Sim keeps the customer, Não brings the same warning as for one who accepts
    // no orders.
    const Caso casos[] = {
        {"sem bloqueio automático", "N", "N", true, true, "", ""},
        {"parcela em atraso", "S", "N", true, false, "",
         "Lançamento de Serviços bloqueado automaticamente devido parcela em atraso. Verifique a movimentação do cliente."},
        {"cheque devolvido e atraso", "S", "N", true, true, "",
         "Lançamento de Serviços bloqueado automaticamente devido devolução de cheque. Verifique a movimentação do cliente."},
        {"em dia", "S", "N", false, false, "", ""},
        {"aceita negociação: continua", "S", "S", true, false, "Sim", ""},
        {"aceita negociação: desiste", "S", "S", true, false, "Não",
         "Lançamento de Serviços bloqueado automaticamente devido parcela em atraso. Verifique a movimentação do cliente."},
    };
    auto &r = RespondedorDialogos::instancia();
    for (const Caso &c : casos) {
        // Documents of the case before would still block the customer, so they are removed first.
        ExecutarComando(QStringLiteral("delete from doc where docdevparcod = 901"));
        ExecutarComando(QStringLiteral("update cli set clibloqauto = :0, clinegociacao = :1 where cliparcod = 901"),
                        {QString::fromLatin1(c.bloqueio), QString::fromLatin1(c.negociacao)});
        // Due five days ago, so the instalment is overdue on whatever day the test runs.
        if (c.atraso)
            ExecutarComando(QStringLiteral("insert into doc (docempparcod, docnum, docsta, docv, doctipo, docdevparcod, docdvenc) "
                                           "values (900, '1', 'LA', 10, 'CRC', 901, current_date - 5)"));
        // Due in five days: the cheque is not overdue, so it can block through its status 'DD'
        // alone.
        if (c.cheque)
            ExecutarComando(QStringLiteral("insert into doc (docempparcod, docnum, docsta, docv, doctipo, docdevparcod, docdvenc) "
                                           "values (900, '2', 'DD', 10, 'CRO', 901, current_date + 5)"));
        // A new window for each case, so that a customer refused or accepted before leaves nothing
        // behind.
        TFormPVServ j;
        j.show();
        j.tbNovo->click();
        r.limpar();
        // Answers are queued in the order the dialogs come: the negotiation question, the warning,
        // then the customer's analysis. The last case uses all three; 'em dia' uses none.
        if (*c.resposta) r.responder(QString::fromLatin1(c.resposta));
        bool analise = false;
        if (*c.mensagem) {
            r.responder(QStringLiteral("OK"));
            // Notes that the analysis was shown and rejects it; otherwise the dialog would stay
            // open and the emit below would not return. The flag is a local that outlives this
            // call, so capturing it by reference holds.
            r.responderCom([&analise](QWidget *d) {
                analise = true;
                if (auto *dialogo = qobject_cast<QDialog *>(d)) dialogo->reject();
            });
        }
        j.EditCliente->setText(QStringLiteral("901"));
        emit j.EditCliente->editingFinished();
        if (*c.mensagem) {
            EXPECT_TRUE(r.textos().join(u'|').contains(QString::fromUtf8(c.mensagem))) << c.nome << ": " << r.textos().join(u'|').toStdString();
            EXPECT_TRUE(analise) << c.nome;
            EXPECT_TRUE(j.EditCliente->text().isEmpty()) << c.nome;
        } else {
            EXPECT_EQ(j.EditCliente->text(), QStringLiteral("901")) << c.nome << ": " << r.textos().join(u'|').toStdString();
        }
        if (*c.resposta) { EXPECT_TRUE(r.textos().join(u'|').contains(QStringLiteral("Deseja continuar?"))) << c.nome; }
        // hide(), unlike close(), sends no close event, so a window in the middle of an entry has
        // nothing to ask.
        j.hide();
    }
    // a service before the customer
    TFormPVServ j;
    j.show();
    j.tbNovo->click();
    r.limpar();
    r.responder(QStringLiteral("OK"));
    // preencher is left out on purpose: with no customer, leaving the service field must warn and
    // empty the field again.
    j.EditServico->setText(QStringLiteral("9201"));
    emit j.EditServico->editingFinished();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Informe o cliente deste pedido"))) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(j.EditServico->text().isEmpty());
    j.hide();
}

// "Total Lançado:" and "Diferença:" under the instalments follow the instalments and the total.
TEST_F(FormPVServTest, TotalLancadoEDiferencaDasParcelas)
{
    TFormPVServ j;
    j.tbNovo->click();
    preencher(j);
    adicionar(j, QStringLiteral("9201"), QStringLiteral("1"), QStringLiteral("150,00"));
    // Nothing has been shared out yet, so the difference is the whole total: 150,00 - 0,00.
    EXPECT_EQ(j.LabelTotalLancado->text(), QStringLiteral("Total Lançado: 0,00"));
    EXPECT_EQ(j.LabelDiferenca->text(), QStringLiteral("Diferença: 150,00"));
    j.EditQtParcelas->setText(QStringLiteral("3"));
    j.EditTipoCobranca->setText(QString::number(Carteira));
    j.bbGerarParcelas->click();
    // Three instalments of 50,00 cover the total, so the difference falls to zero.
    EXPECT_EQ(j.LabelTotalLancado->text(), QStringLiteral("Total Lançado: 150,00"));
    EXPECT_EQ(j.LabelDiferenca->text(), QStringLiteral("Diferença: 0,00"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    // Index 2 is the third and last instalment. Its 50,00 goes back to the two others, 75,00 each,
    // so the difference stays at zero instead of rising to 50,00.
    j.ExcluirParcela(2);
    EXPECT_EQ(j.LabelDiferenca->text(), QStringLiteral("Diferença: 0,00"));   // the others take it back
}

// The service typed: its list value as the line total and one unit; typed again it offers to
// change or delete its line; a unit value gives the total; provider and date of performance
// go with the line; the municipal codes only in the Federal District.
TEST_F(FormPVServTest, ServicoDigitadoValorUnitarioPrestadorEData)
{
    TFormPVServ j;
    j.show();
    j.tbNovo->click();
    preencher(j);
    auto &r = RespondedorDialogos::instancia();
    j.EditServico->setText(QStringLiteral("9201"));
    // Leaving the field looks the service up and brings its list value as the total of one unit.
    emit j.EditServico->editingFinished();
    EXPECT_EQ(j.EditVlTotal->text(), QStringLiteral("100,00"));
    EXPECT_EQ(j.EditQtde->text(), QStringLiteral("1"));
    j.EditQtde->setText(QStringLiteral("3"));
    j.EditVlUnit->setText(QStringLiteral("40,50"));
    // 3 x 40,50 = 121,50 takes the place of the 100,00 from the list. The quantity is typed before
    // the unit value, so it is known when the total is worked out.
    emit j.EditVlUnit->editingFinished();
    EXPECT_EQ(j.EditVlTotal->text(), QStringLiteral("121,50"));
    j.EditPrestador->setText(QStringLiteral("903"));
    j.EditDataPrestacao->setText(QStringLiteral("10/12/2026"));
    j.EditAreaItem->setText(QStringLiteral("2,5"));
    j.bbAdicionarItem->click();
    ASSERT_EQ(j.Nota().itens.size(), 1);
    // paraTexto writes a decimal point, while the window shows the same area with a comma.
    EXPECT_EQ(j.Nota().itens[0].area.paraTexto(2), QStringLiteral("2.50"));
    // the grid: date, code, service, value, area, quantity, observation, provider
    QStringList linha;
    // A cell without an item gives a null pointer, which is read as an empty text.
    for (int c = 0; c < j.GridItens->columnCount(); ++c) linha << (j.GridItens->item(0, c) ? j.GridItens->item(0, c)->text() : QString());
    // The empty place before 903 is the observation, which was not typed. Value and area show two
    // decimals, and so does the quantity: 3 becomes 3,00.
    EXPECT_EQ(linha.join(u'|'), QStringLiteral("10/12/2026|9201|MANUTENCAO|121,50|2,50|3,00||903"));
    EXPECT_EQ(j.Nota().itens[0].total.paraTexto(2), QStringLiteral("121.50"));
    EXPECT_EQ(j.Nota().itens[0].prestador, 903);
    EXPECT_EQ(j.Nota().itens[0].dataPrestacao, QDate(2026, 12, 10));
    // The entry fields are emptied once the line is in, ready for the next service.
    EXPECT_TRUE(j.EditVlUnit->text().isEmpty());
    // typed again: change loads the line, delete takes it out
    r.limpar();
    // The service is already in the note, so leaving the field asks what to do, and this answer
    // picks the button by its caption.
    r.responder(QStringLiteral("Alterar"));
    j.EditServico->setText(QStringLiteral("9201"));
    emit j.EditServico->editingFinished();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(j.EditPrestador->text(), QStringLiteral("903"));
    EXPECT_EQ(j.EditVlTotal->text(), QStringLiteral("121,50"));
    // The code is emptied and the field left before 9201 is typed again, so that the second
    // question starts from an empty field.
    j.EditServico->clear();
    emit j.EditServico->editingFinished();
    r.limpar();
    r.responder(QStringLiteral("Excluir"));
    // Deleting takes two answers: the choice itself and then its confirmation.
    r.responder(QStringLiteral("Sim"));
    j.EditServico->setText(QStringLiteral("9201"));
    emit j.EditServico->editingFinished();
    EXPECT_TRUE(j.Nota().itens.isEmpty());
    EXPECT_TRUE(j.EditServico->text().isEmpty());
    // a date that is none is refused
    r.limpar();
    r.responder(QStringLiteral("OK"));
    // A good line opens no dialog, so the queued OK is left for the refusal of the date below.
    adicionar(j, QStringLiteral("9201"), QStringLiteral("1"), QStringLiteral("10"));
    EXPECT_EQ(j.Nota().itens.size(), 1);
    // The text has the form of a date, but February has no 31st, so the check must go by the
    // calendar and not by the pattern.
    j.EditDataPrestacao->setText(QStringLiteral("31/02/2026"));
    adicionar(j, QStringLiteral("9201"), QStringLiteral("2"), QStringLiteral("10"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("não é uma data válida."))) << r.ultimoTexto().toStdString();
    // the company outside the Federal District: no municipal codes
    EXPECT_TRUE(j.EditCnae->isHidden());
    // PrepararEmpresa gives the company no town, so it does not count as being in the Federal
    // District. The next test sets one there and finds these fields shown.
    EXPECT_TRUE(j.EditItemLC->isHidden());
    EXPECT_TRUE(j.EditCodTribMun->isHidden());
    j.hide();
}

} // namespace

namespace {

// In the Federal District the item takes CNAE, item LC (those of the CNAE typed) and municipal
// code from their lists, and the provider from the suppliers, each described.
TEST_F(FormPVServTest, ListasDoPrestadorCnaeItemLCECodigoMunicipalNoDF)
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (9801, 'BRASILIA', 'DF') on conflict (muncod) do nothing"));
    // Set before the window is built: the company's state decides whether the municipal fields are
    // shown.
    ExecutarComando(QStringLiteral("update par set parmuncod = 9801 where parcod = 900"));
    // Each of the two CNAEs has one list item, so a list filtered by CNAE shows one row and an
    // unfiltered one shows more. The provider needs a row in par and one in forn, as providers are
    // chosen among the suppliers.
    for (const QString &sql : {QStringLiteral("insert into cnae (cnaecod, cnaedes) values ('3314710', 'MANUTENCAO DE MAQUINAS'), ('6201501', 'SOFTWARE')"),
                               QStringLiteral("insert into itemlistaserv (itemlistaservcod, itemlistaservdes, itemlistaservcnaecod) values "
                                              "('14.01', 'LUBRIFICACAO E REPARO', '3314710'), ('1.04', 'ELABORACAO DE PROGRAMAS', '6201501')"),
                               QStringLiteral("insert into tribmun (tribmuncod, tribmundes) values ('1401', 'REPARO')"),
                               QStringLiteral("insert into par (parcod, pardes, parsit) values (9802, 'OFICINA PRESTADORA', 'A') on conflict (parcod) do nothing"),
                               QStringLiteral("insert into forn (forparcod) values (9802) on conflict do nothing")})
        ExecutarComando(sql);
    TFormPVServ j;
    j.show();
    // The list names its type because line edits and buttons have different classes; without it
    // the compiler could not deduce a common pointer type.
    for (QWidget *w : std::initializer_list<QWidget *>{j.EditCnae, j.EditItemLC, j.EditCodTribMun, j.bbCnae, j.EditCnaeDes})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(j.bbPrestador->isEnabled());   // not editing
    j.tbNovo->click();
    preencher(j);
    auto &r = RespondedorDialogos::instancia();
    // A list button, the text to search for, the code and description fields it fills, and what
    // they must then hold.
    struct Caso {
        QToolButton *botao;
        const char *busca;
        QLineEdit *codigo, *descricao;
        const char *esperado, *descricaoEsperada;
    };
    // The CNAE comes before the item LC because the items offered depend on the CNAE in its field:
    // 14.01 belongs to 3314710, chosen one step earlier.
    const Caso casos[] = {
        {j.bbPrestador, "OFICINA", j.EditPrestador, j.EditPrestadorDes, "9802", "OFICINA PRESTADORA"},
        {j.bbCnae, "MANUT", j.EditCnae, j.EditCnaeDes, "3314710", "MANUTENCAO DE MAQUINAS"},
        {j.bbItemLC, "LUBRIF", j.EditItemLC, j.EditItemLCDes, "14.01", "LUBRIFICACAO E REPARO"},
        {j.bbCodTribMun, "REPARO", j.EditCodTribMun, j.EditCodTribMunDes, "1401", "REPARO"},
    };
    for (const Caso &c : casos) {
        r.limpar();
        r.responderCom(EscolherNaLista(QString::fromLatin1(c.busca), 1));
        c.botao->click();
        EXPECT_EQ(c.codigo->text(), QString::fromLatin1(c.esperado)) << c.busca;
        EXPECT_EQ(c.descricao->text(), QString::fromLatin1(c.descricaoEsperada)) << c.busca;
    }
    // the items offered are those of the CNAE typed: under the software CNAE, one item only
    j.EditCnae->setText(QStringLiteral("6201501"));
    j.EditItemLC->clear();
    r.limpar();
    // -1 tells a list that never opened from one that opened with no rows.
    int linhas = -1;
    // Counts the rows offered and closes the list without choosing. ASSERT_TRUE leaves only the
    // lambda; if the dialog is of another class, the count stays at -1 and the check after the
    // click fails.
    r.responderCom([&linhas](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        linhas = f->DBGridB->model()->rowCount();
        f->reject();
    });
    j.bbItemLC->click();
    EXPECT_EQ(linhas, 1);
    // The first CNAE is typed back, so that it fits item 14.01 again before the line is added.
    j.EditCnae->setText(QStringLiteral("3314710"));
    j.EditItemLC->setText(QStringLiteral("14.01"));
    j.EditServico->setText(QStringLiteral("9201"));
    j.EditQtde->setText(QStringLiteral("1"));
    j.EditVlTotal->setText(QStringLiteral("50"));
    j.bbAdicionarItem->click();
    ASSERT_EQ(j.Nota().itens.size(), 1);
    EXPECT_EQ(j.Nota().itens[0].prestador, 9802);
    EXPECT_EQ(j.Nota().itens[0].cnae, QStringLiteral("3314710"));
    EXPECT_EQ(j.Nota().itens[0].itemLista, QStringLiteral("14.01"));
    // The municipal code was not typed again: it is still the one chosen from the list, and so is
    // the provider above.
    EXPECT_EQ(j.Nota().itens[0].tributacaoMunicipal, QStringLiteral("1401"));
    j.hide();
}

} // namespace

namespace {

// The search dialog: a column title orders by it (again: descending) and names it in the status
// bar; typing in the grid searches the current column, Backspace takes a character back, Enter
// chooses.
TEST_F(FormPVServTest, BuscaDigitadaNaColunaEOrdemPeloTitulo)
{
    ExecutarComando(QStringLiteral("insert into mun (muncod, mundes, munufsigla) values (9901, 'CIDADE', 'SP') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into loc (loccod, locdes) values (9901, 'CENTRO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update cli set climuncodent = 9901, cliloccod = 9901 where cliparcod = 901"));
    // Codes in the order of creation: the first is the oldest, the last the newest.
    QList<int> codigos;
    // The totals are 100, 101 and 102, so the newest note is also the dearest. Ordering by total
    // ascending puts the oldest first, the opposite of the order the dialog opens with.
    for (int k = 0; k < 3; ++k) {
        TNotaServico n;
        n.empresa = Empresa;
        n.cliente = 901;
        n.operacao = 9201;
        n.centroCusto = 1;
        n.conta = 1;
        n.itens = {TItemNotaServico{9201, Decimal(1), Decimal(100 + k), {}, 0, {}, {}, {}, {}, {}}};
        n.parcelas = GerarParcelasServico(n.Total(), 1, 30, Carteira, QDate::currentDate().addDays(30));
        codigos << GravarNotaServico(n);
    }
    TFormPVServBusca busca;
    ASSERT_EQ(busca.Query().quantidadeRegistros(), 3);
    // the customer from the list: described and filtering
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    // The accented letter singles out 901 from 'CLIENTE DOIS' and 'CLIENTE TRES'.
    r.responderCom(EscolherNaLista(QStringLiteral("CLIENTE Á"), 1));
    busca.bbCliente->click();
    EXPECT_EQ(busca.EditCliente->text(), QStringLiteral("901"));
    EXPECT_TRUE(busca.EditClienteDes->text().startsWith(QStringLiteral("CLIENTE ÁGUA"))) << busca.EditClienteDes->text().toStdString();
    // The three notes belong to this customer, so the filter leaves the count as it was.
    EXPECT_EQ(busca.Query().quantidadeRegistros(), 3);
    r.limpar();
    // Moves to the first record before reading it, as the current record may be another one.
    const auto primeiro = [&busca] {
        busca.Query().primeiro();
        return busca.Query().campo(QStringLiteral("servcod")).inteiro();
    };
    EXPECT_EQ(primeiro(), codigos.last());   // newest first
    // the "Total" title: ascending, then descending
    busca.OrdenarPorColuna(4);
    EXPECT_EQ(busca.StatusBar1->textoPainel(0), QStringLiteral("Busca por TOTAL:"));
    EXPECT_EQ(primeiro(), codigos.first());
    // The same column a second time turns the direction, which brings the dearest note back to the
    // top.
    busca.OrdenarPorColuna(4);
    EXPECT_EQ(primeiro(), codigos.last());
    // typed on the code column
    busca.Grid->setCurrentIndex(busca.Grid->model()->index(0, 0));
    // Moving the current cell is enough to change the column searched; no title has to be clicked.
    EXPECT_EQ(busca.StatusBar1->textoPainel(0), QStringLiteral("Busca por CÓDIGO:"));
    const QString alvo = QString::number(codigos[1]);
    for (const QChar c : alvo) busca.Digitar(c);
    busca.Digitar(QChar(u'x'));   // a letter in a number column is dropped
    // Unlike a digit, the dropped letter leaves the typed text as it was, so the search still
    // finds the note.
    EXPECT_EQ(busca.TextoDigitado(), alvo);
    ASSERT_EQ(busca.Query().quantidadeRegistros(), 1);
    EXPECT_EQ(busca.Query().campo(QStringLiteral("servcod")).inteiro(), codigos[1]);
    // Character 8 is Backspace, sent once for each digit typed. With the text empty again the
    // search stops narrowing and the three notes are back.
    for (int k = 0; k < alvo.size(); ++k) busca.Digitar(QChar(8));
    EXPECT_EQ(busca.Query().quantidadeRegistros(), 3);
    for (const QChar c : alvo) busca.Digitar(c);
    // Character 13 is Enter: it chooses the record the typed digits have found.
    busca.Digitar(QChar(13));
    EXPECT_EQ(busca.Escolhido(), codigos[1]);
}

} // namespace

namespace {

// The header's lists: the party (its button or a space), the operation bringing its cost centre
// and account, the negotiation's charge type; the service list from its button, a space or a
// code that does not exist.
TEST_F(FormPVServTest, ListasDoClienteOperacaoCobrancaEServico)
{
    // The rows go in by dependence: the account group before the account that names it, and both
    // account and cost centre before the operation is pointed at them.
    ExecutarComando(QStringLiteral("insert into eol (eolempparcod, eolopnfcod, eollaycod) values (900, 9201, 9001) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into grupo_conta (gc_id, gc_descricao) values (9201, 'SERVICOS') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into conta (conta_id, conta_descricao, conta_gc_id) values (9201, 'RECEITA DE SERVICOS', 9201) "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into centro_custo (cc_id, cc_descricao, cc_nivel) values (9201, 'OFICINA', 1) on conflict do nothing"));
    // The highest level equals the cc_nivel of the cost centre just inserted, 1.
    ExecutarComando(QStringLiteral("update conf set conf_nivel_maximo_cc = 1 where confempparcod = 900"));
    ExecutarComando(QStringLiteral("update opnf set opnf_cc_id = 9201, opnf_conta_id = 9201, opnfsit = 'A' where opnfcod = 9201"));
    TFormPVServ j;
    j.show();
    // The list buttons are disabled until an entry is begun with tbNovo.
    EXPECT_FALSE(j.bbCliente->isEnabled());
    j.tbNovo->click();
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("CLIENTE D"), 1));
    j.bbCliente->click();
    EXPECT_EQ(j.EditCliente->text(), QStringLiteral("902"));
    EXPECT_EQ(j.LabelCliente->text(), QStringLiteral("CLIENTE DOIS"));
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("CLIENTE Á"), 1));
    // The field holds 902 from the button by now, so finding 901 afterwards proves that the space
    // opened the list and did not just keep the old choice.
    j.EditCliente->setFocus();
    QTest::keyClick(j.EditCliente, Qt::Key_Space);
    EXPECT_EQ(j.EditCliente->text(), QStringLiteral("901"));
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("PRESTACAO"), 1));
    j.bbOPNF->click();
    EXPECT_EQ(j.EditOperacao->text(), QStringLiteral("9201"));
    // The label goes on after the dash, so its beginning alone is compared.
    EXPECT_TRUE(j.LabelOperacao->text().startsWith(QStringLiteral("PRESTACAO DE SERVICO - "))) << j.LabelOperacao->text().toStdString();
    // Nothing was typed in these fields: the centre, the account and their descriptions came with
    // the operation.
    EXPECT_EQ(j.EditCentroCusto->text(), QStringLiteral("9201"));
    EXPECT_EQ(j.EditCentroCustoDes->text(), QStringLiteral("OFICINA"));
    EXPECT_EQ(j.EditConta->text(), QStringLiteral("9201"));
    EXPECT_EQ(j.EditContaDes->text(), QStringLiteral("RECEITA DE SERVICOS"));
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("CARTEIRA"), 1));
    j.bbTipoCobranca->click();
    EXPECT_EQ(j.EditTipoCobranca->text(), QString::number(Carteira));
    EXPECT_EQ(j.EditTipoCobrancaDes->text(), QStringLiteral("CARTEIRA"));
    // A way to open the service list, with a name for the failure message.
    struct Caso {
        const char *nome;
        std::function<void()> abrir;
    };
    // No service has code 777, so leaving the field with it opens the list instead of refusing.
    // The functions hold the window by reference and are called while it exists.
    const Caso casos[] = {{"botão", [&j] { j.bbServico->click(); }},
                          {"espaço", [&j] { j.EditServico->setFocus(); QTest::keyClick(j.EditServico, Qt::Key_Space); }},
                          {"código inexistente", [&j] { j.EditServico->setText(QStringLiteral("777")); emit j.EditServico->editingFinished(); }}};
    for (const Caso &c : casos) {
        // Emptied in each round, so that the values checked below can only come from this round's
        // choice.
        for (QLineEdit *e : {j.EditServico, j.EditVlTotal, j.EditQtde}) e->clear();
        r.limpar();
        r.responderCom(EscolherNaLista(QStringLiteral("MANUT"), 1));
        c.abrir();
        EXPECT_EQ(j.EditServico->text(), QStringLiteral("9201")) << c.nome;
        EXPECT_EQ(j.EditVlTotal->text(), QStringLiteral("100,00")) << c.nome;
        EXPECT_EQ(j.EditQtde->text(), QStringLiteral("1")) << c.nome;
    }
    j.hide();
}

} // namespace

namespace {

// The customer chosen brings his default plan and his first charge type, unless that is a bank
// slip.
TEST_F(FormPVServTest, ClienteEscolhidoTrazPlanoECobranca)
{
    ExecutarComando(QStringLiteral("update cli set cli_plano_pagamento = 9001 where cliparcod in (901, 902)"));
    ExecutarComando(QStringLiteral("insert into clitc (clitccliparcod, clitctccod, clitcseq) values (901, 9001, 1), (902, 9002, 1) "
                                   "on conflict do nothing"));
    struct Caso {
        int cliente;
        int plano, cobranca;
    };
    // 0 means no default. Customer 902 has charge type 9002, of document type 'BO', so his plan
    // comes but the charge type does not; 904 has neither a plan nor a charge type on record.
    const Caso casos[] = {{901, 9001, 9001}, {902, 9001, 0}, {904, 0, 0}};
    for (const Caso &c : casos) {
        const TPadroesClienteServico p = PadroesClienteServico(c.cliente);
        EXPECT_EQ(p.plano, c.plano) << c.cliente;
        EXPECT_EQ(p.tipoCobranca, c.cobranca) << c.cliente;
    }
    TFormPVServ j;
    j.show();
    j.tbNovo->click();
    // Changed after the window was opened and before the customer is chosen: limit and trade name
    // are read at the moment of choosing.
    ExecutarComando(QStringLiteral("update cli set clilim = 1500 where cliparcod = 901"));
    ExecutarComando(QStringLiteral("update par set parfan = 'AGUA FANTASIA' where parcod = 901"));
    j.EditCliente->setText(QStringLiteral("901"));
    j.EscolherCliente();
    // The defaults go into the note itself, which is what gets saved, and not just into the
    // fields.
    EXPECT_EQ(j.Nota().plano, 9001);
    EXPECT_EQ(j.Nota().tipoCobranca, 9001);
    // the customer's data beside him
    EXPECT_EQ(j.EditCnpjCpf->text(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(j.EditFantasia->text(), QStringLiteral("AGUA FANTASIA"));
    EXPECT_EQ(j.EditLimite->text(), QStringLiteral("1.500,00"));
    EXPECT_FALSE(j.EditLimiteDisponivel->text().isEmpty());
    // Choosing with an empty code must remove the former customer's data, not leave it beside an
    // empty field.
    j.EditCliente->clear();
    j.EscolherCliente();
    EXPECT_TRUE(j.EditCnpjCpf->text().isEmpty());
    j.hide();
}

} // namespace

namespace {

// Carrier and vehicle: chosen from their lists, kept by the save and shown again with their
// descriptions.
TEST_F(FormPVServTest, TransportadoraEVeiculoDaNota)
{
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parsit) values (9804, 'TRANSPORTES RAPIDOS', 'A') on conflict (parcod) do nothing"));
    // Supplier type 'TR' marks a carrier; on conflict the row is updated, so a supplier already
    // there becomes one too.
    ExecutarComando(QStringLiteral("insert into forn (forparcod, fortforcod) values (9804, 'TR') on conflict (forparcod) do update set fortforcod = 'TR'"));
    ExecutarComando(QStringLiteral("insert into vei (veicod, veides, veiativo) values (9805, 'CAMINHAO BAU', 'A') on conflict (veicod) do nothing"));
    TFormPVServ j;
    j.show();
    j.tbNovo->click();
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("TRANSPORTES"), 1));
    j.bbTransportadora->click();
    EXPECT_EQ(j.EditTransportadora->text(), QStringLiteral("9804"));
    EXPECT_EQ(j.EditTransportadoraDes->text(), QStringLiteral("TRANSPORTES RAPIDOS"));
    r.limpar();
    r.responderCom(EscolherNaLista(QStringLiteral("CAMINHAO"), 1));
    j.bbVeiculo->click();
    EXPECT_EQ(j.EditVeiculo->text(), QStringLiteral("9805"));
    EXPECT_EQ(j.EditVeiculoDes->text(), QStringLiteral("CAMINHAO BAU"));
    // The window j is not saved. A note built here carries the same carrier and vehicle codes
    // through GravarNotaServico, and another window then loads it.
    TNotaServico n;
    n.empresa = Empresa;
    n.cliente = 901;
    n.operacao = 9201;
    n.centroCusto = 1;
    n.conta = 1;
    n.transportadora = 9804;
    n.veiculo = 9805;
    n.observacao = QStringLiteral("ENTREGAR NA PORTARIA");
    n.itens = {TItemNotaServico{9201, Decimal(1), Decimal(100), {}, 0, {}, {}, {}, {}, {}}};
    n.parcelas = GerarParcelasServico(n.Total(), 1, 30, Carteira, QDate::currentDate().addDays(30));
    const int servcod = GravarNotaServico(n);
    // In SQL a null on either side of || makes the whole text null, so this one comparison fails
    // if either code was not stored.
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select servtranspcod || '/' || servveicod from serv where servcod = :0"), servcod)),
              QStringLiteral("9804/9805"));
    r.limpar();
    r.responder(QStringLiteral("Não"));
    TFormPVServ outra;
    outra.show();
    ASSERT_TRUE(outra.Carregar(servcod));
    EXPECT_EQ(outra.EditTransportadoraDes->text(), QStringLiteral("TRANSPORTES RAPIDOS"));
    EXPECT_EQ(outra.EditVeiculoDes->text(), QStringLiteral("CAMINHAO BAU"));
    // The title changes because the loaded note has an observation; the first window has none and
    // keeps the plain title.
    EXPECT_EQ(outra.LabelObservacao->text(), QStringLiteral("Observação - NOVA OBSERVAÇÃO"));
    EXPECT_EQ(j.LabelObservacao->text(), QStringLiteral("Observação"));
    // "NFe" only for an operation that is not managerial only
    EXPECT_TRUE(outra.tbEnviar->isEnabled());
    ExecutarComando(QStringLiteral("update opnf set opnfsta = 'G' where opnfcod = 9201"));
    // The button's state is worked out on loading, so the note is loaded again after the operation
    // has changed.
    ASSERT_TRUE(outra.Carregar(servcod));
    EXPECT_FALSE(outra.tbEnviar->isEnabled());
    outra.hide();
    j.hide();
}

} // namespace

namespace {

// The number and series are typed only for an operation of entry nature.
TEST_F(FormPVServTest, NumeroESerieSoParaOperacaoDeEntrada)
{
    // In the fields that steer the window this operation differs from 9201 in the nature alone,
    // 'E' against 'S'.
    ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnfcpr, opnftopnfcod) values "
                                   "(9202, 'SERVICO TOMADO', 'E', 'A', 'SE', 'S', 'SE')"));
    TFormPVServ j;
    j.show();
    j.tbNovo->click();
    struct Caso {
        const char *operacao;
        bool digitavel;
    };
    // The entry operation comes first and opens both fields; the exit operation and then the empty
    // code must each leave them closed again.
    for (const Caso &c : {Caso{"9202", true}, Caso{"9201", false}, Caso{"", false}}) {
        j.EditOperacao->setText(QString::fromLatin1(c.operacao));
        emit j.EditOperacao->editingFinished();
        EXPECT_EQ(j.EditNumero->isEnabled(), c.digitavel) << c.operacao;
        EXPECT_EQ(j.EditSerie->isEnabled(), c.digitavel) << c.operacao;
    }
    j.hide();
}

} // namespace
