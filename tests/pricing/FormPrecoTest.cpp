// The price formation window as the pricing manager uses it: the selection through the filter
// frame (a typed text in a code filter adds nothing and raises no SQL error), a product without
// tax group red and read-only, margin and future price typed on two books, F7 then F8 and
// "&Gravar" (one transaction: a forced failure writes nothing and keeps the rows marked), the
// instant Ctrl+F9 behind the user's password, the keys that do nothing in browse, the item
// dialog in simulation, the copy dialog's refusals and the price simulation.
#include "pricing/FormacaoPrecosDados.h"
#include "registers/parties/CadastroTeste.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraStatus.h"
#include "framework/session/Sessao.h"
#include "pricing/formation/FormPreco.h"
#include "pricing/formation/FormPrecoCopiaLivro.h"
#include "pricing/formation/FormPrecoItem.h"
#include "pricing/formation/FrameFormPrecoFiltros.h"
#include "pricing/formation/SimulacaoPreco.h"
#include "shell/FormMensSenha.h"
#include "shell/SenhaUsuario.h"
#include "support/JanelaTeste.h"
#include "support/MouseJanela.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QTest>
#include <QGroupBox>
#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

class FormPrecoTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        CriarDadosFormacaoPrecos();
        ExecutarComando(QStringLiteral("insert into usu (usulogin, usufunparcod, ususenha) values ('precos', 96620, :0) on conflict do nothing"),
                        GerarHashSenha(QStringLiteral("segredo")));
        EmpresaAtual = 96601;
        ParceiroUsuarioLogado = 96620;
        // errors that leave a handler go to the application's display: kept here
        DefinirTratadorExcecao([this](const std::exception &e) { erros << QString::fromUtf8(e.what()); });
    }
    void TearDown() override
    {
        EmpresaAtual = 0;
        ParceiroUsuarioLogado = 0;
        CadastroTeste::TearDown();
    }
    TFormPreco *selecionarDepartamento(const QString &departamento = QStringLiteral("966"))
    {
        TFormPreco *j = abrir<TFormPreco>();
        j->FrameFormPrecoFiltros1->EditDepCod->setText(departamento);
        j->bbSel->click();
        return j;
    }
    static int linhaDoLivro(TFormPreco *j, int livro)
    {
        auto &ls = j->linhasProdutoAtual();
        for (int i = 0; i < int(ls.size()); ++i)
            if (ls[size_t(i)].lpcod == livro) return i;
        return -1;
    }
    // a key as the user presses it: on the control that has the focus
    static void tecla(QWidget *j, int k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget *foco = j->focusWidget();
        QTest::keyClick(foco ? foco : j, Qt::Key(k), m);
    }
    void senha(const QString &s)
    {
        resp.responderCom([s](QWidget *d) {
            auto *f = qobject_cast<TFormMensSenha *>(d);
            ASSERT_NE(f, nullptr);
            f->EditSenha->setText(s);
            f->BotaoOK->click();
        });
    }
    void digitarValor(const QString &s)
    {
        resp.responderCom([s](QWidget *d) {
            auto *in = qobject_cast<QInputDialog *>(d);
            ASSERT_NE(in, nullptr);
            in->setTextValue(s);
            in->accept();
        });
    }
    QStringList erros;
    static QString preco(int livro, int produto, const char *coluna)
    {
        return SelecionarValor(QStringLiteral("select cast(%1 as text) from preco where precolpcod = :0 and precoprocod = :1").arg(QLatin1String(coluna)),
                               {livro, produto})
            .toString();
    }
};

