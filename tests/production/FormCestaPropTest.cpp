// The proposal window as a new user walks it over the demo: the conditions asked before the
// product search, the quantity refused when it is not a whole number above 0, an item chosen
// in the search and typed, the reference basket loaded over saved items, the save with its
// critique and message, the edit of an approved proposal refused, the delete, the print
// refused while editing, the reservation query and the labels of a proposal in production.
#include "PropostaTeste.h"

#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "production/baskets/AprovacaoProposta.h"
#include "production/baskets/window/FormCestaPropBuscaPro.h"
#include "production/baskets/window/FormCestaProp.h"
#include "production/baskets/window/FormCestaPropEtiq.h"
#include "production/baskets/EtiquetaProposta.h"
#include "framework/session/RegistroWindows.h"
#include "support/DireitosTeste.h"
#include "support/JanelaTeste.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class FormCestaPropTest : public PropostaTeste {
protected:
    void SetUp() override
    {
        PropostaTeste::SetUp();
        DarDireitos(QStringLiteral("demo"), QStringLiteral("formcestaprop"), true, true, true);
        j = new TFormCestaProp;
        j->definirChaveMenu(QStringLiteral("formcestaprop"));
        AtivarJanela(j);
    }
    void TearDown() override
    {
        delete j;
        EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(QStringLiteral(" / ")).toStdString();
        PropostaTeste::TearDown();
    }
    void clicar(const char *botao) { BotaoBarra(j, QString::fromLatin1(botao))->click(); }
    QString ultima() const { return resp.ultimoTexto(); }
    TFormCestaProp *j = nullptr;
    RespondedorDialogos &resp = RespondedorDialogos::instancia();
};

TEST_F(FormCestaPropTest, CondicoesAntesDaBuscaEQuantidadeInvalida)
{
    clicar("tbNovo");
    ASSERT_TRUE(j->editando());
    const struct {
        QLineEdit *preencher;
        const char *mensagem;
    } passos[] = {{j->EditLP, "Informe o Livro de Preço."}, {j->EditTC, "Informe a Cobrança."}, {j->EditPlPg, "Informe o Plano de Pagamento."}};
    for (const auto &p : passos) {
        resp.responder(QStringLiteral("OK"));
        j->bbPro->click();
        EXPECT_TRUE(ultima().endsWith(QString::fromUtf8(p.mensagem))) << ultima().toStdString();
        p.preencher->setText(QStringLiteral("1"));
    }
    // with the conditions, a space in the product edit opens the search (left with Esc)
    j->PageControl->setCurrentIndex(1);
    j->EditProCod->setFocus();
    resp.responderTecla(Qt::Key_Escape);
    QTest::keyClick(j->EditProCod, Qt::Key_Space);
    EXPECT_EQ(resp.titulos().value(resp.titulos().size() - 1), QStringLiteral("Busca Produto [v15.11.20.01]"));
    EXPECT_TRUE(j->EditProCod->text().isEmpty());
    j->EditProCod->setText(QStringLiteral("90101"));
    for (const char *qtde : {"abc", "0", ""}) {
        j->EditQtde->setText(QString::fromLatin1(qtde));
        resp.responder(QStringLiteral("OK"));
        j->IncluirItem();
        EXPECT_TRUE(ultima().endsWith(QStringLiteral("Informe a Qtde que compoe o produto"))) << qtde;
    }
    EXPECT_TRUE(j->proposta().itens.isEmpty());
    resp.responder(QStringLiteral("Sim"));
    QTest::keyClick(j->focusWidget() ? j->focusWidget() : static_cast<QWidget *>(j), Qt::Key_Escape);
    EXPECT_FALSE(j->editando());
}

