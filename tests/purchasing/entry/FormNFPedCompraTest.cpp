// "Entrada Pedido de Compra" offscreen, as a user works: the order picked from the list of
// the logged company, the arriving quantity typed in its grid (above the ordered one refused),
// "Calcular Nota", the header typed, saved; Esc gives up a new invoice after the question; the
// buttons follow the menu key's rights.
#include "EntradaTeste.h"
#include "NFeFornecedorTeste.h"

#include "finance/titles/model/LancamentoTitulosFinanceiro.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/AcessoServidor.h"
#include "framework/search/FormPesquisa.h"
#include "purchasing/entry/FormNFPedCompra.h"
#include "support/DireitosTeste.h"
#include "support/EscolhaPesquisa.h"
#include "support/JanelaTeste.h"
#include "support/MouseJanela.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>

namespace {

class FormNFPedCompraTest : public EntradaTeste {
protected:
    void SetUp() override
    {
        EntradaTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        DefinirLancamentoTitulos(LancamentoTitulosFinanceiro());
        UsuarioLogado = QStringLiteral("pedcompra98");
        ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('pedcompra98', '', 9834) on conflict do nothing"));
        DarDireitos(UsuarioLogado, QStringLiteral("formnfpedcompra"), true, true, true);
        for (const char *sql : {
                 "update opnf set opnf_nao_mov_est = 'N' where opnfcod = 98310",
                 "update pc set pcvt = 100, pcvt_prcontabil = 100, pcea = 'S' where pccod = 98320",
                 "update pci set pciuvemult = 6, pciuveun = 'FD', pciprcompra = 100, pciuvessegcod = 0 where pcipccod = 98320",
                 "insert into pcpg (pcpgpccod, pcpgpcempparcod, pcpgcod, pcpgvalor, pcpgdvenc, pcpgtccod, pcpgpz, pcpgperc) values "
                 "(98320, 9830, 1, 100, current_date + 30, 9830, 30, 100)"})
            ExecutarComando(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        DefinirLancamentoTitulos(nullptr);
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
    static void sair(QLineEdit *e, const QString &texto)
    {
        e->setText(texto);
        Q_EMIT e->editingFinished();
    }
};

TEST_F(FormNFPedCompraTest, PedidoDigitadoCalculadoEGravado)
{
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    auto &r = RespondedorDialogos::instancia();
    // the list offers the logged company's approved orders only
    QStringList pedidos;
    r.responderCom([&pedidos](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        auto *v = p->findChild<QTableView *>();
        ASSERT_TRUE(v);
        for (int i = 0; i < v->model()->rowCount(); ++i) {
            const QString cod = v->model()->index(i, 0).data().toString();
            pedidos << cod;
            if (cod == QLatin1String("98320")) v->setCurrentIndex(v->model()->index(i, 0));
        }
        QTest::keyClick(v, Qt::Key_Return);
    });
    f->tbNovo->click();
    EXPECT_TRUE(pedidos.contains(QStringLiteral("98320")));
    EXPECT_FALSE(pedidos.contains(QStringLiteral("98322")));   // another company's
    EXPECT_FALSE(pedidos.contains(QStringLiteral("98321")));   // invoiced
    EXPECT_EQ(f->EditPed->text(), QStringLiteral("98320"));
    EXPECT_EQ(f->EditForDes->text(), QStringLiteral("FORNECEDOR ENTRADA LTDA"));
    ASSERT_EQ(f->DBGridItensPedido->rowCount(), 1);
    EXPECT_FALSE(f->tbGravar->isEnabled());

    // above the ordered quantity: refused, the quantity stays
    r.responder(QStringLiteral("OK"));
    f->DBGridItensPedido->item(0, 7)->setText(QStringLiteral("11"));
    QApplication::processEvents();   // the refusal shows once the cell's edit has ended
    EXPECT_EQ(f->DBGridItensPedido->item(0, 7)->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("A Qtde de Entrada não pode ser maior do que a Qtde pedida.")));
    f->DBGridItensPedido->item(0, 7)->setText(QStringLiteral("5"));
    EXPECT_TRUE(f->tbCalcular->isEnabled());
    f->tbCalcular->click();
    EXPECT_TRUE(f->tbGravar->isEnabled());
    ASSERT_EQ(f->DBGrid2->rowCount(), 1);
    EXPECT_EQ(f->DBGrid2->item(0, 7)->text(), QStringLiteral("50,00"));
    ASSERT_EQ(f->DBGridCP->rowCount(), 1);
    EXPECT_EQ(f->DBGridCP->item(0, 3)->text(), QStringLiteral("50,00"));

    const QString hoje = DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    sair(f->Campos.value(QStringLiteral("nfnum")), QStringLiteral("777"));
    sair(f->Campos.value(QStringLiteral("nfserie")), QStringLiteral("1"));
    sair(f->Campos.value(QStringLiteral("nfdemi")), hoje);
    sair(f->Campos.value(QStringLiteral("nfdsai")), hoje);
    f->cbModelo->setCurrentIndex(1);
    // the instalment due today + 30 as the order's term: no question
    f->tbGravar->click();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 777 and nfparcod = 9831 and nfvc = 50")), 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98320"))), QStringLiteral("FT"));
    EXPECT_EQ(Contar(QStringLiteral("select estqtde from est where estprocod = 98301 and estempparcod = 9830")), 30);
    EXPECT_FALSE(f->tbGravar->isEnabled());
    EXPECT_TRUE(f->tbExcluir->isEnabled());
    f->close();
}