TEST_F(FormPrecoTest, SelecaoPeloFiltroEProdutoSemTributacao)
{
    TFormPreco *j = selecionarDepartamento();
    EXPECT_TRUE(j->windowTitle().endsWith(QStringLiteral(" - [ZORVANE]")));
    EXPECT_EQ(j->quantidadeProdutos(), 4);
    EXPECT_EQ(j->lbQtdeProd->text(), QStringLiteral("4 produto(s) seleionado(s)"));
    EXPECT_TRUE(j->tbAlterar->isEnabled());
    EXPECT_TRUE(j->bbCopiarLivro->isEnabled());
    ASSERT_TRUE(j->posicionarProduto(96601));
    EXPECT_EQ(j->linhasProdutoAtual().size(), 3u); // books A and A2 of company A, B of company B
    ASSERT_TRUE(j->posicionarProduto(96604));
    j->tbAlterar->click();
    ASSERT_FALSE(j->linhasProdutoAtual().empty());
    EXPECT_FALSE(j->linhasProdutoAtual()[0].temTrib);
    EXPECT_EQ(j->DBGrid2->item(0, TFormPreco::cPrecoFuturo)->foreground().color(), QColor(Qt::red));
    EXPECT_FALSE(j->DBGrid2->item(0, TFormPreco::cMargIdeal)->flags() & Qt::ItemIsEditable);
    j->digitarCelula(0, TFormPreco::cMargIdeal, QStringLiteral("30"));
    EXPECT_TRUE(j->linhasProdutoAtual()[0].precomargideal.ehZero());
    // the current price is typed through the keys and the dialog only
    ASSERT_TRUE(j->posicionarProduto(96601));
    EXPECT_FALSE(j->DBGrid2->item(0, TFormPreco::cPrecoAtual)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(j->DBGrid2->item(0, TFormPreco::cMargIdeal)->flags() & Qt::ItemIsEditable);
    resp.responder(QStringLiteral("Sim"));
    tecla(j, Qt::Key_Escape);
    EXPECT_FALSE(j->editando());
    delete j;

    // a typed text that is no code adds no row and raises no SQL error
    TFormPreco *k = selecionarDepartamento(QStringLiteral("1) or 1=1 --"));
    EXPECT_EQ(k->quantidadeProdutos(), 0);
    EXPECT_FALSE(k->tbAlterar->isEnabled());
    delete k;
}

TEST_F(FormPrecoTest, MargemEFuturoF7F8EGravar)
{
    TFormPreco *j = selecionarDepartamento();
    ASSERT_TRUE(j->posicionarProduto(96601));
    j->tbAlterar->click();
    ASSERT_TRUE(j->editando());
    EXPECT_TRUE(j->tbGravar->isEnabled());
    EXPECT_FALSE(j->bbSel->isEnabled());
    const int a = linhaDoLivro(j, 9661), a2 = linhaDoLivro(j, 9662);
    j->digitarCelula(a, TFormPreco::cMargIdeal, QStringLiteral("25"));
    j->digitarCelula(a2, TFormPreco::cPrecoFuturo, QStringLiteral("12,5"));
    EXPECT_EQ(j->linhasProdutoAtual()[size_t(a)].atualizado, QStringLiteral("N"));
    EXPECT_EQ(j->linhasProdutoAtual()[size_t(a2)].atualizado, QStringLiteral("N"));

    resp.responder(QStringLiteral("Sim"));
    tecla(j, Qt::Key_F7);
    // cost 240 + 12 = 252; loads 18 + 9,25 + 5 and margin 25: 252 / 0,4275 = 589,4737
    EXPECT_EQ(j->linhasProdutoAtual()[size_t(a)].precovlvendafuturo, Decimal::deTexto(u"589.4737"));
    resp.responder(QStringLiteral("Sim"));
    tecla(j, Qt::Key_F8);
    EXPECT_EQ(j->linhasProdutoAtual()[size_t(a)].precovlvendaatual, Decimal::deTexto(u"589.4737"));

    // a failure at the third row writes nothing and keeps every row marked
    ExecutarComando(QStringLiteral("create or replace function f_preco_falha_teste() returns trigger language plpgsql as $$ "
                                   "begin if new.precolpcod = 9663 then raise exception 'falha forçada'; end if; return new; end $$"));
    ExecutarComando(QStringLiteral("create trigger preco_falha_teste before insert or update on preco for each row execute function f_preco_falha_teste()"));
    resp.responder(QStringLiteral("Sim"));
    j->tbGravar->click();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains(QStringLiteral("falha forçada")));
    EXPECT_TRUE(j->editando());
    EXPECT_EQ(j->linhasAlteradas().size(), 3u);
    EXPECT_EQ(preco(9661, 96601, "precovlvendaatual"), QStringLiteral("9.0000"));
    ExecutarComando(QStringLiteral("drop trigger preco_falha_teste on preco"));

    resp.responder(QStringLiteral("Sim"));
    j->tbGravar->click();
    EXPECT_FALSE(j->editando());
    EXPECT_TRUE(j->linhasAlteradas().empty());
    EXPECT_EQ(preco(9661, 96601, "precovlvendaatual"), QStringLiteral("589.4737"));
    EXPECT_EQ(preco(9661, 96601, "precomargideal"), QStringLiteral("25.0000"));
    EXPECT_EQ(preco(9661, 96601, "acao"), QStringLiteral("ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO"));
    EXPECT_EQ(preco(9661, 96601, "precoaltusuparcod"), QStringLiteral("96620"));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select fpefrete || fpefretetipovalor from fpe where fpeprocod = 96601")).toString(),
              QStringLiteral("5.0000P"));
    EXPECT_EQ(SelecionarValor(QStringLiteral("select estcustoreal::numeric(15,4)::text from est where estprocod = 96601 and estempparcod = 96601")).toString(),
              QStringLiteral("200.0000"));
    delete j;
}

