// Payment plans through their window: the condition typed out of order is stored sorted with
// its instalments and average term, letters never reach it, a plan in use stays.
#include "registers/parties/CadastroSimplesTeste.h"

#include "framework/core/Excecao.h"
#include "registers/parties/simple/CondicaoPlano.h"
#include "registers/parties/simple/FormPlpg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

// Groups the payment plan tests on top of CadastroTeste without adding state. Each test drives the
// window through its controls or its dataset, queues a reply in resp before any click that opens a
// dialog, and then checks the stored rows in plpg as well as what the window shows.
class FormPlpgTest : public CadastroTeste {};

// Picks an item as a user would. In Qt setCurrentIndex does not emit activated, which is kept for
// user interaction, so the signal is emitted by hand for code that listens to it.
void Escolher(QComboBox *c, int indice)
{
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

TEST_F(FormPlpgTest, CondicaoOrdenadaParcelasEPrazoMedio)
{
    QPointer<TFormPlpg> j = abrir<TFormPlpg>();
    Clicar(j, "tbNovo");
    EXPECT_EQ(j->focusWidget(), j->DBEditDes);
    EXPECT_TRUE(j->DBCheckDisp->isChecked());
    EXPECT_FALSE(j->DBCheckNegociado->isChecked());
    EXPECT_FALSE(j->DBCheckDispFV->isChecked());
    EXPECT_EQ(j->DBComboTipo->currentText(), QStringLiteral("Principal"));
    Digitar(j->DBEditDes, QStringLiteral("30/60/90 DIAS"));

    // letters and other signs are not typed; the days out of order are sorted on leaving
    j->DBEditCondicao->setFocus();
    // The x, the a and the space are dropped while typing, so 9x0; 30;6a0 becomes 90;30;60, still
    // in the order typed.
    Digitar(j->DBEditCondicao, QStringLiteral("9x0; 30;6a0"));
    EXPECT_EQ(j->DBEditCondicao->text(), QStringLiteral("90;30;60"));
    // Moving the focus is what triggers the sorting, so the text is compared before and after this
    // line. The three days give the count 3 and the average (30 + 60 + 90) / 3 = 60.
    j->DBEditPzMedio->setFocus();
    EXPECT_EQ(j->DBEditCondicao->text(), QStringLiteral("30;60;90"));
    EXPECT_EQ(j->DBEditNumParc->text(), QStringLiteral("3"));
    EXPECT_EQ(j->DBEditPzMedio->text(), QStringLiteral("60"));
    EXPECT_TRUE(j->DBEditNumParc->isReadOnly()) << "the count is never typed";

    // the column must be chosen
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Coluna\""))) << resp.ultimoTexto().toStdString();
    // The stored column is the index plus one: index 9 is saved as plpgcol 10, and index 0 further
    // down as 1.
    Escolher(j->DBComboCol, 9);
    EXPECT_EQ(j->DBComboCol->currentText(), QStringLiteral("10 para prazo médio 63 Dias"));
    Escolher(j->DBComboTipo, 1);
    j->DBEditPercFin->setFocus();
    // The percentage is typed with a decimal comma and is expected in the table as 4.5.
    Digitar(j->DBEditPercFin, QStringLiteral("4,5"));
    Clicar(j, "tbGravar");
    const int plano = j->dataSet()->campo(QStringLiteral("plpgcod")).inteiro();
    // In PostgreSQL currval belongs to the session that drew the number, so this comparison needs
    // Contar to run on the same connection as the window's save.
    EXPECT_EQ(plano, Contar(QStringLiteral("select currval('plpg_plpgcod_seq')")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from plpg where plpgcod = :0 and plpgdes = '30/60/90 DIAS' and plpgcondicao = '30;60;90' "
                                    "and plpgnumparc = 3 and plpgpzmedio = 60 and plpgcol = 10 and plpgtipo = 'D' and plpgpercfin = 4.5 "
                                    "and plpgdisp = 'S' and plpgnegociado = 'N' and plpgdispfv = 'N'"),
                     plano),
              1);

    // the average stays editable; a new condition gives the count and the average again
    Clicar(j, "tbAlterar");
    // Only the average is edited here. The condition stays untouched, so nothing recalculates and
    // the typed 55 must survive the save.
    j->DBEditPzMedio->setFocus();
    j->DBEditPzMedio->selectAll();
    Digitar(j->DBEditPzMedio, QStringLiteral("55"));
    j->DBEditDes->setFocus();
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select plpgpzmedio from plpg where plpgcod = :0"), plano), 55);
    Clicar(j, "tbAlterar");
    j->DBEditCondicao->setFocus();
    j->DBEditCondicao->selectAll();
    // Sorted, this becomes 28;35 with two instalments. The average is 63 / 2 = 31.5 and is stored
    // as 31, so the fraction is dropped. The earlier 55 is replaced because the condition changed.
    Digitar(j->DBEditCondicao, QStringLiteral("35;28"));
    j->DBEditDes->setFocus();
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from plpg where plpgcod = :0 and plpgcondicao = '28;35' and plpgnumparc = 2 "
                                    "and plpgpzmedio = 31"),
                     plano),
              1);

    // cash: one instalment, no term
    Clicar(j, "tbNovo");
    Digitar(j->DBEditDes, QStringLiteral("A VISTA"));
    j->DBEditCondicao->setFocus();
    // A single 0 counts as one instalment at day zero, so the count is 1 and not 0, while the
    // average is 0.
    Digitar(j->DBEditCondicao, QStringLiteral("0"));
    Escolher(j->DBComboCol, 0);
    j->DBEditDes->setFocus();
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from plpg where plpgdes = 'A VISTA' and plpgcondicao = '0' and plpgnumparc = 1 "
                                    "and plpgpzmedio = 0 and plpgcol = 1")),
              1);

    // the search finds a plan by its description
    MostrarRegistro(j, 0);
    // The plan saved last is the cash one, so finding the code of the first plan afterwards shows
    // that the search moved the record.
    ResponderBusca(resp, QStringLiteral("30/60"));
    Clicar(j, "tbBuscar");
    EXPECT_EQ(j->dataSet()->campo(QStringLiteral("plpgcod")).inteiro(), plano);
    delete j;
}

