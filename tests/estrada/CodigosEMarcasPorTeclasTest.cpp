// A new user's codes and marks on the demo, by keys and clicks: a code typed or chosen and
// left with Tab is described (its list opens only for a code that does not exist), a list's
// button opens one list, a long read-only name shows its start, and the mark columns take a
// click, Space and Down as one rule, the row and column kept after each flip.
#include "estrada/EstradaTeste.h"

#include "edocs/cte/FormCTe.h"
#include "finance/cash/FormEf.h"
#include "finance/titles/payroll/FormFolhaPagamento.h"
#include "framework/search/FormPesquisa.h"
#include "logistics/conference/FormLancConfCega.h"
#include "shell/DespachoRotinas.h"
#include "stock/counts/FrmCtrlContagemEst.h"
#include "stock/transfers/FormTransfEstoque.h"
#include "support/EscolhaPesquisa.h"
#include "support/Usuario.h"

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

class CodigosEMarcasPorTeclasTest : public EstradaTeste {
protected:
    // The window of the class a menu key opens, as the menu opens it (nullptr when none).
    template <class T>
    static T *AbrirPelaChave(const char *chave)
    {
        RespondedorDialogos::instancia().limpar();
        return AbrirRotinaPorChave(QString::fromLatin1(chave)) ? JanelaDaClasse<T>() : nullptr;
    }
};

// The row of the grid whose cell of any column shows the text (-1 when none).
int LinhaCom(const QAbstractItemView *g, const QString &texto)
{
    const QAbstractItemModel *m = g->model();
    for (int l = 0; m && l < m->rowCount(); ++l)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(l, c).data().toString().trimmed() == texto) return l;
    return -1;
}

} // namespace

// CT-e (880): "Novo", customer 103 and Tab, operation 5353 and Tab, charge type 1 and Tab,
// plan 1 and Tab: each code is described, no list opens; the operation chosen in its list
// and left with Tab is not listed again.
TEST_F(CodigosEMarcasPorTeclasTest, CTeDescreveOsCodigosDigitadosSemLista)
{
    auto *janela = AbrirPelaChave<TFormCTe>("formcte");
    ASSERT_NE(janela, nullptr) << Usuario::dialogos().toStdString();
    Usuario u(janela);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    ContadorListas contador;
    struct Codigo {
        QLineEdit *edit, *descricao;
        const char *codigo;
        const char *aba;   // the tab the code is on
    };
    const Codigo codigos[] = {{janela->DBEditCliCod, janela->EditCliDes, "103", "Cadastro"},
                              {janela->DBEditOpnfCod, janela->EditOpNFDes, "5353", "Cadastro"},
                              {janela->DBEditCob, janela->EditCobDes, "1", "Condições de Pagamento"},
                              {janela->DBEditPlpgCod, janela->EditPlpgDes, "1", "Condições de Pagamento"}};
    for (const Codigo &c : codigos) {
        SCOPED_TRACE(c.codigo);
        if (!c.edit->isVisible()) ASSERT_TRUE(u.clicar(QString::fromUtf8(c.aba)));
        Usuario::clicarEm(c.edit);
        u.apagar();
        u.digitar(QString::fromLatin1(c.codigo));
        u.tab();
        EXPECT_EQ(contador.listas, 0) << Usuario::dialogos().toStdString();
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.codigo));
        EXPECT_FALSE(c.descricao->text().isEmpty());
    }
    ASSERT_TRUE(u.clicar(QStringLiteral("Cadastro")));
    // chosen in the list, then Tab through the operation: described, not listed again
    r.responderCom(LinhaDaLista(QStringLiteral("Codigo"), QStringLiteral("5353")));
    Usuario::clicarEm(janela->bbOpNF);
    EXPECT_EQ(contador.listas, 1);
    Usuario::clicarEm(janela->DBEditOpnfCod);
    u.tab();
    EXPECT_EQ(contador.listas, 1) << Usuario::dialogos().toStdString();
    EXPECT_EQ(janela->DBEditOpnfCod->text(), QStringLiteral("5353"));
    EXPECT_EQ(r.naoEsperados(), 0) << Usuario::dialogos().toStdString();
    r.limpar();
    r.responder(QStringLiteral("Não"));
    u.clicar(QStringLiteral("Sair"));
}

