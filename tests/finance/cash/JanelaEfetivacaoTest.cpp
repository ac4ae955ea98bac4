#include "EfetivacaoCarregamentoTeste.h"

#include "finance/cash/FormEf.h"
#include "finance/cash/RelatorioEfetivacao.h"
#include "finance/cash/ValidacaoEfetivacao.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/LetrasAlt.h"
#include "framework/grid/CriadorLookupGrid.h"
#include "framework/grid/GradeDados.h"
#include "framework/output/RelatorioJasper.h"
#include "support/Usuario.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace efetivacao_carregamento_teste {
namespace {

class JanelaEfetivacaoTest : public BaseEfetivacaoCarregamento {
protected:
    void SetUp() override
    {
        BaseEfetivacaoCarregamento::SetUp();
        UsuarioLogado = QStringLiteral("zorvane");
    }
    // The window on the split page of a new loading with one invoice of two instalments, its
    // documents selected, marked and effectivated.
    TFormEf *AbrirDesdobramento(int carregamento, int nota)
    {
        CriarCarregamento(carregamento);
        CriarNotaCarregamento(nota, carregamento, {D("300"), D("200")}, TcDinheiro);
        auto *w = new TFormEf;
        w->show();
        w->EditCarCod->setText(QString::number(carregamento));
        w->PageControl1->setCurrentIndex(1);
        w->SelecionarDocumentos();
        if (w->QueryNF.Q.vazio()) return w;
        w->QueryNF.MarcarTodos(true);
        w->EfetivarDocumentos();
        return w;
    }
};

// The window's road: list, open the loading, "Efetivar" to page 2 with every instalment
// marked, cheque data, "Efetivar" with Yes; the print, the report request and the closing.
TEST_F(JanelaEfetivacaoTest, EfetivacaoPelaJanela)
{
    CarregamentoDespachado(870);
    auto *w = new TFormEf;
    EXPECT_EQ(w->PanelTitulo->text(), QStringLiteral("EFETIVAÇÃO DE CARREGAMENTO [v25.04.23.01]"));
    w->EditCXCod->setText(QString::number(CaixaLoja));
    w->EditFCarEmpCod->setText(QString::number(Empresa));
    w->SelecionarCarregamentos();
    ASSERT_EQ(w->QueryCar.quantidadeRegistros(), 1);
    EXPECT_EQ(w->QueryCar.campo(QStringLiteral("situacao")).texto(), QStringLiteral("PENDENTE"));
    EXPECT_EQ(w->StatusBar5[1]->text(), QStringLiteral("Valor Total: 1.000,00"));
    w->AbrirCarregamentoAtual();
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    EXPECT_EQ(w->QueryNF.Q.quantidadeRegistros(), 3);
    EXPECT_EQ(w->LabelTotalPendente->text(), QStringLiteral("Total Pendente: 1.000,00"));
    // nothing effectivated yet: the window closes without the question
    EXPECT_FALSE(w->PerguntarAoFechar());

    // the statement of the loading
    QString relatorio;
    QList<QPair<QString, QString>> parametros;
    DefinirExibidorRelatorio([&](const TRelatorioJasper &r, int) {
        relatorio = r.Relatorio();
        parametros = r.Parametros();
    });
    w->Imprimir();
    EXPECT_EQ(relatorio, QStringLiteral("zb_demonstrativo_efetivacao"));
    EXPECT_TRUE(parametros.contains(QPair<QString, QString>(QStringLiteral("P_CAR"), QStringLiteral("870"))));

    w->QueryNF.MarcarTodos(true);
    w->EfetivarDocumentos();
    ASSERT_EQ(w->PageControl1->currentIndex(), 2);
    EXPECT_EQ(w->Desdobramento.QuantidadeMarcadas(), 3);
    EXPECT_EQ(w->StatusBar2[1]->text(), QStringLiteral("Total Parcelas a Efetivar: 1.000,00"));
    TDataSet &p = w->Desdobramento.Parcelas.Q;
    ASSERT_TRUE(p.localizar(QStringLiteral("cprpgcprcod"), 87031));
    // a CMC-7 line read from the cheque fills bank, agency, account and number
    p.editar();
    p.campo(QStringLiteral("cprpgnumdoc")).definirValor(QStringLiteral("<34100012<0180015065>100000012345:"));
    EXPECT_EQ(p.campo(QStringLiteral("cprpgbancod")).inteiro(), 341);
    EXPECT_EQ(p.campo(QStringLiteral("cprpgag")).texto(), QStringLiteral("0001"));
    EXPECT_EQ(p.campo(QStringLiteral("cprpgcc")).texto(), QStringLiteral("123-4"));
    EXPECT_EQ(p.campo(QStringLiteral("cprpgnumdoc")).texto(), QStringLiteral("001506"));
    p.gravar();
    p.editar();
    p.campo(QStringLiteral("cprpgbancod")).definirValor(341);
    p.campo(QStringLiteral("cprpgag")).definirValor(QStringLiteral("1234"));
    p.campo(QStringLiteral("cprpgcc")).definirValor(QStringLiteral("56789"));
    p.gravar();
    // five digits are refused with the information and the number emptied
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    p.editar();
    p.campo(QStringLiteral("cprpgnumdoc")).definirValor(QStringLiteral("12345"));
    EXPECT_TRUE(p.campo(QStringLiteral("cprpgnumdoc")).texto().isEmpty());
    p.campo(QStringLiteral("cprpgnumdoc")).definirValor(QStringLiteral("000123"));
    p.gravar();
    EXPECT_EQ(p.campo(QStringLiteral("cprpgnumdoc")).texto(), QStringLiteral("000123"));

    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->EfetivarParcelas();
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg where cprpgcprcod in (87011, 87021, 87031) and cprpgsta = 'E'")), 3);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from doc where doccarcod = 870 and docnum = '000123' and docbancod = 341")), 1);
    // the totals line shows the effectivation at once, not the figures listed before it
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("Total: 1.000,00"));
    EXPECT_EQ(w->LabelTotalEfet->text(), QStringLiteral("Total Efet: 1.000,00"));
    EXPECT_EQ(w->LabelTotalPendente->text(), QStringLiteral("Total Pendente: 0,00"));
    EXPECT_FALSE(w->PerguntarAoFechar());

    // fully effectivated: no closing question
    w->PageControl1->setCurrentIndex(0);
    w->CBCarSituacao->setCurrentIndex(2);
    w->SelecionarCarregamentos();
    w->AbrirCarregamentoAtual();
    EXPECT_FALSE(w->PerguntarAoFechar());

    // the report of effectivations through the print manager
    QString chave, texto;
    DefinirAberturaGerenciadorImpressao([&](const QString &k, const QString &t) {
        chave = k;
        texto = t;
    });
    w->PageControl1->setCurrentIndex(3);
    w->EditFiltroCarCod->setText(QStringLiteral("870"));
    w->Consultar();
    EXPECT_EQ(chave, QStringLiteral("EFETIVACAO"));
    EXPECT_TRUE(texto.contains(QStringLiteral("P_CAR=870&"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("P_MOT="))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("P_GRUPO=1&"))) << texto.toStdString();
    const QString html = HtmlRelatorioEfetivacao(FiltroRelatorioEfetivacao(QString(), QString(), QString(), QStringLiteral("870"),
                                                                           QStringLiteral("1"), QStringLiteral("2")));
    EXPECT_TRUE(html.contains(QStringLiteral("1.000,00"))) << html.toStdString();
    EXPECT_TRUE(HtmlRelatorioEfetivacao(FiltroRelatorioEfetivacao(QString(), QString(), QString(), QStringLiteral("870"),
                                                                  QStringLiteral("1"), QStringLiteral("3")))
                    .isEmpty());
    w->close();
}