TEST_F(FormPrecoTest, CtrlF9InstantaneoComSenha)
{
    TFormPreco *j = selecionarDepartamento();
    ASSERT_TRUE(j->posicionarProduto(96601));
    j->tbAlterar->click();
    j->DBGrid2->setCurrentCell(linhaDoLivro(j, 9661), TFormPreco::cPrecoFuturo);

    // wrong password: nothing changes
    resp.responder(QStringLiteral("Sim"));
    digitarValor(QStringLiteral("20"));
    senha(QStringLiteral("errada"));
    resp.responder(QStringLiteral("OK"));
    tecla(j, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(resp.ultimoTexto().contains(QStringLiteral("Senha Incorreta!")), true) << resp.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(preco(9661, 96601, "precovlvendafuturo"), QStringLiteral("10.0000"));
    EXPECT_TRUE(j->editando());

    // "abc": a message, nothing changed
    resp.responder(QStringLiteral("Sim"));
    digitarValor(QStringLiteral("abc"));
    tecla(j, Qt::Key_F9, Qt::ControlModifier);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_EQ(erros[0], QStringLiteral("'abc' não é um valor válido."));
    EXPECT_EQ(preco(9661, 96601, "precovlvendafuturo"), QStringLiteral("10.0000"));

    // a negative price is refused
    resp.responder(QStringLiteral("Sim"));
    digitarValor(QStringLiteral("-1"));
    senha(QStringLiteral("segredo"));
    tecla(j, Qt::Key_F9, Qt::ControlModifier);
    ASSERT_EQ(erros.size(), 2);
    EXPECT_EQ(erros[1], QStringLiteral("O preço não pode ser negativo."));
    EXPECT_EQ(preco(9661, 96601, "precovlvendafuturo"), QStringLiteral("10.0000"));

    // the right one: exactly the selected pairs, stamped; the window selects again in browse
    resp.responder(QStringLiteral("Sim"));
    digitarValor(QStringLiteral("20"));
    senha(QStringLiteral("segredo"));
    tecla(j, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_FALSE(j->editando());
    EXPECT_EQ(preco(9661, 96601, "precovlvendafuturo"), QStringLiteral("20.0000"));
    EXPECT_EQ(preco(9661, 96602, "precovlvendafuturo"), QStringLiteral("20.0000"));
    EXPECT_EQ(preco(9663, 96601, "precovlvendafuturo"), QStringLiteral("20.0000"));
    EXPECT_EQ(preco(9661, 96605, "precovlvendafuturo"), QStringLiteral("5.0000")); // another department
    EXPECT_EQ(preco(9661, 96601, "precoaltusuparcod"), QStringLiteral("96620"));
    EXPECT_FALSE(preco(9661, 96601, "precoalthorario").isEmpty());
    delete j;
}

TEST_F(FormPrecoTest, ConsultaTeclasSemEfeitoEDialogoEmSimulacao)
{
    TFormPreco *j = selecionarDepartamento();
    ASSERT_TRUE(j->posicionarProduto(96601));
    for (int t : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F11}) tecla(j, t);
    EXPECT_TRUE(resp.textos().isEmpty());
    EXPECT_TRUE(j->linhasAlteradas().empty());
    // F2 in browse: the dialog in simulation, nothing comes back
    bool simulacao = false;
    resp.responderCom([&simulacao](QWidget *d) {
        auto *f = qobject_cast<TFormPrecoItemBase *>(d);
        ASSERT_NE(f, nullptr);
        simulacao = f->lbSimulacao->isVisible() && !f->bbOK->isEnabled();
        EXPECT_EQ(f->lbSimulacao->text(), QStringLiteral("**** MODO DE SIMULAÇÃO ****"));
        f->Edit(QStringLiteral("EditVlPrecoAtual"))->setText(QStringLiteral("99"));
        f->close();
    });
    tecla(j, Qt::Key_F2);
    EXPECT_TRUE(simulacao);
    EXPECT_TRUE(j->linhasAlteradas().empty());
    delete j;
}

// The item dialog explains its summary and price lines by their hints, and keeps the new
// taxes, with the boxes that take them into the price, in the box " IBS / CBS ".
TEST_F(FormPrecoTest, DialogoDicasDoResumoECaixaIBSCBS)
{
    TFormPreco *j = selecionarDepartamento();
    ASSERT_TRUE(j->posicionarProduto(96601));
    bool visto = false;
    resp.responderCom([&visto](QWidget *d) {
        auto *f = qobject_cast<TFormPrecoItemBase *>(d);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->objectName(), QStringLiteral("FormPrecoItem"));
        struct Dica {
            const char *edit, *texto;
        };
        for (const Dica &h : {Dica{"EditPIPercCCom", "Despesas de Venda + Impostos"}, Dica{"EditPIVlCCom", "Despesas de Venda + Impostos"},
                              Dica{"EditPICMV", "Custo Contábil + Custo de Comercialização"},
                              Dica{"EditPIPercProv", "Despesas Operacionais + IRPJ/CSLL"}, Dica{"EditPIVlProv", "Despesas Operacionais + IRPJ/CSLL"},
                              Dica{"EditPIPMZ", "Custo Contabil + Custo Com. + Provisões"}, Dica{"EditPIVl", "PMZ + Margem"}}) {
            ASSERT_NE(f->Edit(QString::fromLatin1(h.edit)), nullptr) << h.edit;
            EXPECT_EQ(f->Edit(QString::fromLatin1(h.edit))->toolTip(), QString::fromUtf8(h.texto)) << h.edit;
        }
        QGroupBox *caixa = nullptr;
        for (QGroupBox *g : f->findChildren<QGroupBox *>())
            if (g->title() == QStringLiteral(" IBS / CBS ")) caixa = g;
        ASSERT_NE(caixa, nullptr);
        EXPECT_TRUE(caixa->isAncestorOf(f->cbCalcIBS));
        EXPECT_TRUE(caixa->isAncestorOf(f->cbCalcCBS));
        EXPECT_TRUE(f->cbCalcIBS->isChecked() && f->cbCalcCBS->isChecked());
        for (const char *e : {"EditPIPercIBSMun", "EditPIVlIBSMun", "EditPAPercIBSMun", "EditPAVlIBSMun", "EditPIPercIBSUF", "EditPIVlIBSUF",
                              "EditPAPercIBSUF", "EditPAVlIBSUF", "EditPIPercCBS", "EditPIVlCBS", "EditPAPercCBS", "EditPAVlCBS"})
            EXPECT_TRUE(caixa->isAncestorOf(f->Edit(QString::fromLatin1(e)))) << e;
        for (const char *e : {"EditPIVlPrecoFinal", "EditPIVlIPIVenda", "EditPIPMZ"}) EXPECT_FALSE(caixa->isAncestorOf(f->Edit(QString::fromLatin1(e)))) << e;
        visto = true;
        f->close();
    });
    tecla(j, Qt::Key_F2);
    EXPECT_TRUE(visto);
    delete j;
}