TEST_F(FormNFPedCompraTest, CapturarXMLDoPedido)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(GarantirCertificadoDemonstracao(pasta.path(), QStringLiteral("FORNECEDOR ENTRADA LTDA:11222333000181")));
    for (const char *sql : {"update fpe set fpecodproforn = 'A1' where fpeforparcod = 9831 and fpeprocod = 98301",
                            "insert into cfop_reverso values (9830, 9831, 5102, 1102)", "insert into cst_reverso values (9830, 9831, '01', '50')"})
        ExecutarComando(QString::fromUtf8(sql));
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    auto &r = RespondedorDialogos::instancia();
    // a managerial-only operation refuses before any file is asked for
    f->NovoDoPedido(98320);
    r.responder(QStringLiteral("OK"));
    f->tbCapturarXML->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Só é possivel importar arquivos XML se a operação for")));
    // under a "GC" operation the file is imported against the order
    ExecutarComando(QStringLiteral("update pc set pcopnfcod = 98316 where pccod = 98320"));
    f->NovoDoPedido(98320);
    f->PastaSchemas = PastaSchemasTeste();
    ItemFornecedorTeste i;
    i.cProd = QStringLiteral("A1");
    i.xProd = QStringLiteral("ARROZ <b>5KG</b>");
    i.qCom = Decimal(4);
    i.vProd = Decimal(40);
    i.vBC = Decimal(40);
    i.pICMS = Decimal(18);
    i.vICMS = Decimal::deTexto(u"7.2");
    i.cstIPI = QStringLiteral("04");
    QFile arquivo(pasta.filePath(QStringLiteral("nota.xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(AssinarNotaFornecedorTeste(NotaFornecedorTeste({i}, 4321, QStringLiteral("99888777000166"), 0), pasta.path()));
    arquivo.close();
    EXPECT_TRUE(f->ImportarArquivoXML(arquivo.fileName())) << f->WebBrowser1->toPlainText().toStdString();
    EXPECT_EQ(f->PageControl->currentWidget(), f->WebBrowser1);
    EXPECT_TRUE(f->WebBrowser1->toPlainText().contains(QStringLiteral("ARROZ <b>5KG</b>")));   // shown as text
    EXPECT_EQ(f->DBGridItensPedido->item(0, 7)->text(), QStringLiteral("4,00"));
    ASSERT_EQ(f->DBGrid2->rowCount(), 1);
    EXPECT_EQ(f->Campos.value(QStringLiteral("nfnum"))->text(), QStringLiteral("4321"));
    EXPECT_TRUE(f->tbGravar->isEnabled());
    r.responder(QStringLiteral("No"));
    f->close();
}

TEST_F(FormNFPedCompraTest, EscDesisteDaNotaNova)
{
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    f->NovoDoPedido(98320);
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("Não"));
    int tecla = Qt::Key_Escape;
    f->FormKeyDown(f, tecla, Qt::NoModifier);
    EXPECT_TRUE(f->Entrada().editando());
    r.responder(QStringLiteral("Sim"));
    tecla = Qt::Key_Escape;
    f->FormKeyDown(f, tecla, Qt::NoModifier);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Deseja realmente desistir da operação?")));
    EXPECT_FALSE(f->Entrada().editando());
    EXPECT_TRUE(f->EditPed->text().isEmpty());
    f->close();
}

TEST_F(FormNFPedCompraTest, SemDireitoDeIncluirNaoHaNovaNota)
{
    DarDireitos(UsuarioLogado, QStringLiteral("formnfpedcompra"), false, false, false);
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    EXPECT_FALSE(f->tbNovo->isEnabled());
    EXPECT_FALSE(f->tbGravar->isEnabled());
    f->close();
}

// "&Gravar" by its shortcut while a code is still being typed: the code's exit lookup has not
// run, so the save checks the code itself and writes nothing when it names no record.
TEST_F(FormNFPedCompraTest, GravarPeloAtalhoConfereOCodigoDigitado)
{
    struct Caso {
        const char *aba;
        QLineEdit *TFormNFPedCompra::*campo;
        const char *codigo;
        const char *mensagem;   // empty: the save goes on
    };
    const Caso casos[] = {
        {"Despesas", &TFormNFPedCompra::Edit3, "987654", "Código \"Operação\" inexistente!"},
        {"Despesas", &TFormNFPedCompra::Edit4, "987654", "Código \"Fornecedor\" inexistente!"},
        {"Despesas", &TFormNFPedCompra::EditTCODCod, "987654", "Código \"Cobr.\" inexistente!"},
        {"Pagamento", &TFormNFPedCompra::EditTCCod, "987654", "Código \"Cobr.\" inexistente!"},
        {"Pagamento", &TFormNFPedCompra::EditTCCod, "9830", ""},
    };
    auto &r = RespondedorDialogos::instancia();
    const QString hoje = DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.aba) + " " + c.mensagem);
        auto *f = new TFormNFPedCompra;
        f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
        AtivarJanela(f);
        f->NovoDoPedido(98320);
        f->DBGridItensPedido->item(0, 7)->setText(QStringLiteral("5"));
        f->tbCalcular->click();
        ASSERT_TRUE(f->tbGravar->isEnabled());
        sair(f->Campos.value(QStringLiteral("nfnum")), QStringLiteral("778"));
        sair(f->Campos.value(QStringLiteral("nfserie")), QStringLiteral("1"));
        sair(f->Campos.value(QStringLiteral("nfdemi")), hoje);
        sair(f->Campos.value(QStringLiteral("nfdsai")), hoje);
        f->cbModelo->setCurrentIndex(1);
        for (int i = 0; i < f->PageControl->count(); ++i)
            if (f->PageControl->tabText(i) == QLatin1String(c.aba)) f->PageControl->setCurrentIndex(i);
        QLineEdit *campo = f->*c.campo;
        campo->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([campo] { return campo->hasFocus(); }));
        QTest::keyClicks(campo, QString::fromLatin1(c.codigo));
        if (*c.mensagem) r.responder(QStringLiteral("OK"));
        QTest::keyClick(f->focusWidget(), Qt::Key_G, Qt::AltModifier);
        // the shortcut presses the button and clicks it when it comes back up
        ASSERT_TRUE(QTest::qWaitFor([f] { return !f->tbGravar->isDown(); }));
        if (*c.mensagem) {
            EXPECT_TRUE(r.ultimoTexto().endsWith(QString::fromUtf8(c.mensagem))) << r.ultimoTexto().toStdString();
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 778 and nfparcod = 9831")), 0);
            EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select pcsta from pc where pccod = 98320"))), QStringLiteral("AA"));
            EXPECT_TRUE(f->Entrada().editando());
            // the entry given up, as the user would
            r.responder(QStringLiteral("Sim"));
            QTest::keyClick(f->focusWidget(), Qt::Key_Escape);
        } else {
            EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 778 and nfparcod = 9831")), 1);
            EXPECT_FALSE(f->Entrada().editando());
        }
        f->close();
        EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(r.pendentes(), 0);
        r.limpar();
    }
}