// A checked refusal keeps the window on page 1; the filter "Todas" asks for pending ones.
TEST_F(JanelaEfetivacaoTest, RecusasDaPaginaDeDocumentos)
{
    CarregamentoDespachado(871);
    CriarNotaCarregamento(8714, 871, {}, TcDinheiro, OpBonificacao, D("30"));
    auto *w = new TFormEf;
    w->EditCarCod->setText(QStringLiteral("871"));
    w->PageControl1->setCurrentIndex(1);
    w->SelecionarDocumentos();
    w->QueryNF.MarcarTodos(true);
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    w->EfetivarDocumentos();
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Com contas e Sem contas")));
    // closing asks only for a loading partly effectivated
    const struct {
        const char *nome, *total, *aberto;
        bool pergunta;
    } casos[] = {
        {"pendente", "30", "30", false},
        {"parcialmente efetivado", "30", "10", true},
        {"efetivado", "30", "0", false},
    };
    for (const auto &c : casos) {
        w->VlCarregamento = D(c.total);
        w->VlAbertoCarregamento = D(c.aberto);
        EXPECT_EQ(w->PerguntarAoFechar(), c.pergunta) << c.nome;
    }
    w->VlAbertoCarregamento = D("10");
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    w->close();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().contains(QStringLiteral("Carregamento ainda possui parcelas não efetivadas")));
}