TEST_F(FormPrecoTest, DialogoAceitoDevolveALinhaOuRecusaSemTributacao)
{
    TFormPreco *j = selecionarDepartamento();
    ASSERT_TRUE(j->posicionarProduto(96601));
    j->tbAlterar->click();
    j->posicionarLinha(9661);
    resp.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormPrecoItemBase *>(d);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Edit(QStringLiteral("EditVlCompra"))->text(), QStringLiteral("240,0000"));
        EXPECT_EQ(f->Edit(QStringLiteral("EditPercFreteNFEntrada"))->text(), QStringLiteral("5,00"));
        f->Composicao.digitar(QStringLiteral("EditVlPrecoAtual"), QStringLiteral("15"));
        f->Composicao.digitar(QStringLiteral("EditVlNFDesc"), QStringLiteral("2"));
        f->Composicao.Recalcular();
        // the freight of the supplier rule as an amount from now on
        f->BotoesFPE.value(QStringLiteral("bbValorFPEFrete"))->click();
        EXPECT_EQ(f->BotoesFPE.value(QStringLiteral("bbValorFPEFrete"))->text(), QStringLiteral("$"));
        f->bbOK->click();
    });
    tecla(j, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(j->linhaAtual()->precovlvendaatual, Decimal(15));
    EXPECT_EQ(j->linhaAtual()->atualizado, QStringLiteral("N"));
    EXPECT_EQ(j->linhaAtual()->chkGravaPercFrete, QStringLiteral("N"));
    // the other book of the same stock row shows the last entry's values at once
    EXPECT_EQ(j->linha(96601, 9662)->estcustocompra, Decimal(250));
    EXPECT_EQ(j->linha(96601, 9662)->estvldescultentr, Decimal(2));
    EXPECT_EQ(j->linha(96601, 9663)->estvldescultentr, Decimal(0)); // company B keeps its own

    ASSERT_TRUE(j->posicionarProduto(96604));
    resp.responderCom([](QWidget *d) { qobject_cast<TFormPrecoItemBase *>(d)->bbOK->click(); });
    resp.responder(QStringLiteral("OK"));
    tecla(j, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(resp.ultimoTexto().contains(QStringLiteral("Não é possível aplicar alterações a esse livro pois esse produto não possui tributação")),
              true);
    EXPECT_EQ(j->linhaAtual()->atualizado, QStringLiteral("S"));
    resp.responder(QStringLiteral("Não"));
    j->close();
}

TEST_F(FormPrecoTest, DialogoDeCopiaRecusa)
{
    ExecutarComando(QStringLiteral("insert into lp (lpcod, lpdes, lpuf, lpempparcod) values (961, 'LIVRO 961', 'SP', 96601) on conflict do nothing"));
    ExecutarComando(QStringLiteral("update par set parfan = 'EMP A' where parcod = 96601"));
    TFormPrecoCopiaLivro d;
    // shown, the caption gains the user and the company's trade name, once
    d.show();
    d.hide();
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Copiar Precificação [13.10.25.1] - [") + UsuarioLogado.toUpper() + QStringLiteral("] - [EMP A]"));
    d.hide();
    resp.responder(QStringLiteral("OK"));
    d.bbCopiar->click();
    EXPECT_EQ(resp.ultimoTexto().contains(QStringLiteral("Selecione o Livro Base.")), true);
    d.EditLPCod->setText(QStringLiteral("961"));
    d.EditLPDes->setText(QStringLiteral("LIVRO 961"));
    // the source is not offered as a target
    EXPECT_GT(d.DBGridLP->rowCount(), 0);
    for (int i = 0; i < d.DBGridLP->rowCount(); ++i) EXPECT_NE(d.DBGridLP->item(i, 1)->text(), QStringLiteral("961"));
    resp.responder(QStringLiteral("OK"));
    d.bbCopiar->click();
    EXPECT_EQ(resp.ultimoTexto().contains(QStringLiteral("Selecione o(s) livro(s) onde deseja aplicar a cópia")), true);
    for (int i = 0; i < d.DBGridLP->rowCount(); ++i)
        if (d.DBGridLP->item(i, 1)->text() == QLatin1String("9663") || d.DBGridLP->item(i, 1)->text() == QLatin1String("9662")) d.alternarMarca(i);
    resp.responder(QStringLiteral("Sim"));
    d.bbCopiar->click();
    EXPECT_TRUE(d.Confirmado);
    EXPECT_EQ(d.LivroOrigem, 961);
    EXPECT_EQ(d.ListaAlvos(), QStringLiteral("(0,9662,9663)"));
}

TEST_F(FormPrecoTest, SimulacaoPorEmbalagemEPlano)
{
    for (const char *c : {"update plpg set plpgtipo = 'D' where plpgtipo = 'P' and plpgcol in (1, 2, 3)",
                          "insert into plpg (plpgcod, plpgdes, plpgcol, plpgpzmedio, plpgpercfin, plpgtipo) values "
                          "(96601, 'PLANO 120', 1, 120, 0, 'P'), (96602, 'PLANO 30', 2, 5, 50, 'P') on conflict do nothing",
                          "insert into uve (uvecod, uveprocod, uvetipo, uvedes, uvemult, uvepercdifpreco, uvedispven) values "
                          "(9669912, 96601, 'V', 'CX12', 12, 10, 'S') on conflict do nothing",
                          "update uve set uvedispven = 'S' where uvecod = 9660001"})
        ExecutarComando(QString::fromLatin1(c));
    const auto s = SimularPreco(9661, 96601, Decimal(2));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[1].uvedes, QStringLiteral("CX12"));
    EXPECT_EQ(s[1].preco, Decimal::deTexto(u"26.4"));
    EXPECT_EQ(s[1].coldes[0], QStringLiteral("C1 - 12"));
    EXPECT_EQ(*s[1].precos[0], Decimal::deTexto(u"26.4"));   // 0 % of financial charge
    EXPECT_EQ(s[1].coldes[1], QStringLiteral("C2 - 05"));
    EXPECT_EQ(*s[1].precos[1], Decimal::deTexto(u"39.6"));
    EXPECT_TRUE(s[1].coldes[2].isEmpty());
    EXPECT_FALSE(s[1].precos[2].has_value());
    // a product without a stock row in the book's company: no rows
    EXPECT_TRUE(SimularPreco(9663, 96602, Decimal(2)).empty());
}

} // namespace