TEST_F(FormCestaPropTest, PropostaDoPrimeiroClienteDoComecoAoFim)
{
    clicar("tbNovo");
    j->EditDescricao->setText(QStringLiteral("CESTA DO PRIMEIRO CLIENTE"));
    j->EditLP->setText(QStringLiteral("1"));
    j->EditTC->setText(QString::number(Cobranca()));
    j->EditPlPg->setText(QString::number(Plano()));
    j->EditCli->setText(QString::number(Cliente()));
    j->EditCesta->setText(QStringLiteral("90150"));

    // the search dialog: the first product typed in the description column, chosen by Enter
    resp.responderCom([](QWidget *d) {
        auto *busca = qobject_cast<TFormCestaPropBuscaPro *>(d);
        ASSERT_TRUE(busca);
        for (QChar c : QStringLiteral("ARROZ P")) busca->Teclar(c);
        EXPECT_EQ(busca->padraoAtual(), QStringLiteral("%ARROZ%P%"));
        ASSERT_FALSE(busca->linhas().empty());
        busca->Teclar(u'\r');
    });
    j->bbPro->click();
    EXPECT_EQ(j->EditProCod->text(), QStringLiteral("90101"));
    EXPECT_FALSE(j->EditVlVen->text().isEmpty());
    j->EditQtde->setText(QStringLiteral("2"));
    j->IncluirItem();
    ASSERT_EQ(j->proposta().itens.size(), 1);
    EXPECT_EQ(j->DBGridItens->rowCount(), 1);
    EXPECT_EQ(j->EditNumItens->text(), QStringLiteral("1"));
    // a second entry of the product offers to alter, delete or keep it: kept
    j->EditProCod->setText(QStringLiteral("90101"));
    resp.responder(QStringLiteral("Cancelar"));
    j->TratarItemNoPedido();
    EXPECT_TRUE(j->EditProCod->text().isEmpty());
    // a product typed (no search: no price, no stock) asks about the stock, then blocks the save
    // until it is removed
    j->EditProCod->setText(QStringLiteral("90103"));
    j->EditQtde->setText(QStringLiteral("1"));
    j->IncluirItem();
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    clicar("tbGravar");
    EXPECT_TRUE(ultima().contains(QStringLiteral("sem preço de venda."))) << ultima().toStdString();
    EXPECT_TRUE(j->editando());
    j->EditProCod->setText(QStringLiteral("90103"));
    resp.responder(QStringLiteral("Excluir"));
    resp.responder(QStringLiteral("Sim"));
    j->TratarItemNoPedido();
    ASSERT_EQ(j->proposta().itens.size(), 1);

    j->EditPercDesc->setText(QStringLiteral("10"));
    j->SairPercDesc();
    resp.responder(QStringLiteral("OK"));
    clicar("tbGravar");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Proposta gravada com sucesso!"))) << ultima().toStdString();
    const int cod = j->proposta().cbpropcod;
    ASSERT_GT(cod, 0);
    EXPECT_FALSE(j->editando());
    EXPECT_EQ(Numero(QStringLiteral("select sum(cbpropivlven * cbpropiqtde) from cbpropi where cbpropicbpropcod = :0"), cod),
              Numero(QStringLiteral("select cbpropvlven from cbprop where cbpropcod = :0"), cod));
    EXPECT_EQ(j->GridEscala->item(1, 0)->text(), QStringLiteral("2,75"));

    // the reference basket over the saved item: asked, then its items replace them
    clicar("tbAlterar");
    ASSERT_TRUE(j->editando());
    resp.responder(QStringLiteral("Sim"));
    j->CarregarItensCestaReferencia();
    EXPECT_EQ(j->proposta().itens.size(), 5);
    EXPECT_FALSE(BotaoBarra(j, QStringLiteral("tbImprProp"))->isEnabled());
    resp.responder(QStringLiteral("OK"));
    j->tbImprPropClick();
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("É necessário gravar os dados antes de imprimir proposta.")));
    resp.responder(QStringLiteral("OK"));
    clicar("tbGravar");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Proposta gravada com sucesso!"))) << ultima().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbpropi where cbpropicbpropcod = :0"), cod), 5);

    // an approved proposal cannot be altered nor deleted
    ExecutarComando(QStringLiteral("update cbprop set cbpropsta = 'A' where cbpropcod = :0"), cod);
    resp.responder(QStringLiteral("OK"));
    clicar("tbAlterar");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Proposta não pode ser alterada depois de aprovada.")));
    EXPECT_FALSE(j->editando());
    resp.responder(QStringLiteral("OK"));
    clicar("tbExcluir");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Proposta já foi aprovada e não pode ser excluída.")));
    ExecutarComando(QStringLiteral("update cbprop set cbpropsta = 'P' where cbpropcod = :0"), cod);
    resp.responder(QStringLiteral("Sim"));
    clicar("tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cbprop where cbpropcod = :0"), cod), 0);
}