// Another loading's code typed over the listed one: the listed documents and their marks go at
// once (nothing of the old loading can be effectivated under the new code); "Selecionar" lists
// the new loading's.
TEST_F(JanelaEfetivacaoTest, NovoCarregamentoDigitadoLimpaALista)
{
    CarregamentoDespachado(871);
    CriarNotaCarregamento(8714, 871, {}, TcDinheiro, OpBonificacao, D("30"));
    CarregamentoDespachado(872);
    auto *w = new TFormEf;
    w->show();
    w->PageControl1->setCurrentIndex(1);
    w->EditCarCod->setText(QStringLiteral("871"));
    w->SelecionarDocumentos();
    w->QueryNF.MarcarTodos(true);
    ASSERT_GT(w->DBGrid3->model()->rowCount(), 0);
    w->EditCarCod->setFocus();
    QTest::keyClick(w->EditCarCod, Qt::Key_Backspace);
    QTest::keyClicks(w->EditCarCod, QStringLiteral("2"));
    EXPECT_EQ(w->EditCarCod->text(), QStringLiteral("872"));
    EXPECT_EQ(w->DBGrid3->model()->rowCount(), 0);
    EXPECT_FALSE(w->QueryNF.Q.ativo());
    // "Selecionar" lists the new loading's documents, none of them marked
    QTest::mouseClick(w->tbSelecionar, Qt::LeftButton);
    EXPECT_TRUE(w->QueryNF.Q.ativo());
    EXPECT_TRUE(DocumentosMarcados(w->QueryNF.Q).isEmpty());
    w->close();
}

// A loading opened from the list, then another loading's code typed on the documents page: the
// old totals go with the old list as the code changes, and Return (or Tab) lists the typed
// loading with its own totals.
TEST_F(JanelaEfetivacaoTest, CarregamentoDigitadoComEnterListaOsSeusDocumentos)
{
    CarregamentoDespachado(875);
    CriarCarregamento(876);
    CriarNotaCarregamento(8761, 876, {D("400")}, TcDinheiro);
    auto *w = new TFormEf;
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->EditFCarEmpCod->setText(QString::number(Empresa));
    w->SelecionarCarregamentos();
    ASSERT_GT(w->QueryCar.quantidadeRegistros(), 0);
    while (!w->QueryCar.eof() && w->QueryCar.campo(QStringLiteral("carcod")).inteiro() != 875) w->QueryCar.proximo();
    w->AbrirCarregamentoAtual();
    ASSERT_EQ(w->PageControl1->currentIndex(), 1);
    EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("Total: 1.000,00"));
    for (const auto &[tecla, nome] : {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Tab, "Tab"}}) {
        w->EditCarCod->setFocus();
        w->EditCarCod->selectAll();
        QTest::keyClicks(w->EditCarCod, QStringLiteral("876"));
        EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("Total: 0,00")) << nome;
        EXPECT_EQ(w->DBGrid3->model()->rowCount(), 0) << nome;
        QTest::keyClick(w->EditCarCod, tecla);
        EXPECT_TRUE(w->QueryNF.Q.ativo()) << nome;
        EXPECT_EQ(w->QueryNF.Q.quantidadeRegistros(), 1) << nome;
        EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("Total: 400,00")) << nome;
        EXPECT_EQ(w->LabelTotalPendente->text(), QStringLiteral("Total Pendente: 400,00")) << nome;
        // back to the first loading for the next key
        w->EditCarCod->setFocus();
        w->EditCarCod->selectAll();
        QTest::keyClicks(w->EditCarCod, QStringLiteral("875"));
        QTest::keyClick(w->EditCarCod, Qt::Key_Return);
        EXPECT_EQ(w->LabelTotal->text(), QStringLiteral("Total: 1.000,00")) << nome;
    }
    w->close();
}