// The charge type of an instalment from its list, the lot number typed in capitals, the
// other document's panel only while editing, and the "AJ"-less print question.
TEST_F(FormNFPedCompraTest, CobrancaDaListaELoteEmMaiusculas)
{
    ExecutarComando(QStringLiteral("update conf set conf_usa_controledelote = 'S' where confempparcod = 9830"));
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    EXPECT_FALSE(f->PainelDespesa->isEnabled());
    f->NovoDoPedido(98320);
    EXPECT_TRUE(f->PainelDespesa->isEnabled());
    auto &r = RespondedorDialogos::instancia();
    ASSERT_TRUE(f->bbTC->isEnabled());
    r.responderCom(EscolherNaLista(QStringLiteral("BOLETO"), 1));
    f->bbTC->click();
    EXPECT_EQ(f->EditTCCod->text(), QStringLiteral("9830"));
    EXPECT_EQ(f->EditTCDes->text(), QStringLiteral("BOLETO"));
    // the lot number: capitals without accents as typed
    f->DBGridItensPedido->item(0, 7)->setText(QStringLiteral("5"));
    f->tbCalcular->click();
    ASSERT_TRUE(f->GroupLotes->isEnabled());
    f->EditLtNumero->setFocus();
    QTest::keyClicks(f->EditLtNumero, QStringLiteral("lote-"));
    QTest::sendKeyEvent(QTest::Press, f->EditLtNumero, Qt::Key_Ccedilla, QStringLiteral("ç"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, f->EditLtNumero, Qt::Key_Ccedilla, QStringLiteral("ç"), Qt::NoModifier);
    QTest::keyClicks(f->EditLtNumero, QStringLiteral("ao1"));
    EXPECT_EQ(f->EditLtNumero->text(), QStringLiteral("LOTE-CAO1"));
    // a document of the company already stored under that issuer, number and series
    EXPECT_FALSE(f->Entrada().DespesaJaLancada(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("9831")));
    r.responder(QStringLiteral("No"));
    f->close();
}

// "Despesas": the operation and issuer described only while the invoice is being inserted; a
// document the company already stored is refused at the series; one of the invoice's own asks
// alter (loaded into the panel), delete (confirmed) or cancel (the panel emptied).
TEST_F(FormNFPedCompraTest, DespesaJaLancadaEAlterarOuExcluir)
{
    ExecutarComando(QStringLiteral("insert into nfod (nfodnfnum, nfodnfserie, nfodnfparcod, nfodnfempparcod, nfodforparcod, nfodnum, nfodserie, "
                                   "nfodopnfcod, nfodvc) values (1, '1', 9831, 9830, 9832, 555, 'A', 98315, 10)"));
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    auto &r = RespondedorDialogos::instancia();
    // browsing: the panel takes no typing, so no code is typed and described there (a code the
    // program sets in a lookup edit is described as a typed one)
    EXPECT_FALSE(f->PainelDespesa->isEnabled());
    EXPECT_TRUE(f->EditOpODDes->text().isEmpty());

    f->NovoDoPedido(98320);
    sair(f->Edit3, QStringLiteral("98315"));
    EXPECT_TRUE(f->EditOpODDes->text().startsWith(QStringLiteral("DESPESA POR ITEM")));
    sair(f->Edit4, QStringLiteral("9832"));
    EXPECT_EQ(f->EditForODDes->text(), QStringLiteral("OUTRO FORNECEDOR SA"));
    sair(f->Edit5, QStringLiteral("555"));
    // stored for the company under that issuer, number and series
    r.responder(QStringLiteral("OK"));
    sair(f->Edit6, QStringLiteral("A"));
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Despesa já lançada no Sistema.")));
    EXPECT_TRUE(f->Edit6->text().isEmpty());
    // another company's document of the same numbers is no obstacle
    ExecutarComando(QStringLiteral("update nfod set nfodnfempparcod = 9899 where nfodnum = 555"));
    TLinhaNF d;
    d[QStringLiteral("nfodforparcod")] = 9832;
    d[QStringLiteral("nfodnum")] = 555;
    d[QStringLiteral("nfodserie")] = QStringLiteral("A");
    d[QStringLiteral("nfodopnfcod")] = 98315;
    d[QStringLiteral("nfodvc")] = QVariant::fromValue(Decimal::deTexto(QStringLiteral("12.5")));
    d[QStringLiteral("nfoddvenc")] = QDate(2024, 3, 10);
    f->Entrada().Despesas.append(d);

    const struct {
        QStringList respostas;
        bool fica;
        const char *total;
    } casos[] = {{{QStringLiteral("Cancelar")}, true, ""},
                 {{QStringLiteral("Alterar")}, true, "12,50"},
                 {{QStringLiteral("Excluir"), QStringLiteral("Não")}, true, ""},
                 {{QStringLiteral("Excluir"), QStringLiteral("Sim")}, false, ""}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.respostas.join(QLatin1Char('/')).toStdString());
        f->Edit3->setText(QStringLiteral("98315"));
        f->Edit4->setText(QStringLiteral("9832"));
        f->Edit5->setText(QStringLiteral("555"));
        for (const QString &b : c.respostas) r.responder(b);
        sair(f->Edit6, QStringLiteral("A"));
        EXPECT_TRUE(r.textos().value(r.textos().size() - c.respostas.size()).contains(QStringLiteral("Registro já existente. O que deseja fazer?")));
        EXPECT_EQ(f->Entrada().Despesas.size(), c.fica ? 1 : 0);
        EXPECT_EQ(f->Edit9->text(), QString::fromUtf8(c.total));
        if (QLatin1String(c.total).isEmpty()) EXPECT_TRUE(f->Edit6->text().isEmpty());
        else EXPECT_EQ(f->MKVencDesp->text(), QStringLiteral("10/03/2024"));
        f->LimparPainelDespesa();
    }
    r.responder(QStringLiteral("No"));
    f->close();
}