namespace {

TEST_F(FormPrecoTest, PainelDeSimulacaoEExportacaoVazia)
{
    TFormPreco *vazio = abrir<TFormPreco>();
    resp.responder(QStringLiteral("OK"));
    vazio->ToolButton1->click();
    EXPECT_EQ(resp.ultimoTexto().contains(QStringLiteral("Não há nada a ser exportado")), true);
    delete vazio;

    TFormPreco *j = selecionarDepartamento();
    ASSERT_TRUE(j->posicionarProduto(96601));
    j->posicionarLinha(9661);
    j->bbSim->click();
    EXPECT_EQ(j->bbSim->text(), QStringLiteral("Fechar Simulação (F1)")) << erros.join(u'|').toStdString() << j->bbSim->isEnabled();
    EXPECT_FALSE(j->gbSimulacao->isHidden());
    // the current price 9 in the stock packaging
    ASSERT_GE(j->DBGridSim->rowCount(), 1);
    EXPECT_EQ(j->DBGridSim->item(0, 2)->text(), QStringLiteral("9,0000"));
    j->rbPrecoFuturo->click();
    EXPECT_EQ(j->DBGridSim->item(0, 2)->text(), QStringLiteral("10,0000"));
    j->bbSim->click();
    EXPECT_EQ(j->bbSim->text(), QStringLiteral("Abrir Simulação (F1)"));
    EXPECT_TRUE(j->gbSimulacao->isHidden());
    delete j;
}

} // namespace