// The split page: the instalments' charge-type, account and cost-centre cells have lookups;
// the Insert key adds a document and stores it; while the document grid has the focus only
// the marked instalments are listed.
TEST_F(JanelaEfetivacaoTest, DesdobramentoPelaJanela)
{
    auto *w = AbrirDesdobramento(873, 8731);
    ASSERT_FALSE(w->QueryNF.Q.vazio());
    ASSERT_EQ(w->PageControl1->currentIndex(), 2);
    TDataSet &p = w->Desdobramento.Parcelas.Q;
    const int parcelas = p.quantidadeRegistros();
    ASSERT_GE(parcelas, 2);
    // the lookups of the instalment grid, on the columns of their codes
    auto *lookups = w->DBGridCPRPG->findChild<TCriadorLookupGrid *>();
    ASSERT_NE(lookups, nullptr);
    QStringList campos;
    for (const TColunaLookup &l : lookups->Colunas) campos << CampoDaColunaGrade(w->DBGridCPRPG, l.Coluna)->nome();
    EXPECT_EQ(campos, (QStringList{QStringLiteral("cprpgtccod"), QStringLiteral("cpr_conta_id"), QStringLiteral("cpr_cc_id")}));
    QString descreve;
    lookups->Colunas.first().ProvedorSQL(w->DBGridCPRPG, lookups->Colunas.first().Coluna, 1, descreve);
    EXPECT_FALSE(ValorTexto(SelecionarValor(descreve, TcDinheiro)).isEmpty());

    // one instalment unmarked: the document grid's focus lists the marked ones only
    p.primeiro();
    w->MarcarParcela();
    ASSERT_EQ(w->Desdobramento.QuantidadeMarcadas(), parcelas - 1);
    w->DBGridDoc->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(p.quantidadeRegistros(), parcelas - 1);
    w->DBGridCPRPG->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(p.quantidadeRegistros(), parcelas);

    // Insert on a marked instalment adds a document and stores it
    p.ultimo();
    const int antes = w->Desdobramento.Documentos.ativo() ? w->Desdobramento.Documentos.quantidadeRegistros() : 0;
    QTest::keyClick(w->DBGridCPRPG, Qt::Key_Insert);
    ASSERT_TRUE(w->Desdobramento.Documentos.ativo());
    EXPECT_EQ(w->Desdobramento.Documentos.quantidadeRegistros(), antes + 1);
    EXPECT_FALSE(w->Desdobramento.Documentos.editando());
    EXPECT_TRUE(w->DBGridDoc->hasFocus());
    // the document's charge type typed as the user types it, then Tab: on to the next editable
    // column, past the charge type's read-only name
    {
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QAbstractItemModel *m = w->DBGridDoc->model();
        int cob = -1;
        for (int c = 0; c < m->columnCount() && cob < 0; ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Cob")) cob = c;
        ASSERT_GE(cob, 0);
        const int linha = std::max(0, w->DBGridDoc->currentIndex().row());
        Usuario u(w);
        ASSERT_TRUE(u.duploClique(w->DBGridDoc, m->index(linha, cob)));
        u.digitar(QString::number(TcDinheiro));
        u.tab();
        const QModelIndex atual = w->DBGridDoc->currentIndex();
        EXPECT_EQ(atual.column(), cob + 2) << m->headerData(atual.column(), Qt::Horizontal).toString().toStdString();
        EXPECT_TRUE(m->flags(atual) & Qt::ItemIsEditable);
        EXPECT_EQ(w->Desdobramento.Documentos.campo(QStringLiteral("doctccod")).inteiro(), TcDinheiro);
        // the editor Tab opened closed by going back, the typing given up
        w->DBGridDoc->setCurrentIndex(m->index(linha, cob));
        w->Desdobramento.Documentos.cancelar();
    }
    // a new document being typed when the window closes: the save question, Cancelar stays
    w->Desdobramento.Documentos.editar();
    RespondedorDialogos::instancia().limpar();
    RespondedorDialogos::instancia().responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_TRUE(w->Desdobramento.Documentos.editando());
    w->Desdobramento.Documentos.cancelar();
    w->Desdobramento.Documentos.cancelarAtualizacoes();
    w->PageControl1->setCurrentIndex(1);
    RespondedorDialogos::instancia().limpar();
    delete w;
}

// On the split page Alt+I is Inserir's (the bar's Imprimir, which that page disables, takes
// another letter) and inserts a document.
TEST_F(JanelaEfetivacaoTest, AltIInsereNoDesdobramento)
{
    auto *w = AbrirDesdobramento(874, 8741);
    QApplication::setActiveWindow(w);
    EXPECT_EQ(LetraAlt(w->bbImprExtPro->text()), u'i');
    EXPECT_NE(LetraAlt(w->tbImprimir->text()), u'i');
    ASSERT_FALSE(w->QueryNF.Q.vazio());
    ASSERT_EQ(w->PageControl1->currentIndex(), 2);
    w->Desdobramento.Parcelas.Q.ultimo();
    const int antes = w->Desdobramento.Documentos.ativo() ? w->Desdobramento.Documentos.quantidadeRegistros() : 0;
    w->DBGridCPRPG->setFocus();
    QTest::keyClick(w->DBGridCPRPG, Qt::Key_I, Qt::AltModifier);
    QTest::qWait(250);   // a button's letter clicks it as an animated click, a moment later
    ASSERT_TRUE(w->Desdobramento.Documentos.ativo());
    EXPECT_EQ(w->Desdobramento.Documentos.quantidadeRegistros(), antes + 1);
    w->Desdobramento.Documentos.cancelarAtualizacoes();
    RespondedorDialogos::instancia().limpar();
    w->hide();   // no longer the active window while it is destroyed
    delete w;
}

// A document row being edited when the window closes: Cancelar keeps it open with the edit,
// Não drops the edit and closes.
TEST_F(JanelaEfetivacaoTest, FecharComLinhaEmEdicao)
{
    CarregamentoDespachado(872);
    CriarNotaCarregamento(8724, 872, {D("40")}, TcDinheiro);
    auto *w = new TFormEf;
    w->EditCarCod->setText(QStringLiteral("872"));
    w->PageControl1->setCurrentIndex(1);
    w->SelecionarDocumentos();
    ASSERT_FALSE(w->QueryNF.Q.vazio());
    w->VlCarregamento = w->VlAbertoCarregamento = D("40");
    w->QueryNF.Q.editar();
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("Cancelar"));
    EXPECT_FALSE(w->close());
    EXPECT_EQ(r.ultimoTexto().endsWith(QStringLiteral("Deseja salvar alterações antes de sair?")), true) << r.ultimoTexto().toStdString();
    EXPECT_TRUE(w->QueryNF.Q.editando());
    r.responder(QStringLiteral("Não"));
    EXPECT_TRUE(w->close());
    EXPECT_EQ(r.naoEsperados(), 0);
}