// The lots panel: a new lot waits in "Dados do lote" until "Gravar" or "Cancelar"; "Editar"
// only for a lot registered here and only with "Gravar" off; a lot line picked asks alter or
// delete.
TEST_F(FormNFPedCompraTest, PainelDeLotes)
{
    ExecutarComando(QStringLiteral("update conf set conf_usa_controledelote = 'S' where confempparcod = 9830"));
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    f->NovoDoPedido(98320);
    f->DBGridItensPedido->item(0, 7)->setText(QStringLiteral("5"));
    f->tbCalcular->click();
    ASSERT_TRUE(f->GroupLotes->isEnabled());
    auto &r = RespondedorDialogos::instancia();
    const auto estado = [f](bool editar, bool gravar) {
        EXPECT_EQ(f->bbEditar->isEnabled(), editar);
        EXPECT_EQ(f->bbGravarLote->isEnabled(), gravar);
        EXPECT_EQ(f->bbCancelarLote->isEnabled(), gravar);
        EXPECT_EQ(f->DTPltValidade->isEnabled(), gravar);
        EXPECT_EQ(f->DBEdit27->isReadOnly(), !gravar);
    };
    estado(false, false);
    const auto novoLote = [f](const char *numero, const char *qtde) {
        f->EditLtNumero->setText(QString::fromLatin1(numero));
        f->EditLtQtde->setText(QString::fromLatin1(qtde));
        f->IncluirLote();
    };
    novoLote("NOVO1", "3");
    EXPECT_EQ(f->DBEdit27->text(), QStringLiteral("NOVO1"));
    estado(false, true);
    // "Cancelar": "Não" keeps the lot, "Sim" empties its data and drops it
    r.responder(QStringLiteral("Não"));
    f->bbCancelarLote->click();
    estado(false, true);
    r.responder(QStringLiteral("Sim"));
    f->bbCancelarLote->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Tem certeza que deseja cancelar o cadastro desse lote?")));
    EXPECT_TRUE(f->DBEdit27->text().isEmpty());
    EXPECT_EQ(f->DBGrid4->rowCount(), 0);
    estado(false, false);
    // registered with its classification: the line is made, "Editar" on, "Gravar" off
    novoLote("NOVO1", "3");
    f->DBEdit26->setText(QStringLiteral("A"));
    f->bbGravarLote->click();
    ASSERT_EQ(f->DBGrid4->rowCount(), 1);
    EXPECT_EQ(f->DBGrid4->item(0, 1)->text(), QStringLiteral("3"));
    estado(true, false);
    // "Editar" clears the pending exit flag left by the registration
    f->Entrada().LotePendente = true;
    f->bbEditar->click();
    EXPECT_FALSE(f->Entrada().LotePendente);
    estado(false, true);
    r.responder(QStringLiteral("OK"));
    f->DBEdit27->clear();
    f->bbGravarLote->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Preencha o campo número."))) << r.textos().join(QStringLiteral(" | ")).toStdString();
    estado(false, true);
    f->DBEdit27->setText(QStringLiteral("NOVO2"));
    f->bbGravarLote->click();
    EXPECT_EQ(f->DBGrid4->item(0, 0)->text(), QStringLiteral("NOVO2"));
    estado(true, false);
    // a second lot line: picking it asks; "Excluir" confirmed removes the line and its new lot
    novoLote("NOVO3", "2");
    f->bbGravarLote->click();
    ASSERT_EQ(f->DBGrid4->rowCount(), 2);
    r.responder(QStringLiteral("Cancelar"));
    Q_EMIT f->DBGrid4->cellDoubleClicked(1, 0);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Registro já existente. O que deseja fazer?")));
    EXPECT_EQ(f->DBGrid4->rowCount(), 2);
    r.responder(QStringLiteral("Alterar"));
    Q_EMIT f->DBGrid4->cellDoubleClicked(1, 0);
    EXPECT_EQ(f->EditLtNumero->text(), QStringLiteral("NOVO3"));
    EXPECT_EQ(f->EditLtQtde->text(), QStringLiteral("2"));

    r.responder(QStringLiteral("Excluir"));
    r.responder(QStringLiteral("Sim"));
    Q_EMIT f->DBGrid4->cellDoubleClicked(1, 0);
    ASSERT_EQ(f->DBGrid4->rowCount(), 1);
    EXPECT_FALSE(std::any_of(f->Entrada().Lotes.cbegin(), f->Entrada().Lotes.cend(), [](const TLoteNF &l) { return l.Numero == QLatin1String("NOVO3"); }));
    r.responder(QStringLiteral("No"));
    f->close();
}