// The approval buttons: "A&provar" with its question, "Produzir" silent on a bad answer and
// refused a second time, "Desaprovar" refused while the order is open.
TEST_F(FormCestaPropTest, AprovarProduzirEDesaprovar)
{
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA DA JANELA"));
    p.cbpropcadpro = QStringLiteral("C");
    p.itens = {Item(90117, "5.00", 1)};
    ServicoProposta::CalcularTotais(p);
    ServicoProposta::Gravar(p);
    j->MostrarProposta(p.cbpropcod);
    EXPECT_TRUE(BotaoBarra(j, QStringLiteral("tbAprovar"))->isEnabled());
    EXPECT_FALSE(BotaoBarra(j, QStringLiteral("tbProduzir"))->isEnabled());
    resp.responder(QStringLiteral("Não"));
    clicar("tbAprovar");
    EXPECT_EQ(j->proposta().cbpropsta, QStringLiteral("P"));
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    clicar("tbAprovar");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Proposta aprovada com sucesso."))) << ultima().toStdString();
    EXPECT_EQ(j->proposta().cbpropsta.trimmed(), QStringLiteral("A"));
    EXPECT_TRUE(BotaoBarra(j, QStringLiteral("tbProduzir"))->isEnabled());
    const int dialogos = resp.textos().size();
    for (const char *resposta : {"abc", "0", "-1", ""}) EXPECT_FALSE(j->Produzir(QString::fromLatin1(resposta))) << resposta;
    EXPECT_EQ(resp.textos().size(), dialogos);
    ExecutarComando(QStringLiteral("update est set estqtde = estqtde + 1000 where estprocod = 90117 and estempparcod = 1"));
    resp.responder(QStringLiteral("OK"));
    EXPECT_TRUE(j->Produzir(QStringLiteral("2")));
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Proposta enviada pra produção com sucesso!"))) << ultima().toStdString();
    resp.responder(QStringLiteral("OK"));
    clicar("tbProduzir");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Proposta já enviada para produção!"))) << ultima().toStdString();
    resp.responder(QStringLiteral("OK"));
    clicar("tbDesaprovar");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Proposta já enviada para produção!"))) << ultima().toStdString();
    ExecutarComando(QStringLiteral("update op set opsta = 'EX' where opcbpropcod = :0"), p.cbpropcod);
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    clicar("tbDesaprovar");
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Proposta desaprovada com sucesso."))) << ultima().toStdString();
    EXPECT_EQ(j->proposta().cbpropsta.trimmed(), QStringLiteral("P"));
}

