// The freight-bill window offscreen: a bill typed in entry mode and saved, a refusal that
// keeps the bill in insert as typed, the exit mode and its search, Esc giving up an insert.
#include "FreteTeste.h"

#include "purchasing/orders/frete/ConsultaConhecimentoFrete.h"
#include "purchasing/orders/frete/FormCTEBusca.h"
#include "purchasing/orders/frete/FormConsultaCFrete.h"
#include "framework/search/FrameValorMinMax.h"
#include "framework/data/DataSet.h"
#include "purchasing/orders/frete/FrmCFrete.h"

#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"

#include <QButtonGroup>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Drives the real window and answers its dialogs through RespondedorDialogos. Answers are queued
// before the action that opens the dialog, in the order the dialogs appear, because the call that
// opens one does not return until it is closed.
class FrmCFreteTest : public FreteTeste {
protected:
    // The responder is one shared instance, so whatever an earlier test left in it is cleared
    // before this one starts. The rights are granted under the same key that Janela gives the
    // window.
    void SetUp() override
    {
        FreteTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        UsuarioLogado = QStringLiteral("frete95");
        DarDireitos(UsuarioLogado, QStringLiteral("frmcfrete_ent"), true, true, true);
    }
    // The two counters are read before limpar, which would wipe them. Together they catch a dialog
    // that came up without a prepared answer and an answer that no dialog used, so a test that
    // expects no question simply queues nothing.
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0);
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
        RespondedorDialogos::instancia().limpar();
        FreteTeste::TearDown();
    }
    // Mode 0 is entry and 1 is exit. The menu key is the same for both, so the rights given in
    // SetUp cover either mode.
    static TFrmCFrete *Janela(int modo = 0)
    {
        auto *f = new TFrmCFrete;
        f->definirChaveMenu(QStringLiteral("frmcfrete_ent"));
        f->DefinirModo(modo);
        f->show();
        return f;
    }
    // bill 500 model "08", FOB, the two invoices and two instalments of 50,00
    static void Digitar(TFrmCFrete *f, int numero = 500)
    {
        f->Novo();
        const QList<QPair<const char *, QString>> campos{
            {"cfrete_conhecimento", QString::number(numero)}, {"cfrete_serie", QStringLiteral("1")}, {"cfrete_opnfcod", QStringLiteral("96410")},
            {"cfrete_fornecedor_cod", QStringLiteral("9641")}, {"cfrete_demi", QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))},
            {"cfrete_cfop", QStringLiteral("1352")}, {"cfrete_cst", QStringLiteral("000")}, {"cfrete_comp_totalserv", QStringLiteral("100,00")},
            {"cfrete_cstpiscofinscod", QStringLiteral("50")}};
        for (const auto &c : campos) f->Campos[QString::fromLatin1(c.first)]->setText(c.second);
        for (const char *c : {"cfrete_comp_bcicms", "cfrete_comp_aliqicms", "cfrete_comp_vicms", "cfrete_comp_isento", "cfrete_comp_outros",
                              "cfrete_vl_bc_pis", "cfrete_aliq_pis", "cfrete_vl_pis", "cfrete_vl_bc_cofins", "cfrete_aliq_cofins", "cfrete_vl_cofins"})
            f->Campos[QString::fromLatin1(c)]->setText(QStringLiteral("0,00"));
        // Index 1 is "08 - CT", which needs no access key; index 0 is model 57, which is refused
        // without one.
        f->ComboModelo->setCurrentIndex(1);
        f->RadioFrete->button(1)->setChecked(true);
        for (const auto &n : {std::tuple{"1001", "96420"}, std::tuple{"1002", "96421"}}) {
            f->EditNota->setText(QString::fromLatin1(std::get<0>(n)));
            f->EditNotaSerie->setText(QStringLiteral("1"));
            f->EditNotaParceiro->setText(QStringLiteral("9642"));
            f->EditNotaParceiroNome->setText(QStringLiteral("FORNECEDOR MERCADORIA"));
            // The code goes in last, with number, series and supplier already filled, because a
            // change of this field is what makes the window look for the invoice in its list.
            f->EditNotaCodigo->setText(QString::fromLatin1(std::get<1>(n)));
            f->IncluirNota();
        }
        // The instalment edits are disabled in a new window. The call comes after the operation
        // code is in, since 96410 is an operation with titles and the fields depend on it.
        f->AjustarCamposFinanceiro();
        // Instalment 1 falls due in 30 days and instalment 2 in 60; 50,00 + 50,00 matches the
        // 100,00 of the service total.
        for (int p = 1; p <= 2; ++p) {
            f->EditParcela->setText(QString::number(p));
            f->EditTipoCobranca->setText(QStringLiteral("9640"));
            f->EditTipoCobrancaDes->setText(QStringLiteral("BOLETO"));
            f->EditValorParcela->setText(QStringLiteral("50,00"));
            f->EditVencimento->setText(QDate::currentDate().addDays(30 * p).toString(QStringLiteral("dd/MM/yyyy")));
            f->IncluirParcela();
        }
    }
};