// While the invoice is being saved (a question of the save open), moving between lot lines does
// not redraw the lots panel; it is shown again after the save.
TEST_F(FormNFPedCompraTest, PainelDeLotesNaoRedesenhadoDuranteAGravacao)
{
    ExecutarComando(QStringLiteral("update conf set conf_usa_controledelote = 'S' where confempparcod = 9830"));
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    f->NovoDoPedido(98320);
    f->DBGridItensPedido->item(0, 7)->setText(QStringLiteral("5"));
    f->tbCalcular->click();
    for (const auto &[numero, qtde] : {std::pair{"LA", "3"}, std::pair{"LB", "2"}}) {
        f->EditLtNumero->setText(QString::fromLatin1(numero));
        f->EditLtQtde->setText(QString::fromLatin1(qtde));
        f->IncluirLote();
        f->bbGravarLote->click();
    }
    ASSERT_EQ(f->DBGrid4->rowCount(), 2);
    const QDate hoje = DataHoraServidor().date();
    sair(f->Campos.value(QStringLiteral("nfnum")), QStringLiteral("778"));
    sair(f->Campos.value(QStringLiteral("nfserie")), QStringLiteral("1"));
    sair(f->Campos.value(QStringLiteral("nfdemi")), hoje.addDays(-5).toString(QStringLiteral("dd/MM/yyyy")));
    sair(f->Campos.value(QStringLiteral("nfdsai")), hoje.toString(QStringLiteral("dd/MM/yyyy")));
    f->cbModelo->setCurrentIndex(1);
    auto &r = RespondedorDialogos::instancia();
    QString mostradoAntes, mostradoDurante;
    int outra = -1;
    // the exit-date question of the save: another lot line chosen meanwhile, then "Não"
    r.responderCom([&](QWidget *d) {
        mostradoAntes = f->DBEdit27->text();
        outra = f->DBGrid4->currentRow() == 0 ? 1 : 0;
        f->DBGrid4->setCurrentCell(outra, 0);
        mostradoDurante = f->DBEdit27->text();
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>()) {
            const QString t = b->text().remove(QLatin1Char('&'));
            if (b->isVisible() && (t == QLatin1String("Não") || t == QLatin1String("No"))) {
                b->click();
                return;
            }
        }
        if (auto *dlg = qobject_cast<QDialog *>(d)) dlg->reject();
    });
    f->tbGravar->click();
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Ela supera em três dias a data de emissão"))) << r.ultimoTexto().toStdString();
    ASSERT_GE(outra, 0);
    EXPECT_FALSE(mostradoAntes.isEmpty());
    EXPECT_EQ(mostradoDurante, mostradoAntes) << "the lots panel stood still during the save";
    EXPECT_EQ(f->DBEdit27->text(), f->DBGrid4->item(outra, 0)->text()) << "shown again after the save";
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 778 and nfparcod = 9831")), 0);
    r.responder(QStringLiteral("No"));
    f->close();
}