// Controle da Contagem (364190): "Inventário ROTATIVO" ticked, the department chosen in its
// list (Down, Return), Tab: no list again; "Abrir" opens the count of that department.
TEST_F(CodigosEMarcasPorTeclasTest, ContagemDoDepartamentoEscolhidoAbrePeloClique)
{
    auto *janela = AbrirPelaChave<TFrmCtrlContagemEst>("frmctrlcontagemest");
    ASSERT_NE(janela, nullptr) << Usuario::dialogos().toStdString();
    Usuario u(janela);
    ASSERT_TRUE(u.clicar(QStringLiteral("CheckRotativo")));
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    ContadorListas contador;
    r.responderCom([](QWidget *d) {
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        QTest::keyClick(f->DBGridB, Qt::Key_Down);
        QTest::keyClick(f->DBGridB, Qt::Key_Return);
        if (f->isVisible()) f->reject();
    });
    ASSERT_TRUE(u.clicar(QStringLiteral("bbDep")));
    ASSERT_EQ(contador.listas, 1);
    const QString departamento = u.texto(QStringLiteral("EditDep"));
    ASSERT_FALSE(departamento.isEmpty());
    ASSERT_TRUE(u.focar(QStringLiteral("EditDep")));
    u.tab();
    EXPECT_EQ(contador.listas, 1) << Usuario::dialogos().toStdString();
    EXPECT_EQ(u.texto(QStringLiteral("EditDep")), departamento);
    const int antes = Contar(QStringLiteral("select count(*) from inventario"));
    ResponderSimOuOK(3);
    ASSERT_TRUE(u.clicar(QStringLiteral("tbAbrir")));
    EXPECT_EQ(contador.listas, 1) << Usuario::dialogos().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from inventario")), antes + 1) << Usuario::dialogos().toStdString();
    r.limpar();
}

// Conferência Cega (364106): "Novo", then the "..." of the loading: one list.
TEST_F(CodigosEMarcasPorTeclasTest, BotaoDaListaAbreUmaLista)
{
    auto *janela = AbrirPelaChave<TFormLancConfCega>("formlancconfcega");
    ASSERT_NE(janela, nullptr) << Usuario::dialogos().toStdString();
    Usuario u(janela);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    r.limpar();
    ContadorListas contador;
    for (int i = 0; i < 3; ++i) r.responderTecla(Qt::Key_Escape);
    QWidget *botao = janela->findChild<QWidget *>(QStringLiteral("bbCar"));
    if (!botao || !botao->isVisible()) botao = janela->findChild<QWidget *>(QStringLiteral("bbPedido"));
    ASSERT_TRUE(botao && botao->isVisible());
    Usuario::clicarEm(botao);
    EXPECT_EQ(contador.listas, 1) << Usuario::dialogos().toStdString();
    r.limpar();
}

// Transferência entre Filiais (502): "Novo", origin company 1 and Tab: its long name shows
// its start.
TEST_F(CodigosEMarcasPorTeclasTest, NomeSomenteLeituraMostraOInicio)
{
    auto *janela = AbrirPelaChave<TFormTransfEstoque>("formtransestoque");
    ASSERT_NE(janela, nullptr) << Usuario::dialogos().toStdString();
    Usuario u(janela);
    RespondedorDialogos::instancia().limpar();
    ASSERT_TRUE(u.clicar(QStringLiteral("Novo")));
    ASSERT_TRUE(u.preencher(QStringLiteral("EditEmpOrigCod"), QStringLiteral("1")));
    u.tab();
    auto *nome = janela->findChild<QLineEdit *>(QStringLiteral("EditEmpOrigDes"));
    ASSERT_NE(nome, nullptr);
    ASSERT_FALSE(nome->text().isEmpty()) << Usuario::dialogos().toStdString();
    EXPECT_EQ(nome->cursorPosition(), 0) << nome->text().toStdString();
    RespondedorDialogos::instancia().limpar();
}