namespace {

// A click on a title of the product grid searches that column (the grid's extension), over
// every product of the selection; F6 searches the reference; the book grid searches its own.
TEST_F(FormPrecoTest, BuscaPorColunaNasGrades)
{
    TFormPreco *j = selecionarDepartamento();
    ASSERT_NE(j->GridCustomizado, nullptr);
    struct Caso {
        int coluna;
        const char *texto;
        int produto;
    };
    for (const Caso &c : {Caso{3, "feij", 96602}, Caso{1, "A3", 96603}, Caso{0, "96604", 96604}}) {
        digitarValor(QString::fromLatin1(c.texto));
        emit j->DBGrid6->horizontalHeader()->sectionClicked(c.coluna);
        EXPECT_EQ(j->produtoAtual(), c.produto) << c.texto;
    }
    digitarValor(QStringLiteral("NADA ASSIM"));
    resp.responder(QStringLiteral("OK"));
    emit j->DBGrid6->horizontalHeader()->sectionClicked(3);
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Registro não encontrado.")));
    EXPECT_EQ(j->produtoAtual(), 96604);
    // F6: the reference
    digitarValor(QStringLiteral("a1"));
    j->DBGrid6->setFocus();
    tecla(j, Qt::Key_F6);
    EXPECT_EQ(j->produtoAtual(), 96601);
    EXPECT_EQ(j->DBGrid2->currentColumn(), int(TFormPreco::cDespFixa));
    // the book grid: by the book's description
    digitarValor(QStringLiteral("livro b"));
    emit j->DBGrid1->horizontalHeader()->sectionClicked(2);
    ASSERT_NE(j->linhaAtual(), nullptr);
    EXPECT_EQ(j->linhaAtual()->lpcod, 9663);
    // in edit, Enter on the book grid goes to the price grid's first editable column, same row
    j->tbAlterar->click();
    AtivarJanela(j);
    j->DBGrid1->setFocus();
    ASSERT_TRUE(j->DBGrid1->hasFocus());
    ASSERT_TRUE(j->editando());
    tecla(j, Qt::Key_Return);
    QWidget *foco = QApplication::focusWidget();
    EXPECT_TRUE(foco == j->DBGrid2 || j->DBGrid2->isAncestorOf(foco)) << "the price grid (or its cell editor)";
    EXPECT_EQ(j->DBGrid2->currentColumn(), int(TFormPreco::cComissao));
    EXPECT_EQ(j->linhaAtual()->lpcod, 9663);
    j->DBGrid6->setFocus();
    resp.responder(QStringLiteral("Sim"));
    tecla(j, Qt::Key_Escape);
    EXPECT_FALSE(j->editando());
    delete j;
}

} // namespace