// "Pagamento": a double click on an instalment asks the standard question; "Alterar" loads it
// into the panel, "Excluir" (confirmed) removes it.
TEST_F(FormNFPedCompraTest, DuploCliqueNaParcelaPerguntaOPadrao)
{
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    f->NovoDoPedido(98320);
    f->DBGridItensPedido->item(0, 7)->setText(QStringLiteral("5"));
    f->tbCalcular->click();
    ASSERT_EQ(f->DBGridCP->rowCount(), 1);
    auto &r = RespondedorDialogos::instancia();
    r.responder(QStringLiteral("Cancelar"));
    Q_EMIT f->DBGridCP->cellDoubleClicked(0, 0);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Registro já existente. O que deseja fazer?"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(f->DBGridCP->rowCount(), 1);
    r.responder(QStringLiteral("Alterar"));
    Q_EMIT f->DBGridCP->cellDoubleClicked(0, 0);
    EXPECT_EQ(f->Edit1->text(), QStringLiteral("1"));
    EXPECT_EQ(f->Edit2->text(), QStringLiteral("50,00"));
    r.responder(QStringLiteral("Excluir"));
    r.responder(QStringLiteral("Não"));
    Q_EMIT f->DBGridCP->cellDoubleClicked(0, 0);
    EXPECT_EQ(f->DBGridCP->rowCount(), 1) << "the deletion not confirmed";
    r.responder(QStringLiteral("Excluir"));
    r.responder(QStringLiteral("Sim"));
    Q_EMIT f->DBGridCP->cellDoubleClicked(0, 0);
    EXPECT_TRUE(r.ultimoTexto().contains(QStringLiteral("Tem certeza que deseja excluir?")));
    EXPECT_EQ(f->DBGridCP->rowCount(), 0);
    r.responder(QStringLiteral("No"));
    f->close();
}

} // namespace