TEST_F(FrmCFreteTest, ConhecimentoDeEntradaDigitadoEGravado)
{
    TFrmCFrete *f = Janela();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("CONHECIMENTO DE FRETE - Entrada"));
    EXPECT_EQ(f->PanelTitulo->text(), QStringLiteral("CONHECIMENTO DE FRETE [v23.09.27.01] - ENTRADA"));
    // Without an operation there are no titles to split, so the instalment number cannot be typed
    // yet.
    EXPECT_FALSE(f->EditParcela->isEnabled());
    Digitar(f);
    EXPECT_EQ(f->GridNotas->rowCount(), 2);
    EXPECT_EQ(f->GridParcelas->rowCount(), 2);
    // Rows and columns count from 0: this is the value column of the second instalment.
    EXPECT_EQ(f->GridParcelas->item(1, 3)->text(), QStringLiteral("50,00"));
    ASSERT_TRUE(f->Gravar());
    EXPECT_EQ(f->estado(), TFrmCFrete::Consulta);
    // The panel shows the id given by the save. Text that is not a number turns into 0 and stops
    // the test at the next line, before the id is used in the queries.
    const int id = f->PanelCodigo->text().toInt();
    ASSERT_GT(id, 0);
    // Type, model and freight joined together: "E" for entry, "08" and "1" for the radio button
    // with id 1.
    EXPECT_EQ(TF(QStringLiteral("select cfrete_tipo || cfrete_modelo || cfrete_frete from cfrete where cfrete_id = :0"), id), QStringLiteral("E081"));
    // The link is kept on the invoice's side: saving writes the bill's id into both nf rows.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), id), 2);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cprpg join cpr on cprcod = cprpgcprcod where cprdocnum = 500 and cprmodg = 'CT'")), 2);
    // shown again as stored, descriptions read
    EXPECT_EQ(f->Campos[QStringLiteral("cfrete_comp_totalserv")]->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f->Descricoes[QStringLiteral("cfrete_fornecedor_cod")].first()->text(), QStringLiteral("TRANSPORTADORA RAPIDA"));
    EXPECT_EQ(f->ComboModelo->currentText(), QStringLiteral("08 - CT"));
    // an invoice already on the bill asked about again: "Excluir" takes it out of the list
    f->Alterar();
    // Two dialogs follow one another, and the answers are queued in that order: the first is
    // answered by clicking its "Excluir" button, the second with "Sim". The ampersand that marks
    // the shortcut key is removed from a copy of the caption before comparing.
    RespondedorDialogos::instancia().responderCom([](QWidget *d) {
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text().remove(QLatin1Char('&')) == QStringLiteral("Excluir")) b->click();
    });
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    f->EditNota->setText(QStringLiteral("1002"));
    f->EditNotaSerie->setText(QStringLiteral("1"));
    f->EditNotaParceiro->setText(QStringLiteral("9642"));
    // Setting the code is enough to bring up the question, so IncluirNota is not called; when this
    // line returns both dialogs are closed and the row is gone.
    f->EditNotaCodigo->setText(QStringLiteral("96421"));
    EXPECT_EQ(f->GridNotas->rowCount(), 1);
    ASSERT_TRUE(f->Gravar());
    // The second save also has to release the invoice taken out of the list: 1002 loses the bill's
    // id, and 1001 alone still carries it.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from nf where nfconhecfretecod = :0"), id), 1);
    f->close();
}