// "&Inserir" adds the document with the instalment's defaults and says nothing (a cheque
// instalment's document keeps the invoice's number, judged only when typed); a document is
// checked when it is stored: the next "&Inserir" stores it, and one left without a charge
// type is told then.
TEST_F(JanelaEfetivacaoTest, InserirSemAvisoAteGravarODocumento)
{
    CriarCarregamento(874);
    CriarNotaCarregamento(8741, 874, {D("300"), D("200")}, TcChequePre);
    auto *w = new TFormEf;
    w->resize(1366, 740);
    w->show();
    w->EditCarCod->setText(QStringLiteral("874"));
    w->PageControl1->setCurrentIndex(1);
    w->SelecionarDocumentos();
    ASSERT_FALSE(w->QueryNF.Q.vazio());
    w->QueryNF.MarcarTodos(true);
    w->EfetivarDocumentos();
    ASSERT_EQ(w->PageControl1->currentIndex(), 2);
    TDataSet &doc = w->Desdobramento.Documentos;
    RespondedorDialogos &r = RespondedorDialogos::instancia();
    Usuario u(w);
    r.limpar();
    ASSERT_TRUE(u.clicar(QStringLiteral("bbImprExtPro")));
    Usuario::processar();
    EXPECT_TRUE(r.textos().isEmpty()) << Usuario::dialogos().toStdString();
    ASSERT_TRUE(doc.editando());
    EXPECT_EQ(doc.campo(QStringLiteral("docnum")).texto().trimmed(), QStringLiteral("8741"));
    // the cheque's part typed; the next "&Inserir" stores it (it passes) and adds the rest
    doc.campo(QStringLiteral("docv")).definirValor(V(D("300")));
    ASSERT_TRUE(u.clicar(QStringLiteral("bbImprExtPro")));
    Usuario::processar();
    EXPECT_TRUE(r.textos().isEmpty()) << Usuario::dialogos().toStdString();
    EXPECT_EQ(doc.quantidadeRegistros(), 2);
    ASSERT_TRUE(doc.editando());
    // the new document's charge type emptied: storing it (the next "&Inserir") tells so
    doc.campo(QStringLiteral("doctccod")).limpar();
    r.responder(QStringLiteral("OK"));
    ASSERT_TRUE(u.clicar(QStringLiteral("bbImprExtPro")));
    Usuario::processar();
    EXPECT_TRUE(r.ultimoTexto().trimmed().endsWith(QStringLiteral("Informe o Tipo de Cobrança."))) << Usuario::dialogos().toStdString();
    EXPECT_EQ(doc.quantidadeRegistros(), 2);
    EXPECT_TRUE(doc.editando());
    doc.cancelar();
    doc.cancelarAtualizacoes();
    w->PageControl1->setCurrentIndex(1);
    r.limpar();
    delete w;
}

} // namespace
} // namespace efetivacao_carregamento_teste