// The header's amounts typed by keys take digits and one decimal comma: letters go nowhere, a
// point becomes the comma, a second comma is dropped.
TEST_F(FormNFPedCompraTest, ValoresDoCabecalhoSoAceitamNumero)
{
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->NovoDoPedido(98320);
    Usuario u(f);
    ASSERT_TRUE(u.clicar(QStringLiteral("Cabeçalho da Nota")));
    const struct {
        const char *caixa, *teclas, *texto;
    } casos[] = {
        {"DBEdit_nfvf", "1A2.5", "12,5"},
        {"DBEdit_nfvodesp", "3,4,5X", "3,45"},
        {"DBEdit_nfvicms", "abc", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caixa);
        ASSERT_TRUE(u.preencher(QLatin1String(c.caixa), QLatin1String(c.teclas)));
        EXPECT_EQ(u.texto(QLatin1String(c.caixa)), QLatin1String(c.texto));
    }
    // a box that is no amount keeps its own typing: the series
    ASSERT_TRUE(u.preencher(QStringLiteral("DBEdit_nfserie"), QStringLiteral("A1")));
    EXPECT_EQ(u.texto(QStringLiteral("DBEdit_nfserie")), QStringLiteral("A1"));
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    f->close();
}

namespace {
// "Qtde. Entrada" typed over as the user does: a double click on the cell (0,00), then 5 and
// Return, with or without Ctrl+A first, stores 5 (never 0,50: the double click that opened the
// cell is no word selection in it).
TEST_F(FormNFPedCompraTest, QtdeEntradaDigitadaSobreACelula)
{
    for (const bool ctrlA : {false, true}) {
        SCOPED_TRACE(ctrlA ? "Ctrl+A" : "sem Ctrl+A");
        auto *f = new TFormNFPedCompra;
        f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
        Usuario u(f);
        auto &r = RespondedorDialogos::instancia();
        r.responderCom([](QWidget *d) {
            auto *v = d->findChild<QTableView *>();
            ASSERT_TRUE(v);
            for (int i = 0; i < v->model()->rowCount(); ++i)
                if (v->model()->index(i, 0).data().toString() == QLatin1String("98320")) v->setCurrentIndex(v->model()->index(i, 0));
            QTest::keyClick(v, Qt::Key_Return);
        });
        f->tbNovo->click();
        ASSERT_EQ(f->DBGridItensPedido->rowCount(), 1);
        QTableWidgetItem *qtde = f->DBGridItensPedido->item(0, 7);
        ASSERT_EQ(qtde->text(), QStringLiteral("0,00"));
        DuploCliqueComoUsuario(f->DBGridItensPedido->viewport(), f->DBGridItensPedido->visualItemRect(qtde).center());
        if (ctrlA) u.tecla(Qt::Key_A, Qt::ControlModifier);
        u.digitar(QStringLiteral("5"));
        u.enter();
        EXPECT_EQ(qtde->text(), QStringLiteral("5,00"));
        EXPECT_EQ(r.naoEsperados(), 0) << r.textos().join(u'|').toStdString();
        f->tbCalcular->click();
        ASSERT_EQ(f->DBGrid2->rowCount(), 1);
        EXPECT_EQ(f->DBGrid2->item(0, 7)->text(), QStringLiteral("50,00"));
        r.responder(QStringLiteral("Sim"));   // the entry given up
        u.esc();
        f->close();
        r.limpar();
    }
}
} // namespace