// Efetivação (364071): loading 20 opened by a double click, a click on document 1420002 and
// Space: marked, its row still current; Down and Space mark the next one.
TEST_F(CodigosEMarcasPorTeclasTest, EfetivacaoMarcaODocumentoComEspaco)
{
    auto *janela = AbrirPelaChave<TFormEf>("formef");
    ASSERT_NE(janela, nullptr) << Usuario::dialogos().toStdString();
    Usuario u(janela);
    RespondedorDialogos::instancia().limpar();
    ASSERT_TRUE(u.clicar(QStringLiteral("tbSelecionar")));
    const int carregamento = LinhaCom(janela->DBGridCar, QStringLiteral("20"));
    ASSERT_GE(carregamento, 0) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(u.duploClique(janela->DBGridCar, janela->DBGridCar->model()->index(carregamento, 1)));
    QTableView *g = janela->DBGrid3;
    ASSERT_TRUE(g->isVisible());
    const int linha = LinhaCom(g, QStringLiteral("1420002"));
    ASSERT_GE(linha, 0);
    ASSERT_TRUE(u.clicarCelula(g, g->model()->index(linha, 2)));
    u.tecla(Qt::Key_Space);
    EXPECT_EQ(g->model()->index(linha, 0).data().toString().trimmed(), QStringLiteral("X")) << Usuario::dialogos().toStdString();
    EXPECT_EQ(g->currentIndex().row(), linha);
    if (linha + 1 < g->model()->rowCount()) {
        u.tecla(Qt::Key_Down);
        u.tecla(Qt::Key_Space);
        EXPECT_EQ(g->model()->index(linha + 1, 0).data().toString().trimmed(), QStringLiteral("X"));
        EXPECT_EQ(g->model()->index(linha, 0).data().toString().trimmed(), QStringLiteral("X"));
    }
    RespondedorDialogos::instancia().limpar();
}

// Efetivação (364071) of the dispatched loading 19: Selecionar, a double click on the loading
// and on invoice 991401, Alt+E: its instalment shows its number and label; "&Inserir" makes a
// document that carries both; account and cost centre 10 typed (described, no list), Efetivar,
// Sim: the document stored has them, so the settlement finds it by the invoice number.
TEST_F(CodigosEMarcasPorTeclasTest, EfetivacaoDoDespachadoLevaNotaEParcela)
{
    const int carregamento = ValorInteiro(SelecionarValor(QStringLiteral("select min(nfpvcarcod) from nf where nfempparcod = 1 and nfnum = 991401")));
    ASSERT_GT(carregamento, 0);
    auto *janela = AbrirPelaChave<TFormEf>("formef");
    ASSERT_NE(janela, nullptr) << Usuario::dialogos().toStdString();
    janela->resize(1366, 740);
    Usuario u(janela);
    auto &r = RespondedorDialogos::instancia();
    r.limpar();
    ASSERT_TRUE(u.clicar(QStringLiteral("tbSelecionar")));
    const int linhaCar = LinhaCom(janela->DBGridCar, QString::number(carregamento));
    ASSERT_GE(linhaCar, 0) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(u.duploClique(janela->DBGridCar, janela->DBGridCar->model()->index(linhaCar, 1)));
    QTableView *notas = janela->DBGrid3;
    const int linhaNota = LinhaCom(notas, QStringLiteral("991401"));
    ASSERT_GE(linhaNota, 0) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(u.duploClique(notas, notas->model()->index(linhaNota, 2)));
    ASSERT_EQ(notas->model()->index(linhaNota, 0).data().toString().trimmed(), QStringLiteral("X"));
    u.atalho(u'E');
    ASSERT_EQ(janela->PageControl1->currentIndex(), 2) << Usuario::dialogos().toStdString();
    ASSERT_EQ(u.linhas(QStringLiteral("DBGridCPRPG")), 1);
    EXPECT_EQ(u.celula(QStringLiteral("DBGridCPRPG"), 0, QStringLiteral("N.Fiscal")), QStringLiteral("991401"));
    EXPECT_EQ(u.celula(QStringLiteral("DBGridCPRPG"), 0, QStringLiteral("Parcela")), QStringLiteral("1/1"));

    ASSERT_TRUE(u.clicar(QStringLiteral("bbImprExtPro")));
    Usuario::processar();
    ASSERT_EQ(u.linhas(QStringLiteral("DBGridDoc")), 1) << Usuario::dialogos().toStdString();
    EXPECT_EQ(u.celula(QStringLiteral("DBGridDoc"), 0, QStringLiteral("N.Fiscal")), QStringLiteral("991401"));
    EXPECT_EQ(u.celula(QStringLiteral("DBGridDoc"), 0, QStringLiteral("Parcela")), QStringLiteral("1/1"));
    // account and cost centre typed in their cells and left with Tab: described, no list
    const QAbstractItemModel *m = janela->DBGridDoc->model();
    const auto coluna = [m](const QString &titulo) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == titulo) return c;
        return -1;
    };
    ContadorListas listas;
    for (const char *titulo : {"Cód.Conta", "Cód.C.Custo"}) {
        const int c = coluna(QString::fromUtf8(titulo));
        ASSERT_GE(c, 0) << titulo;
        ASSERT_TRUE(u.clicarCelula(janela->DBGridDoc, m->index(0, c))) << titulo;
        u.digitar(QStringLiteral("10"));
        u.tab();
    }
    EXPECT_EQ(listas.listas, 0) << Usuario::dialogos().toStdString();
    EXPECT_EQ(u.celula(QStringLiteral("DBGridDoc"), 0, QStringLiteral("Centro de Custo")), QStringLiteral("COMERCIAL"));

    r.responder(QStringLiteral("Sim"));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbGravar")));
    Usuario::processar();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccarcod = :0 and doc_notafiscal = '991401' and docparc = '1/1'"
                                    " and doc_conta_id = 10 and doc_cc_id = 10"),
                     carregamento),
              1)
        << Usuario::dialogos().toStdString();
    r.limpar();
}