namespace {
// "% Marg. Ideal" typed over as the user does: Alterar, a double click on the cell, 30, Return
// stores 30,00 (the cell opens with its text selected; the double click is no word selection).
TEST_F(FormPrecoTest, MargemDigitadaSobreACelula)
{
    TFormPreco *j = selecionarDepartamento();
    ASSERT_TRUE(j->posicionarProduto(96601));
    Usuario u(j);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbAlterar")));
    ASSERT_TRUE(j->editando());
    const int a = linhaDoLivro(j, 9661);
    const struct {
        const char *digitado;
        const char *margem;   // the row's ideal margin afterwards
        const char *celula;
    } casos[] = {{"30", "30", "30,00"}, {"2a2.5", "22.5", "22,50"}};   // a letter is no number; a point is the comma
    for (const auto &c : casos) {
        SCOPED_TRACE(c.digitado);
        QTableWidgetItem *margem = j->DBGrid2->item(a, TFormPreco::cMargIdeal);
        ASSERT_TRUE(margem && (margem->flags() & Qt::ItemIsEditable));
        const QString antes = margem->text();
        ASSERT_FALSE(antes.isEmpty());
        j->DBGrid2->scrollToItem(margem);   // as the user scrolls to the column
        QTest::qWait(0);
        DuploCliqueComoUsuario(j->DBGrid2->viewport(), j->DBGrid2->visualItemRect(margem).center());
        auto *editor = j->DBGrid2->viewport()->findChild<QLineEdit *>();
        ASSERT_TRUE(editor && editor->isVisible());
        EXPECT_EQ(editor->selectedText(), antes);
        u.digitar(QString::fromLatin1(c.digitado));
        u.enter();
        EXPECT_EQ(j->linhasProdutoAtual()[size_t(a)].precomargideal, Decimal::deTexto(QString::fromLatin1(c.margem)));
        EXPECT_EQ(j->DBGrid2->item(a, TFormPreco::cMargIdeal)->text(), QString::fromLatin1(c.celula));
    }
    resp.responder(QStringLiteral("Sim"));
    tecla(j, Qt::Key_Escape);
    EXPECT_FALSE(j->editando());
    delete j;
}
} // namespace