// A proposal sent to production: the reservation query shows its order ("OP-" and four digits,
// order 42 as "OP-0042") with the component's stock boxes; an empty code is refused; the label
// button opens only then, and the labels reach the simulated printer with the copies asked.
TEST_F(FormCestaPropTest, ConsultaReservaEEtiquetas)
{
    PropostaCesta p = NovaProposta(QStringLiteral("CESTA DA RESERVA"));
    p.cbpropcadpro = QStringLiteral("C");
    p.itens = {Item(90133, "5.00", 3)};
    ServicoProposta::CalcularTotais(p);
    ServicoProposta::Gravar(p);
    AprovacaoProposta::Aprovar(p.cbpropcod, AprovacaoProposta::OpcoesJanelaProposta());
    ExecutarComando(QStringLiteral("update est set estqtde = estqtde + 1000 where estprocod = 90133 and estempparcod = 1"));
    ExecutarComando(QStringLiteral("select setval('op_opcod_seq', 41) where coalesce((select max(opcod) from op), 0) < 42 "
                                   "and (select last_value from op_opcod_seq) < 42"));
    j->MostrarProposta(p.cbpropcod);
    EXPECT_FALSE(BotaoBarra(j, QStringLiteral("tbEtiqueta"))->isEnabled());
    resp.responder(QStringLiteral("OK"));
    ASSERT_TRUE(j->Produzir(QStringLiteral("4")));
    EXPECT_TRUE(BotaoBarra(j, QStringLiteral("tbEtiqueta"))->isEnabled());
    const int ordem = Contar(QStringLiteral("select opcod from op where opcbpropcod = :0 and opsta = 'AA'"), p.cbpropcod);
    ASSERT_GT(ordem, 0);

    // the query works whatever the proposal's state; a code that is not above 0 is refused
    resp.responder(QStringLiteral("OK"));
    j->BitBtn2->click();
    EXPECT_TRUE(ultima().endsWith(QStringLiteral("Informe o produto!"))) << ultima().toStdString();
    j->EditResPro->setText(QStringLiteral("90133"));
    j->BitBtn2->click();
    int linha = -1;
    for (int r = 0; r < j->GridRes->rowCount(); ++r)
        if (j->GridRes->item(r, 2)->text() == QStringLiteral("OP-%1").arg(ordem, 4, 10, QLatin1Char('0'))) linha = r;
    ASSERT_GE(linha, 0);
    if (ordem == 42) {
        EXPECT_EQ(j->GridRes->item(linha, 2)->text(), QStringLiteral("OP-0042"));
    }
    EXPECT_EQ(j->GridRes->item(linha, 3)->text(), QStringLiteral("4"));
    EXPECT_EQ(j->GridRes->item(linha, 4)->text(), QStringLiteral("12"));
    EXPECT_EQ(j->GridRes->item(linha, 6)->text(), QStringLiteral("CESTA DA RESERVA"));
    EXPECT_EQ(j->EditResReservado->text(),
              FormatarNumero(QStringLiteral("#,##0"), Numero(QStringLiteral("select estqtderes from est where estprocod = 90133 and estempparcod = 1"))));
    EXPECT_FALSE(j->EditResDisp->text().isEmpty());
    // no open order left: the list empties and the boxes keep what they showed
    const QString fisico = j->EditResFisico->text();
    ExecutarComando(QStringLiteral("update op set opsta = 'EX' where opcod = :0"), ordem);
    j->BitBtn2->click();
    EXPECT_EQ(j->GridRes->rowCount(), 0);
    EXPECT_EQ(j->EditResFisico->text(), fisico);
    // changing the code clears its description and the six boxes
    j->EditResPro->setText(QStringLiteral("90152"));
    EXPECT_TRUE(j->EditResFisico->text().isEmpty());
    EXPECT_TRUE(j->EditResDisp->text().isEmpty());
    ExecutarComando(QStringLiteral("update op set opsta = 'AA' where opcod = :0"), ordem);

    // the labels: the layout of the proposals prints to a file of the test
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("cesta.prn"));
    ExecutarComando(QStringLiteral("update layetiq set leporta = :0 where lecod = 2970"), QStringLiteral("arquivo:") + arquivo);
    GravarRegistroUsuario(kRegistroLayoutEtiquetaProposta, QStringLiteral("1"));
    const auto etiquetas = [&](const char *copias) {
        QFile::remove(arquivo);
        TFormCestaPropEtiq d(QString::number(p.cbpropcod));
        d.intervaloMs = 0;
        EXPECT_EQ(d.EditChave->text(), QString::number(p.cbpropcod));
        for (int r = 0; r < d.GridLayouts->rowCount(); ++r)
            if (d.GridLayouts->item(r, 0)->text() == QStringLiteral("2970")) d.GridLayouts->setCurrentCell(r, 1);
        d.EditQtde->setText(QString::fromLatin1(copias));
        d.bbImpr->click();
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        return int(f.readAll().count("CESTA DA RESERVA"));
    };
    const struct {
        const char *copias;
        int etiquetas;
    } casos[] = {{"3", 3}, {"abc", 1}, {"0", 1}};
    for (const auto &c : casos) EXPECT_EQ(etiquetas(c.copias), c.etiquetas) << c.copias;
    EXPECT_EQ(resp.naoEsperados(), 0) << resp.textos().join(QStringLiteral(" / ")).toStdString();
    // the layout printed is the one preselected next time
    EXPECT_EQ(EtiquetaProposta::LayoutLembrado(), 2970);
    {
        TFormCestaPropEtiq d(QString::number(p.cbpropcod));
        EXPECT_EQ(d.layoutAtual(), 2970);
        // Esc with layouts listed asks; Yes closes the list, and then printing finds none
        resp.responderCom([](QWidget *) {});   // the dialog itself, shown
        d.show();
        QTest::qWait(20);
        resp.responder(QStringLiteral("Sim"));
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.listaAberta());
        EXPECT_TRUE(d.isVisible());
        resp.responder(QStringLiteral("OK"));
        d.bbImpr->click();
        EXPECT_TRUE(ultima().endsWith(QStringLiteral("Não há layout's de Etiquetas disponíveis."))) << ultima().toStdString();
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    }
    // the label button opens the dialog with the proposal code
    resp.responderCom([&](QWidget *w) {
        auto *d = qobject_cast<TFormCestaPropEtiq *>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->EditChave->text(), QString::number(p.cbpropcod));
        d->reject();
    });
    clicar("tbEtiqueta");
    EXPECT_EQ(resp.pendentes(), 0);
}

} // namespace