TEST_F(FrmCFreteTest, RecusaMostraAvisoEMantemODigitado)
{
    TFrmCFrete *f = Janela();
    Digitar(f);
    f->ComboModelo->setCurrentIndex(0);   // "57" and no key
    // Queued before Gravar, which shows the refusal and returns false once it is closed.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    EXPECT_FALSE(f->Gravar());
    // Compared by its ending, so text placed before the message does not matter.
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Para documentos com modelo 57 é necessário informar a chave do CT-e.")));
    EXPECT_EQ(f->estado(), TFrmCFrete::Insercao);
    EXPECT_EQ(f->PageControl->tabText(f->PageControl->currentIndex()), QStringLiteral("Cadastro"));
    EXPECT_EQ(f->Campos[QStringLiteral("cfrete_conhecimento")]->text(), QStringLiteral("500"));
    EXPECT_EQ(f->GridNotas->rowCount(), 2);
    // The window still shows the bill, but the refused save must not have left a row behind.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from cfrete where cfrete_empparcod = 9640")), 0);
    // a required instalment value refused in the panel
    f->EditParcela->setText(QStringLiteral("3"));
    f->EditTipoCobranca->setText(QStringLiteral("9640"));
    f->EditTipoCobrancaDes->setText(QStringLiteral("BOLETO"));
    // Number and charge type are filled and the value alone is emptied, so the refusal can be tied
    // to the value; the grid has to stay at the two instalments typed before.
    f->EditValorParcela->clear();
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    f->IncluirParcela();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Informe o Valor.")));
    EXPECT_EQ(f->GridParcelas->rowCount(), 2);
    // Esc asks before giving up the insert: No keeps it, Yes gives it up; then the window
    // closes without a question
    f->activateWindow();
    f->Campos[QStringLiteral("cfrete_serie")]->setFocus();
    RespondedorDialogos::instancia().responder(QStringLiteral("Não"));
    // The key is sent to the edit and not to the window, so Esc has to work while a field has the
    // focus.
    QTest::keyClick(f->Campos[QStringLiteral("cfrete_serie")], Qt::Key_Escape);
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Deseja realmente desistir da operação?")));
    // After "Não" the window is still editing; the same key is then pressed again with "Sim"
    // waiting.
    EXPECT_NE(f->estado(), TFrmCFrete::Consulta);
    RespondedorDialogos::instancia().responder(QStringLiteral("Sim"));
    QTest::keyClick(f->Campos[QStringLiteral("cfrete_serie")], Qt::Key_Escape);
    EXPECT_EQ(f->estado(), TFrmCFrete::Consulta);
    // No answer is queued here. A question on closing would be counted as unexpected and fail in
    // TearDown.
    f->close();
}