namespace {
// The computed future margin takes no typing while the prices are edited: the cell is not
// editable, a key typed on it opens no editor and leaves the margin as computed; the status
// bar's key legends are shown whole.
TEST_F(FormPrecoTest, MargemFuturaSoLeituraELegendasInteiras)
{
    TFormPreco *j = selecionarDepartamento();
    ASSERT_TRUE(j->posicionarProduto(96601));
    j->tbAlterar->click();
    ASSERT_TRUE(j->editando());
    QTableWidgetItem *margem = j->DBGrid2->item(0, TFormPreco::cMargFuturo);
    ASSERT_NE(margem, nullptr);
    const QString antes = margem->text();
    EXPECT_FALSE(margem->flags() & Qt::ItemIsEditable);
    j->DBGrid2->setFocus();
    j->DBGrid2->setCurrentCell(0, TFormPreco::cMargFuturo);
    QTest::keyClicks(j->DBGrid2, QStringLiteral("5"));
    EXPECT_EQ(j->DBGrid2->indexWidget(j->DBGrid2->currentIndex()), nullptr);
    EXPECT_FALSE(j->DBGrid2->findChild<QLineEdit *>() && j->DBGrid2->findChild<QLineEdit *>()->isVisible());
    EXPECT_EQ(j->DBGrid2->item(0, TFormPreco::cMargFuturo)->text(), antes);
    EXPECT_NE(j->DBGrid2->item(0, TFormPreco::cMargFuturo)->background().color(), QColor(Qt::white));
    // it looks read-only (a read-only edit's colour) while a cell that takes typing does not
    const QColor somenteLeitura = j->palette().color(QPalette::Window);
    EXPECT_EQ(j->DBGrid2->item(0, TFormPreco::cMargFuturo)->background().color(), somenteLeitura);
    EXPECT_NE(j->DBGrid2->item(0, TFormPreco::cMargIdeal)->background().color(), somenteLeitura);
    for (int p = 0; p < 2; ++p) {
        QLabel *painel = PainelBarraStatus(j, p);
        ASSERT_NE(painel, nullptr) << p;
        EXPECT_GE(painel->contentsRect().width(), painel->fontMetrics().horizontalAdvance(painel->text())) << painel->text().toStdString();
    }
    resp.responder(QStringLiteral("Sim"));
    tecla(j, Qt::Key_Escape);
    delete j;
}
} // namespace