TEST_F(FormPlpgTest, CondicaoQueNaoSaoDiasNaoEntraNoRegistro)
{
    QPointer<TFormPlpg> j = abrir<TFormPlpg>();
    Clicar(j, "tbNovo");
    // Writing straight to the dataset field goes round the line edit and its filter on typed
    // characters, so the check exercised here is the one of the field itself.
    TCampo &condicao = j->DM->QPlpg.campo(QStringLiteral("plpgcondicao"));
    condicao.definirTexto(QStringLiteral("30;60"));
    // pasted or written by code: refused with the message, the condition and its count as they were
    for (const char *texto : {"30;abc", "30 60", "30;60'); delete from plpg; --"}) {
        SCOPED_TRACE(texto);
        try {
            condicao.definirTexto(QString::fromLatin1(texto));
            // ADD_FAILURE records the failure when no exception comes. The catch takes only
            // Excecao, so an exception of another type would leave the loop and fail the test.
            ADD_FAILURE() << "accepted";
        } catch (const Excecao &e) {
            EXPECT_EQ(e.mensagem(), MensagemCondicaoInvalida());
        }
        EXPECT_EQ(condicao.texto(), QStringLiteral("30;60"));
        // The count is checked together with the text, because a refused value must not leave the
        // two out of step: 30;60 still goes with 2.
        EXPECT_EQ(j->DM->QPlpg.campo(QStringLiteral("plpgnumparc")).inteiro(), 2);
    }
    // an empty condition is a missing one
    condicao.definirTexto(QStringLiteral(";;"));
    Digitar(j->DBEditDes, QStringLiteral("SEM DIAS"));
    // The column is chosen so that the condition is the one required field the save can complain
    // about. The separators alone were accepted by the field without an exception, and the refusal
    // comes only at the save.
    Escolher(j->DBComboCol, 0);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("É obrigatório o preenchimento do campo \"Condição\""))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from plpg where plpgdes = 'SEM DIAS'")), 0);
    // The refused insert is still open, so closing the window asks a question, and this reply
    // leaves the record unsaved.
    resp.responder(QStringLiteral("Não"));
    j->close();
}

TEST_F(FormPlpgTest, PlanoEmUsoNaoEExcluido)
{
    // Three plans with fixed codes: 7401 is referenced by a customer, 7402 by a sales order and
    // 7403 by nothing, so each refusal has one cause.
    ExecutarComando(QStringLiteral("insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc) values "
                                   "(7401, 'DO CLIENTE', '30', 1), (7402, 'DO PEDIDO', '30;60', 2), (7403, 'LIVRE', '15', 1)"));
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (7401, 'CLIENTE DO PLANO') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into cli (cliparcod, cli_plano_pagamento) values (7401, 7401) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pv (pvcod, pvplpgcod) values (7402, 7402)"));
    QPointer<TFormPlpg> j = abrir<TFormPlpg>();
    const std::pair<int, const char *> recusas[] = {
        {7401, "Exclusão Rejeitada. Plano de Pagamento está sendo utilizado em Cliente!"},
        {7402, "Exclusão Rejeitada. Plano de Pagamento está sendo utilizado em Pedidos de Venda!"},
    };
    // Each plan in use has its own message, naming the register that refers to it. The row count
    // after each refusal shows that the plan is still in the table.
    for (const auto &[plano, mensagem] : recusas) {
        SCOPED_TRACE(plano);
        MostrarRegistro(j, plano);
        ExcluirRecusado(resp, j, QStringLiteral("o Plano de Pagamento"), QString::fromUtf8(mensagem));
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from plpg where plpgcod = :0"), plano), 1);
    }
    MostrarRegistro(j, 7403);
    // The unused plan passes the same deletion button, this time with the confirmation answered,
    // which shows that the refusals above come from the references.
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from plpg where plpgcod = 7403")), 0);
    delete j;
}

} // namespace