// Saves one bill in each mode, so that a search which ignored the mode would show up as an extra
// row. The entry bill goes first and takes invoices 1001 and 1002.
TEST_F(FrmCFreteTest, ModoSaidaGravaSaidaEBuscaSegueOModo)
{
    TFrmCFrete *e = Janela(0);
    Digitar(e, 500);
    ASSERT_TRUE(e->Gravar());
    e->close();
    // This local s is a window and hides the fixture's service of the same name; the exit bill
    // below is saved through its own service, saida.
    TFrmCFrete *s = Janela(1);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("CONHECIMENTO DE FRETE - Saída"));
    EXPECT_EQ(s->PanelTitulo->text(), QStringLiteral("CONHECIMENTO DE FRETE [v23.06.30.01] - SAÍDA"));
    s->close();
    // the exit bill carries invoice 1003 (the others are taken)
    TServicoConhecimentoFrete saida(TModoConhecimento::Saida, Empresa);
    TConhecimentoFrete c = saida.Novo();
    for (const auto &k : {std::pair{"cfrete_conhecimento", QVariant(900)}, std::pair{"cfrete_serie", QVariant(QStringLiteral("1"))},
                          std::pair{"cfrete_modelo", QVariant(QStringLiteral("08"))}, std::pair{"cfrete_opnfcod", QVariant(96410)},
                          std::pair{"cfrete_fornecedor_cod", QVariant(Transportadora)}, std::pair{"cfrete_cfop", QVariant(QStringLiteral("5352"))},
                          std::pair{"cfrete_cst", QVariant(QStringLiteral("000"))}, std::pair{"cfrete_cstpiscofinscod", QVariant(QStringLiteral("01"))},
                          std::pair{"cfrete_comp_totalserv", QVariant::fromValue(DF("1234.56"))}, std::pair{"cfrete_dlan", QVariant(QDate::currentDate())}})
        c.definir(QString::fromLatin1(k.first), k.second);
    for (const char *v : {"cfrete_comp_bcicms", "cfrete_comp_aliqicms", "cfrete_comp_vicms", "cfrete_comp_isento", "cfrete_comp_outros",
                          "cfrete_vl_bc_pis", "cfrete_aliq_pis", "cfrete_vl_pis", "cfrete_vl_bc_cofins", "cfrete_aliq_cofins", "cfrete_vl_cofins"})
        c.definir(QString::fromLatin1(v), QVariant::fromValue(Decimal()));
    c.notas = {{96422, 1003, Fornecedor, Empresa, QStringLiteral("1"), QString()}};
    // A single instalment for the whole total of 1234.56. The amount is above a thousand so that
    // the search can be tried with a thousands separator.
    c.parcelas = {{1, 9640, QStringLiteral("BOLETO"), DF("1234.56"), QDate::currentDate().addDays(30)}};
    // The save fills in c.id, which the last check of the test compares with the row chosen in the
    // search.
    saida.Gravar(c);
    EXPECT_EQ(TF(QStringLiteral("select cprtipo from cpr where cprdocnum = 900 and cprmodg = 'CT'")), QStringLiteral("CRO"));

    // the search follows the mode; the invoice number and the typed value find the bill
    const struct {
        const char *caso;
        int modo;
        std::function<void(TFormCTEBusca &)> filtro;
        QList<int> numeros;
    } casos[] = {
        {"entrada", 0, [](TFormCTEBusca &) {}, {500}},
        {"saída", 1, [](TFormCTEBusca &) {}, {900}},
        {"nota da saída", 1, [](TFormCTEBusca &b) { b.EditNFe->setText(QStringLiteral("1003")); }, {900}},
        {"nota de outra", 1, [](TFormCTEBusca &b) { b.EditNFe->setText(QStringLiteral("1001")); }, {}},
        {"valor com milhar", 1, [](TFormCTEBusca &b) { b.EditValor->setText(QStringLiteral("1.234,56")); }, {900}},
        {"valor diferente", 1, [](TFormCTEBusca &b) { b.EditValor->setText(QStringLiteral("1.234,55")); }, {}},
        {"período sem o dia", 0, [](TFormCTEBusca &b) {
             b.CheckQualquerData->setChecked(false);
             b.DataIni->setDate(QDate::currentDate().addDays(-20));
             b.DataFim->setDate(QDate::currentDate().addDays(-10));
         },
         {}},
    };
    for (const auto &k : casos) {
        // A new search window per case, so no filter carries over from the one before. The date
        // filter is switched off first and the case's own change is applied after it, which lets
        // the period case switch it on again.
        TFormCTEBusca b(k.modo);
        b.CheckQualquerData->setChecked(true);
        k.filtro(b);
        b.Selecionar();
        QList<int> numeros;
        // Column 2 holds the bill number.
        for (int l = 0; l < b.Grid->rowCount(); ++l) numeros << b.Grid->item(l, 2)->text().toInt();
        EXPECT_EQ(numeros, k.numeros) << k.caso;
    }
    // typing into the list's carrier column narrows it; Enter chooses the row
    TFormCTEBusca b(1);
    b.CheckQualquerData->setChecked(true);
    b.Selecionar();
    // The current cell decides which column the typing filters; column 4 is the carrier. The
    // letters are typed in lower case and the panel shows them in upper case.
    b.Grid->setCurrentCell(0, 4);
    QTest::keyClicks(b.Grid, QStringLiteral("rapida"));
    EXPECT_EQ(b.PainelTexto->text(), QStringLiteral("RAPIDA"));
    ASSERT_EQ(b.Grid->rowCount(), 1);
    QTest::keyClick(b.Grid, Qt::Key_Return);
    // The choice is handed back as the bill's id, not as its number 900.
    EXPECT_EQ(b.Escolhido(), c.id);
}

} // namespace