// Alt+N with the order chosen, then the header's tab clicked: what is typed lands in "Número";
// the same after an entry given up with Esc and a new one started.
TEST_F(FormNFPedCompraTest, NovoDoPedidoDigitaNoNumero)
{
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    AtivarJanela(f);
    auto &r = RespondedorDialogos::instancia();
    const auto escolherPedido = [](QWidget *d) {
        auto *p = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(p);
        auto *v = p->findChild<QTableView *>();
        ASSERT_TRUE(v);
        for (int i = 0; i < v->model()->rowCount(); ++i)
            if (v->model()->index(i, 0).data().toString() == QLatin1String("98320")) v->setCurrentIndex(v->model()->index(i, 0));
        QTest::keyClick(v, Qt::Key_Return);
    };
    QLineEdit *numero = f->Campos.value(QStringLiteral("nfnum"));
    for (const QString &digitos : {QStringLiteral("8801"), QStringLiteral("8802")}) {
        AtivarJanela(f);
        r.responderCom(escolherPedido);
        QTest::keyClick(f, Qt::Key_N, Qt::AltModifier);
        QTest::qWait(250);   // a button's shortcut clicks it animated, a moment later
        ASSERT_TRUE(f->Entrada().editando());
        AtivarJanela(f);   // the list closed: the window manager gives the window back its activation
        auto *abas = f->PageControl->tabBar();
        CliqueComoUsuario(abas, abas->tabRect(1).center());
        ASSERT_EQ(f->PageControl->currentIndex(), 1);
        QWidget *foco = QApplication::focusWidget();
        ASSERT_TRUE(foco);
        EXPECT_EQ(foco, numero);
        QTest::keyClicks(foco, digitos);
        EXPECT_EQ(numero->text(), digitos);
        r.responder(QStringLiteral("Sim"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(f->Entrada().editando());
    }
    f->close();
}

// An invoice issued the day before the order's date: "Calcular Nota" counts the order's 30 days
// from the typed issue date, and saving asks nothing about the due date it proposed.
TEST_F(FormNFPedCompraTest, VencimentoPropostoContadoDaEmissaoNaoEQuestionado)
{
    auto *f = new TFormNFPedCompra;
    f->definirChaveMenu(QStringLiteral("formnfpedcompra"));
    f->show();
    f->NovoDoPedido(98320);
    ASSERT_TRUE(f->Entrada().editando());
    const QDate emissao = DataHoraServidor().date().addDays(-1);
    const QString texto = emissao.toString(QStringLiteral("dd/MM/yyyy"));
    sair(f->Campos.value(QStringLiteral("nfnum")), QStringLiteral("778"));
    sair(f->Campos.value(QStringLiteral("nfserie")), QStringLiteral("1"));
    sair(f->Campos.value(QStringLiteral("nfdemi")), texto);
    sair(f->Campos.value(QStringLiteral("nfdsai")), texto);
    f->cbModelo->setCurrentIndex(1);
    f->DBGridItensPedido->item(0, 7)->setText(QStringLiteral("5"));
    f->tbCalcular->click();
    ASSERT_EQ(f->DBGridCP->rowCount(), 1);
    EXPECT_EQ(f->DBGridCP->item(0, 4)->text(), emissao.addDays(30).toString(QStringLiteral("dd/MM/yyyy")));
    // any question would be an unexpected dialog (checked on tear-down)
    f->tbGravar->click();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfnum = 778 and nfparcod = 9831")), 1);
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select min(cprpgdvenc)::text from cprpg join cpr on cprcod = cprpgcprcod "
                                                        "and cprempparcod = cprpgcprempparcod where cprdocnum = 778 and cprparcod = 9831"))),
              emissao.addDays(30).toString(Qt::ISODate));
    f->close();
}