// Folha (364087): "Novo", "2026 - 12"; a click on 2704's box unmarks it, the arrow keys to
// 2703 and Space mark 2703, 2704 left unmarked; saved so.
TEST_F(CodigosEMarcasPorTeclasTest, FolhaMarcaPeloCliqueESetaEEspaco)
{
    auto *janela = AbrirPelaChave<TFormFolhaPagamento>("formfolhapagamento");
    ASSERT_NE(janela, nullptr) << Usuario::dialogos().toStdString();
    Usuario u(janela);
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    r.limpar();
    r.responderCom(LinhaDaLista(QStringLiteral("cod"), QStringLiteral("2026 - 12")));
    ASSERT_TRUE(u.clicar(QStringLiteral("tbNovo")));
    ASSERT_TRUE(janela->Editando()) << Usuario::dialogos().toStdString();
    QTableWidget *g = janela->DBGridFolhaI;
    const int l2704 = LinhaCom(g, QStringLiteral("2704")), l2703 = LinhaCom(g, QStringLiteral("2703"));
    ASSERT_GE(l2704, 0);
    ASSERT_GE(l2703, 0);
    const bool marcada2703 = u.marca(QStringLiteral("DBGridFolhaI"), l2703) == Qt::Checked;
    const bool marcada2704 = u.marca(QStringLiteral("DBGridFolhaI"), l2704) == Qt::Checked;
    ASSERT_TRUE(u.clicarMarca(QStringLiteral("DBGridFolhaI"), l2704));
    EXPECT_NE(u.marca(QStringLiteral("DBGridFolhaI"), l2704) == Qt::Checked, marcada2704);
    EXPECT_EQ(g->currentRow(), l2704) << "the click keeps its row";
    EXPECT_EQ(g->currentColumn(), 0);
    for (int i = l2704; i < l2703; ++i) u.tecla(Qt::Key_Down);
    for (int i = l2704; i > l2703; --i) u.tecla(Qt::Key_Up);
    EXPECT_EQ(g->currentRow(), l2703);
    u.tecla(Qt::Key_Space);
    EXPECT_NE(u.marca(QStringLiteral("DBGridFolhaI"), l2703) == Qt::Checked, marcada2703);
    EXPECT_NE(u.marca(QStringLiteral("DBGridFolhaI"), l2704) == Qt::Checked, marcada2704);
    EXPECT_EQ(g->currentRow(), l2703);
    if (!marcada2703) {
        r.limpar();
        janela->EditTC->setText(QString::number(PrimeiraCobranca()));
        ResponderSimOuOK(3);
        ASSERT_TRUE(janela->Gravar(false)) << Usuario::dialogos().toStdString();
        const int folha = janela->Cabecalho().codigo;
        EXPECT_EQ(Texto(QStringLiteral("select folhaivalida from folhai where folhaifolhacod = :0 and folhaifunparcod = 2703"), folha), QStringLiteral("S"));
        EXPECT_EQ(Texto(QStringLiteral("select folhaivalida from folhai where folhaifolhacod = :0 and folhaifunparcod = 2704"), folha),
                  marcada2704 ? QStringLiteral("N") : QStringLiteral("S"));
    }
    r.limpar();
}