namespace {

// The query window: the bills of the user's companies with their invoices and instalments,
// the invoices' value range, and the list exported to a text file read back.
TEST_F(FrmCFreteTest, ConsultaListaDetalhaEExporta)
{
    // Qualified because the fixture of this file has a Digitar of its own that types into a
    // window; here the bill is built in memory and saved through the service.
    TConhecimentoFrete c = FreteTeste::Digitar();
    // 600,00 + 400,00 of the two invoices. This is the figure the window's value range filters on,
    // not the 100,00 of the freight.
    c.definir(QStringLiteral("cfrete_valornotas"), QVariant::fromValue(DF("1000")));
    s.Gravar(c);
    // a bill of a company the user may not access
    ExecutarComando(QStringLiteral("insert into cfrete (cfrete_id, cfrete_empparcod, cfrete_conhecimento, cfrete_serie, cfrete_fornecedor_cod, cfrete_tipo, "
                                   "cfrete_valornotas) values (999990, 1, 777, '1', 9641, 'E', 1000)"));
    // The three flags are off, and listing and exporting still have to work.
    DarDireitos(UsuarioLogado, QStringLiteral("formconsultacfrete"), false, false, false);
    auto *w = new TFormConsultaCFrete;
    w->CheckQualquerData->setChecked(true);
    ASSERT_TRUE(w->Selecionar());
    // Bill 777 of company 1 has the same carrier, type and invoice value as bill 500, so it is the
    // company that keeps it out of the list.
    ASSERT_EQ(w->Lista().quantidadeRegistros(), 1);
    EXPECT_EQ(w->Lista().campo(QStringLiteral("cfrete_conhecimento")).inteiro(), 500);
    EXPECT_EQ(w->Lista().campo(QStringLiteral("t_pardes")).texto(), QStringLiteral("TRANSPORTADORA RAPIDA"));
    // Invoices and instalments are those of the bill the list stands on after Selecionar.
    EXPECT_EQ(w->Notas().quantidadeRegistros(), 2);
    EXPECT_EQ(w->Parcelas().quantidadeRegistros(), 2);
    // the invoices' value at least 1.000,01: none
    w->FrameValor->EditVlIni->setText(QStringLiteral("1.000,01"));
    ASSERT_TRUE(w->Selecionar());
    EXPECT_EQ(w->Lista().quantidadeRegistros(), 0);
    auto &r = RespondedorDialogos::instancia();
    // One answer is enough: with an empty list the notice comes up in place of the choice of
    // format.
    r.responder(QStringLiteral("OK"));
    w->Exportar();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Não há o que ser Exportado!")));
    // The lower limit is inclusive: 1.000,00 lets the bill of exactly 1000 back in, where 1.000,01
    // had left it out.
    w->FrameValor->EditVlIni->setText(QStringLiteral("1.000,00"));
    ASSERT_TRUE(w->Selecionar());
    QTemporaryDir pasta;
    // A path without extension, in a folder that is removed when pasta goes out of scope; the
    // export adds ".txt" for the format chosen.
    const QString base = pasta.path() + QStringLiteral("/Consulta de conhecimento de frete");
    // The first dialog offers the formats: the text file is picked by its caption and confirmed
    // with "Ok". The plain "OK" queued after it answers the notice that follows the export.
    r.responderCom([](QWidget *d) {
        for (auto *b : d->findChildren<QRadioButton *>())
            if (b->text() == QStringLiteral("Exportar para Arquivo de texto .txt")) b->setChecked(true);
        for (auto *b : d->findChildren<QPushButton *>())
            if (b->text() == QStringLiteral("Ok")) b->click();
    });
    r.responder(QStringLiteral("OK"));
    w->Exportar(base);
    QFile f(base + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    // The semicolons on both sides tie the match to a whole field, so a 500 inside some other
    // value does not count; the same holds for 777 below.
    EXPECT_TRUE(texto.contains(QStringLiteral(";500;"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("TRANSPORTADORA RAPIDA")));
    EXPECT_FALSE(texto.contains(QStringLiteral(";777;")));
    delete w;
}

} // namespace

#include "purchasing/orders/consumo/FormNFEntradaAguaEnergiaGas.h"
#include "purchasing/orders/frete/FrmCFreteXml.h"

namespace {

// Every list button of the freight and utility windows opens its list (its statement runs):
// the list is closed with Esc, and no error is shown instead.
TEST_F(FrmCFreteTest, ListasDosCodigosAbrem)
{
    DarDireitos(UsuarioLogado, QStringLiteral("formnfentradaaguaenergiagas"), true, true, true);
    DarDireitos(UsuarioLogado, QStringLiteral("frmcfretexml"), true, true, true);
    auto &r = RespondedorDialogos::instancia();
    // Holds plain pointers into five windows, so they have to stay alive until the loop below has
    // clicked the last button.
    QList<QPushButton *> botoes;
    TFrmCFrete *f = Janela(1);
    f->Novo();
    f->PageControl->setCurrentIndex(4);
    // An operation with titles is needed before AjustarCamposFinanceiro, or the charge type button
    // would still be disabled when the loop reaches it.
    f->Campos[QStringLiteral("cfrete_opnfcod")]->setText(QStringLiteral("96410"));
    f->AjustarCamposFinanceiro();
    for (QPushButton *b : f->BotoesLista) botoes << b;
    botoes << f->BtnNota << f->BtnTipoCobranca;
    TFormCTEBusca busca(1, f);
    botoes << busca.BtnParceiro << busca.BtnEmpresa;
    auto *consulta = new TFormConsultaCFrete;
    botoes << consulta->BtnOperacao << consulta->BtnFornecedor << consulta->BtnRemetente << consulta->BtnCFOP;
    auto *agua = new TFormNFEntradaAguaEnergiaGas;
    agua->show();
    // Puts the window into insert, as Novo does for the freight window above, so that its list
    // buttons are enabled.
    agua->Novo();
    botoes << agua->BtnFornecedor << agua->BtnOperacao << agua->BtnCobranca << agua->BtnServico << agua->BtnCFOP << agua->BtnCST << agua->BtnCSTPisCofins;
    auto *xml = new TFrmCFreteXml;
    botoes << xml->BtnFornecedor;
    for (QPushButton *b : botoes) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // Cleared for each button, so the texts and the pending count read below belong to this
        // click alone.
        r.limpar();
        // Queued before the click, which returns once Esc has closed the list. If no list opens
        // the key stays pending, and the last check of the loop reports the button by name.
        r.responderTecla(Qt::Key_Escape);
        b->click();
        // "rro" matches both "Erro" and "erro", wherever the word stands in the text.
        for (const QString &t : r.textos())
            EXPECT_FALSE(t.contains(QStringLiteral("rro"))) << b->objectName().toStdString() << ": " << t.toStdString();
        EXPECT_EQ(r.pendentes(), 0) << b->objectName().toStdString();
    }
    r.limpar();
    // the PIS rate of the CST of the company's regime, read only when not editable
    ExecutarComando(QStringLiteral("insert into regtrib (regtribcod, regtribdes) values (9640, 'REAL') on conflict do nothing"));
    ExecutarComando(QStringLiteral("update emp set empregtribcod = 9640 where empparcod = 9640"));
    ExecutarComando(QStringLiteral("insert into cstpiscofins (cstpiscofins_regtribcod, cstpiscofins_cod, cstpiscofins_descricao, cstpiscofins_nat, "
                                   "cstpiscofins_aliq_pis, cstpiscofins_aliq_editavel) values (9640, '01', 'TRIBUTAVEL', 'S', 1.65, 'N')"));
    // Code first, then its description, as a lookup would fill them. With both in place the window
    // finds the rate by the company's regime 9640 and code 01: 1.65 is shown as "1,65", and the
    // 'N' in cstpiscofins_aliq_editavel makes the edit read only.
    f->Campos[QStringLiteral("cfrete_cstpiscofinscod")]->setText(QStringLiteral("01"));
    f->Descricoes[QStringLiteral("cfrete_cstpiscofinscod")].first()->setText(QStringLiteral("TRIBUTAVEL"));
    EXPECT_EQ(f->Campos[QStringLiteral("cfrete_aliq_pis")]->text(), QStringLiteral("1,65"));
    EXPECT_TRUE(f->Campos[QStringLiteral("cfrete_aliq_pis")]->isReadOnly());
    // Leaves the insert before closing. Nothing is queued in the responder at this point, so a
    // question from here on would fail in TearDown.
    f->Cancelar();
    f->close();
    agua->Carregar(0);
    agua->close();
    delete consulta;
    delete xml;
}

} // namespace
