// The product window offscreen: a product typed in the header, the tabs and the two panels is
// saved whole; a refused save shows the check's message and keeps what was typed; the costs
// hidden from a user without the right; the picture copied into the image folder; the quick
// search by barcode.
#include "registers/products/ProdutoTeste.h"

#include "framework/data/DataSet.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/FormPesquisa.h"
#include "registers/products/window/CodigosLivresProduto.h"
#include "registers/products/window/FormPro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Drives TFormPro by the names of its controls and checks both what the window shows and what the
// tables hold. A test opens the window with abrir, fills it through the typing helpers or by hand,
// clicks the toolbar buttons and deletes the window at the end. Answers to message boxes and
// dialogs are handed to resp before the action that opens them, and the text shown is compared
// afterwards. After a save, Edicao tells whether the window is still editing and which code the
// product got, and the queries use that code.
class FormProTest : public ProdutoTeste {
protected:
    // The ASSERT leaves this helper and not the test: a wrong name records a failure and the test
    // goes on. setText emits neither textEdited nor editingFinished, so work tied to leaving a
    // field has to be called by the test itself.
    void escrever(const char *nome, const QString &texto)
    {
        QLineEdit *e = j->edit(QString::fromLatin1(nome));
        ASSERT_TRUE(e) << nome;
        e->setText(texto);
    }
    // header, classification, stock and tax fields of a new product
    void digitarProduto(const QString &descricao)
    {
        // New comes first, so that the fields typed below belong to a new product and not to the
        // one shown before.
        Clicar(j, "tbNovo");
        escrever("DBEditProdes", descricao);
        escrever("DBEditDeppCod", QStringLiteral("1"));
        escrever("DBEditMarcaCod", QStringLiteral("1"));
        escrever("DBEditAppCod", QStringLiteral("1"));
        escrever("DBEditCeCod", QStringLiteral("1"));
        escrever("DBEditNCM", QStringLiteral("10063021"));
        escrever("DBEditCstPisCofins", QStringLiteral("01"));
    }
    // The description is written before CarregarEmbalagemPainel, which prepares the panel for it,
    // and the barcode after, so that loading cannot replace it. Without codBar the barcode field
    // is set to empty text. IncluirEmbalagem then moves the panel to the grid; the database is
    // written later, by the save button.
    void digitarEmbalagem(const QString &descricao, const QString &codBar = {})
    {
        escrever("EditUveDes", descricao);
        j->CarregarEmbalagemPainel();
        escrever("EditUveCodBar", codBar);
        j->IncluirEmbalagem();
    }
    // Does not go through CarregarFornecedorPainel, so it suits a supplier that is not in the grid
    // yet. ComboFpeTipo is left as it stands, and the saves that follow pass the check for a
    // principal supplier.
    void digitarFornecedor()
    {
        escrever("EditFpeForn", QString::number(kFornecedor));
        escrever("EditFpeCodProForn", QStringLiteral("X1"));
        j->IncluirFornecedor();
    }
    // Null until a test stores the result of abrir here. The helpers use it without a check, so
    // the window must be open before they are called.
    TFormPro *j = nullptr;
};

TEST_F(FormProTest, ProdutoDigitadoNaJanelaEGravadoInteiro)
{
    j = abrir<TFormPro>();
    digitarProduto(QStringLiteral("CAFE TORRADO 500G"));
    // The answer must be waiting before the click, because the warning comes up while the click is
    // still being handled.
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_MENSAGEM(QStringLiteral("Informe a(s) embalagem(s) de Saída deste produto."));
    // A refused save leaves the product in editing, which lets the test go on filling the same
    // window.
    EXPECT_TRUE(j->Edicao.editando());

    digitarEmbalagem(QStringLiteral("UNIDADE"));
    // The second packaging is typed step by step instead of through the helper, to read the type
    // between loading and including: with UNIDADE already in the grid, FARDO is proposed as
    // "Alternativo".
    escrever("EditUveDes", QStringLiteral("FARDO"));
    j->CarregarEmbalagemPainel();
    EXPECT_EQ(qobject_cast<QComboBox *>(j->controle(QStringLiteral("ComboUveTipo")))->currentText(), QStringLiteral("Alternativo"));
    j->IncluirEmbalagem();
    EXPECT_EQ(j->GridUVE->rowCount(), 2);

    escrever("EditFpeForn", QString::number(kFornecedor));
    escrever("EditFpeCodProForn", QStringLiteral("X1"));
    // Makes the one supplier an alternative, so the product has a supplier but no principal and
    // the save must be refused.
    qobject_cast<QComboBox *>(j->controle(QStringLiteral("ComboFpeTipo")))->setCurrentIndex(1);   // "Alternativo"
    j->IncluirFornecedor();
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_MENSAGEM(QStringLiteral("Informe pelo menos um fornecedor principal para este produto."));
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro")), 0);

    // the supplier typed again asks alter/delete/cancel: altered to principal
    escrever("EditFpeForn", QString::number(kFornecedor));
    // The question comes from CarregarFornecedorPainel, as this supplier already has a row in the
    // grid, so the answer is set before that call.
    resp.responder(QStringLiteral("Alterar"));
    j->CarregarFornecedorPainel();
    // Index 0 is the principal kind, found again as fpetipo 'P' in the query after the save.
    qobject_cast<QComboBox *>(j->controle(QStringLiteral("ComboFpeTipo")))->setCurrentIndex(0);
    j->IncluirFornecedor();
    // Altering replaces the existing row; a second one would mean the supplier had been added
    // twice.
    ASSERT_EQ(j->GridFPE->rowCount(), 1);
    Clicar(j, "tbGravar");
    // ASSERT because the queries below need the code of a saved product. On failure the last
    // dialog text tells why the save was refused.
    ASSERT_FALSE(j->Edicao.editando()) << resp.ultimoTexto().toStdString();
    const int procod = j->Edicao.produto.procod;
    EXPECT_EQ(j->PanelCodigo->text(), QString::number(procod));
    EXPECT_EQ(contar(QStringLiteral("select count(*) from uve where uveprocod = :0"), procod), 2);
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpetipo = 'P' and fpecodproforn = 'X1'"), procod), 1);
    // The count is not narrowed by company, so it takes in the product's stock rows of more than
    // one; the two expected must carry the codes 1 typed in DBEditAppCod and DBEditCeCod.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from est where estprocod = :0 and estappcod = 1 and estcecod = 1"), procod), 2);
    delete j;
}

// The stock tab's address and DANFE packaging, the tax tab's CEST, fixed bases, IPI rate and
// credits: written with the product and shown again (four decimals kept).
TEST_F(FormProTest, EnderecoPautasECreditosGravadosEMostrados)
{
    // The description expected in EditCESTDes after reopening comes from this row. The conflict
    // clause lets the insert run where the code already exists.
    ExecutarComando(QStringLiteral("insert into cest (cestnum, cestdes) values ('0300100', 'CAFES TORRADOS') on conflict do nothing"));
    j = abrir<TFormPro>();
    digitarProduto(QStringLiteral("CAFE EM GRAOS 1KG"));
    digitarEmbalagem(QStringLiteral("UNIDADE"));
    digitarFornecedor();
    // Numbers are typed with a decimal comma and compared below as the database prints them:
    // "0,1234" becomes 0.1234, "0,5" becomes 0.5000, and the percentage "7,5" becomes 7.50 because
    // that column keeps two decimals.
    const std::pair<const char *, const char *> campos[] = {
        {"DBEditDeposito", "2"},      {"DBEditRua", "14"},         {"DBEditPredio", "3"},       {"DBEditApto", "7"},
        {"DBEditNivel", "1"},         {"DBEditCEST", "0300100"},   {"DBEditPautaPIS", "0,1234"}, {"DBEditPautaCOFINS", "0,5"},
        {"DBEditPautaICMS", "12,5"},  {"DBEditPautaST", "13"},     {"DBEditPautaICMSNC", "11"}, {"DBEditAliqIPI", "4"},
        {"DBEditPautaIPI", "2,25"},   {"EditPercCredICMSBenef", "7,5"}, {"EditVlCredICMSBenef", "3,1234"}};
    for (const auto &[nome, texto] : campos) escrever(nome, QString::fromLatin1(texto));
    qobject_cast<QCheckBox *>(j->controle(QStringLiteral("DBCheckBoxAprovCredIPI")))->setChecked(true);
    qobject_cast<QCheckBox *>(j->controle(QStringLiteral("DBCheckBoxAprovCredICMS")))->setChecked(true);
    // The item at index 1 carries the data "P", which is stored in prouvenf and selected again
    // when the product is reopened.
    qobject_cast<QComboBox *>(j->controle(QStringLiteral("DBRadioGroupUveNF")))->setCurrentIndex(1);   // "Principal"
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->Edicao.editando()) << resp.ultimoTexto().toStdString();
    const int procod = j->Edicao.produto.procod;
    // Joining the columns gives one string to compare, in the order of the select list. concat_ws
    // leaves nulls out, so a column that was not written shortens the string and fails the test
    // too.
    EXPECT_EQ(ValorTexto(SelecionarValor(
                  QStringLiteral("select concat_ws('|', estenddeposito, estendrua, estendpredio, estendapto, estendnivel, estvlpautapis, "
                                 "estvlpautacofins, estvlpautaicms, estvlpautast, estvlpautaicmsncontrib, estaliqipi, estvlpautaipi, "
                                 "estaprovcredicms, estaprovcredipi, procest, prouvenf, estperccredicmsefetultentr, estvlcredicmsefetultentr) from est join pro on procod = estprocod "
                                 "where estprocod = :0 and estempparcod = :1"),
                  {procod, kEmpresa})),
              QStringLiteral("2|14|3|7|1|0.1234|0.5000|12.5000|13.0000|11.0000|4.0000|2.2500|S|S|0300100|P|7.50|3.1234"));
    delete j;
    // A second window is used so that the values read below come from the database and not from
    // what was typed in the first.
    j = abrir<TFormPro>();
    j->AbrirProduto(procod);
    EXPECT_EQ(j->edit(QStringLiteral("DBEditRua"))->text(), QStringLiteral("14"));
    EXPECT_EQ(j->edit(QStringLiteral("DBEditPautaPIS"))->text(), QStringLiteral("0,1234"));
    EXPECT_EQ(j->edit(QStringLiteral("EditCESTDes"))->text(), QStringLiteral("CAFES TORRADOS"));
    // Typed as "7,5" and shown as "7,50": the text is built from the stored value.
    EXPECT_EQ(j->edit(QStringLiteral("EditPercCredICMSBenef"))->text(), QStringLiteral("7,50"));
    EXPECT_EQ(j->edit(QStringLiteral("EditVlCredICMSBenef"))->text(), QStringLiteral("3,1234"));
    EXPECT_TRUE(qobject_cast<QCheckBox *>(j->controle(QStringLiteral("DBCheckBoxAprovCredIPI")))->isChecked());
    EXPECT_EQ(qobject_cast<QComboBox *>(j->controle(QStringLiteral("DBRadioGroupUveNF")))->currentData().toString(), QStringLiteral("P"));
    delete j;
}

// The packaging's unit and the genre are looked up in their registers: a known code is
// described, an unknown one opens the list.
TEST_F(FormProTest, CodigosDescritosPeloCadastro)
{
    ExecutarComando(QStringLiteral("insert into unidade (uncod, undes) values ('CX', 'CAIXA') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into genero (gencod, gendes) values ('10', 'CEREAIS') on conflict do nothing"));
    struct Caso {
        const char *edit, *botao, *descricao, *codigo, *texto;
    };
    const Caso casos[] = {{"EditUveUn", "bbUveUn", "EditUveUnDes", "CX", "CAIXA"},
                          {"DBEditGenero", "bbGenero", "EditGeneroDes", "10", "CEREAIS"}};
    j = abrir<TFormPro>();
    Clicar(j, "tbNovo");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.edit);
        QLineEdit *e = j->edit(QString::fromLatin1(c.edit));
        ASSERT_TRUE(e);
        // The lookup is a child object of its edit, so it is found from there and Pesquisar is
        // called directly, as setText alone would not start the search.
        auto *lookup = e->findChild<TCriadorLookup *>();
        ASSERT_TRUE(lookup);
        EXPECT_TRUE(j->controle(QString::fromLatin1(c.botao)));
        e->setText(QString::fromLatin1(c.codigo));
        EXPECT_TRUE(lookup->Pesquisar(e));
        EXPECT_EQ(j->edit(QString::fromLatin1(c.descricao))->text(), QString::fromLatin1(c.texto));
        // The unknown code opens the list and this answer cancels it, so Pesquisar returns false
        // without a choice.
        resp.responderCom([](QWidget *d) { qobject_cast<QDialog *>(d)->reject(); });
        e->setText(QStringLiteral("99"));
        EXPECT_FALSE(lookup->Pesquisar(e));
        // The description of the code found before must go, or the unknown code would appear under
        // the name of the known one.
        EXPECT_TRUE(j->edit(QString::fromLatin1(c.descricao))->text().isEmpty());
    }
    delete j;
}

// A new product's code may be a free gap of the numbering: one no product and no stock row
// use, up to the sequence's last value; the window that creates products lists them.
TEST_F(FormProTest, CodigosLivresParaNovoProduto)
{
    // Sets the last value of the sequence to 5, which makes 1 to 5 the range where gaps may be
    // offered.
    ExecutarComando(QStringLiteral("select setval('seq_pro', 5)"));
    // Code 2 gets a stock row and no product, to show that the stock row alone is enough to make a
    // code used.
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod) values (:0, 2)"), {kEmpresa});
    // 1 and 5 are the ends of the range and both are free, 2 is taken by the stock row, 6 lies
    // past the sequence and 0 lies below the first code.
    const std::pair<int, bool> casos[] = {{1, true}, {2, false}, {5, true}, {6, false}, {0, false}};
    for (const auto &[codigo, livre] : casos) EXPECT_EQ(CodigoProdutoLivre(codigo), livre) << codigo;
    j = abrir<TFormPro>();
    Clicar(j, "tbNovo");
    QWidget *lista = j->controle(QStringLiteral("bbProcod"));
    ASSERT_TRUE(lista);
    // isVisibleTo tells whether the button would show once the window does, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(lista->isVisibleTo(j));
    QStringList oferecidos;
    int aberturas = 0;
    // Stands in for the user at the list: counts the opening, copies the first field of every
    // record in order and closes without choosing. The ASSERT inside leaves the lambda and not the
    // test.
    const auto lerLista = [&](QWidget *d) {
        ++aberturas;
        auto *f = qobject_cast<TFormPesquisa *>(d);
        ASSERT_TRUE(f);
        TDataSet &q = *f->QueryLoc;
        for (int i = 0; i < q.quantidadeRegistros(); ++i) oferecidos << q.valorNaPosicao(i, *q.campo(0)).toString();
        f->reject();
    };
    resp.responderCom(lerLista);
    QLineEdit *codigo = j->edit(QStringLiteral("DBEditProcod"));
    qobject_cast<QToolButton *>(lista)->click();
    // The gaps come highest first, and 2 is missing because of its stock row. This is compared
    // before the list opens again, since lerLista appends to the same oferecidos.
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("1")}));
    codigo->setText(QStringLiteral("4"));
    // Emitted by hand because setText does not signal that editing has finished, and the typed
    // code is checked at that point.
    emit codigo->editingFinished();
    // Still the one opening made by the button.
    EXPECT_EQ(aberturas, 1);   // a free code is taken as typed
    resp.responderCom(lerLista);
    codigo->setText(QStringLiteral("2"));
    emit codigo->editingFinished();
    EXPECT_EQ(aberturas, 2);   // a used one opens the list
    delete j;
}

TEST_F(FormProTest, CustosSoParaQuemTemODireito)
{
    j = abrir<TFormPro>();
    // isHidden reports an explicit hide, so a group that was left alone gives false even if the
    // window was not shown.
    EXPECT_FALSE(j->GrupoCustos->isHidden());
    EXPECT_FALSE(j->GrupoUltimaEntrada->isHidden());
    delete j;
    UsuarioLogado = QStringLiteral("joao");
    // The window is opened anew after the change of user, and again after the right is granted, so
    // that it is built under the new state.
    j = abrir<TFormPro>();
    EXPECT_TRUE(j->GrupoCustos->isHidden());
    EXPECT_TRUE(j->GrupoUltimaEntrada->isHidden());
    delete j;
    // The right is kept by user code and not by name. kEmpresa serves here as a plain number,
    // which has to match the code of the user set above.
    ExecutarComando(QStringLiteral("insert into privesp (privespusucod, privespacao) values (:0, 'PERMITIR_VER_CUSTO_PRODUTO')"), kEmpresa);
    j = abrir<TFormPro>();
    EXPECT_FALSE(j->GrupoCustos->isHidden());
    delete j;
}

TEST_F(FormProTest, ImagemCopiadaParaAPastaDaInstalacao)
{
    // Holds the chosen picture and later serves as the installation folder too. It is removed with
    // its contents when the test ends.
    QTemporaryDir dir;
    const QString jpeg = dir.filePath(QStringLiteral("escolhida.jpg"));
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    // A real JPEG is needed, since the save looks at the content of the file, as the text file
    // below shows.
    ASSERT_TRUE(imagem.save(jpeg, "JPEG"));

    j = abrir<TFormPro>();
    digitarProduto(QStringLiteral("PRODUTO COM FOTO"));
    digitarEmbalagem(QStringLiteral("UNIDADE"));
    digitarFornecedor();
    escrever("EditArqFoto", jpeg);
    // With no base folder there is nowhere to copy the picture, and the save must stop before the
    // product is written.
    ExecutarComando(QStringLiteral("update conf set confdirinst = '' where confempparcod = :0"), kEmpresa);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_MENSAGEM(QStringLiteral("Informe o Diretório Base"));
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro")), 0) << "nothing saved";
    EXPECT_TRUE(j->Edicao.editando());

    ExecutarComando(QStringLiteral("update conf set confdirinst = :0 where confempparcod = :1"), {dir.path(), kEmpresa});
    // a file that is no JPEG saves nothing
    const QString falso = dir.filePath(QStringLiteral("falso.jpg"));
    {
        // The inner block closes the file at its end, so its content is on disk before the window
        // reads it.
        QFile f(falso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("texto");
    }
    // The name ends in .jpg but the content is plain text, so an extension check alone would let
    // it through.
    escrever("EditArqFoto", falso);
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    // Compares the end of the message and leaves its beginning open.
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("não é uma imagem JPEG."))) << resp.ultimoTexto().toStdString();
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro")), 0);
    EXPECT_TRUE(j->Edicao.editando());
    escrever("EditArqFoto", jpeg);
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->Edicao.editando()) << resp.ultimoTexto().toStdString();
    const int procod = j->Edicao.produto.procod;
    const int uvecod = j->Edicao.produto.embalagens.front().uvecod;
    // The file name is the product code followed by the packaging code padded with zeros to five
    // digits: product 12 with packaging 34 gives 1200034.jpg.
    const QString esperado = QDir(dir.path()).filePath(QStringLiteral("zorvane/imagem/%1%2.jpg").arg(procod).arg(uvecod, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(ValorTexto(SelecionarValor(QStringLiteral("select proarqfoto from pro where procod = :0"), procod)), esperado);
    EXPECT_TRUE(QFile::exists(esperado));

    // the quick search finds the product by a barcode, bound as a value
    ExecutarComando(QStringLiteral("update uve set uvecodbar = '789123' where uveprocod = :0"), procod);
    // Takes the window off the saved product, so that the code compared below can come only from
    // the search.
    j->AbrirProduto(0);
    j->EditBuscaRapidaEnter(QStringLiteral("789123"));
    EXPECT_EQ(j->Edicao.produto.procod, procod);
    resp.responder(QStringLiteral("OK"));
    // As a bound value this is just a barcode that matches nothing. Spliced into the SQL, its
    // quotes would turn the condition into one that is true for any row, and a product would open
    // instead of the message.
    j->EditBuscaRapidaEnter(QStringLiteral("1' or '1'='1"));
    EXPECT_MENSAGEM(QStringLiteral("Não foi possível encontrar o produto com o parâmetro '1' or '1'='1'"));
    delete j;
}

} // namespace

namespace {

// The packaging panel refuses a flag other than S or N and an empty weight or volume with
// the focus on the control at fault; nothing reaches the grid.
TEST_F(FormProTest, PainelEmbalagemRecusaFlagEPesoVazio)
{
    struct Caso {
        const char *controle;
        const char *texto;
        const char *mensagem;
    };
    // One field is spoiled per case, so the message and the focus can be tied to that field.
    const Caso casos[] = {
        {"EditUveDispVen", "X", "Informe o valor para \"Disponível para Venda\", \"S\" para Sim ou \"N\" para Não"},
        {"EditUveDispFV", "Z", "Informe o valor para \"Disponível para Força de Vendas\", \"S\" para Sim ou \"N\" para Não"},
        {"EditUvePesoLiq", "", "Informe o Peso Líquido."},
        {"EditUvePesoBruto", "", "Informe o Peso Bruto."},
        {"EditUveVolume", "", "Informe o Volume."},
    };
    j = abrir<TFormPro>();
    digitarProduto(QStringLiteral("CAFE TORRADO 500G"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.controle);
        // A refusal keeps the panel as typed, so it is emptied here; otherwise the wrong value of
        // one case would still be there in the next.
        j->LimparPainelEmbalagem();
        escrever("EditUveDes", QStringLiteral("UNIDADE"));
        j->CarregarEmbalagemPainel();
        // Written after the panel is loaded, so that loading cannot put an accepted value back
        // over the wrong one.
        escrever(c.controle, QString::fromUtf8(c.texto));
        resp.responder(QStringLiteral("OK"));
        j->IncluirEmbalagem();
        EXPECT_MENSAGEM(QString::fromUtf8(c.mensagem));
        // focusWidget gives the control that holds the focus within this window, even while the
        // window is not the active one.
        EXPECT_EQ(j->focusWidget(), j->edit(QString::fromLatin1(c.controle)));
        EXPECT_EQ(j->GridUVE->rowCount(), 0);
        EXPECT_EQ(j->edit(QStringLiteral("EditUveDes"))->text(), QStringLiteral("UNIDADE")) << "the panel keeps what was typed";
    }
    delete j;
}

} // namespace

namespace {

// The supplier panel types freight, IPI, ST and expenses with their kind: stored 'P' or 'V',
// shown in the grid; a kind stored as another letter is an amount.
TEST_F(FormProTest, PainelFornecedorComValoresETipos)
{
    j = abrir<TFormPro>();
    digitarProduto(QStringLiteral("CAFE TORRADO 500G"));
    digitarEmbalagem(QStringLiteral("UNIDADE"));
    escrever("EditFpeForn", QString::number(kFornecedor));
    escrever("EditFpeCodProForn", QStringLiteral("X1"));
    escrever("EditFpeFrete", QStringLiteral("3"));
    escrever("EditFpeIPI", QStringLiteral("1,5"));
    // The freight's kind is left as it stands and the IPI's is changed, so the two kinds can be
    // told apart: 'P' for freight, 'V' for IPI.
    qobject_cast<QComboBox *>(j->controle(QStringLiteral("ComboFpeIPITipo")))->setCurrentIndex(1);   // "Valor"
    j->IncluirFornecedor();
    ASSERT_EQ(j->GridFPE->rowCount(), 1);
    QStringList titulos;
    // The headings are checked in order because the cells below are read by position: 5 is
    // freight, 6 is IPI and 7 is ST.
    for (int c = 0; c < j->GridFPE->columnCount(); ++c) titulos << j->GridFPE->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titulos, (QStringList{"Código", "Fornecedor", "Cod Produto", "Qt. Master", "Tipo", "Frete", "IPI", "ST", "Outras Desp",
                                    "Outras Desp Forn", "Mult", "Des.Produto"}));
    EXPECT_EQ(j->GridFPE->item(0, 5)->text(), QStringLiteral("3 (Percentual)"));
    EXPECT_EQ(j->GridFPE->item(0, 6)->text(), QStringLiteral("1,5 (Valor)"));
    EXPECT_TRUE(j->edit(QStringLiteral("EditFpeFrete"))->text().isEmpty()) << "the panel is cleared";
    Clicar(j, "tbGravar");
    ASSERT_FALSE(j->Edicao.editando()) << resp.ultimoTexto().toStdString();
    const int procod = j->Edicao.produto.procod;
    // The "1,5" typed in the panel is compared as the number 1.5, and the kinds as single letters.
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpefrete = 3 and fpefretetipovalor = 'P' "
                                    "and fpeipi = 1.5 and fpeipitipovalor = 'V'"),
                     procod),
              1);
    // the values left empty are stored null and show nothing in the grid
    EXPECT_EQ(contar(QStringLiteral("select count(*) from fpe where fpeprocod = :0 and fpest is null and fpeoutrasdesp is null "
                                    "and fpeoutrasdespforn is null"),
                     procod),
              1);
    EXPECT_TRUE(j->GridFPE->item(0, 7)->text().isEmpty());

    // a kind stored as 'A' is an amount, in the grid and in the panel
    ExecutarComando(QStringLiteral("update fpe set fpesttipovalor = 'A', fpest = 2 where fpeprocod = :0"), procod);
    // Reads the product again, since the row was changed directly in the table and the grid still
    // holds the old values.
    j->AbrirProduto(procod);
    EXPECT_EQ(j->GridFPE->item(0, 7)->text(), QStringLiteral("2 (Valor)"));
    // Puts the saved product back in editing before its supplier is called into the panel.
    Clicar(j, "tbAlterar");
    escrever("EditFpeForn", QString::number(kFornecedor));
    resp.responder(QStringLiteral("Alterar"));
    j->CarregarFornecedorPainel();
    EXPECT_EQ(qobject_cast<QComboBox *>(j->controle(QStringLiteral("ComboFpeSTTipo")))->currentText(), QStringLiteral("Valor"));
    EXPECT_EQ(qobject_cast<QComboBox *>(j->controle(QStringLiteral("ComboFpeFreteTipo")))->currentText(), QStringLiteral("Percentual"));
    // The panel shows the bare number, with the kind in its own combo, whereas the grid joins them
    // as "3 (Percentual)".
    EXPECT_EQ(j->edit(QStringLiteral("EditFpeFrete"))->text(), QStringLiteral("3"));
    delete j;
}

} // namespace

namespace {

// The quick search of both product windows is emptied on entering and, on leaving, shows
// what was searched followed by the F3 hint.
TEST_F(FormProTest, BuscaRapidaEsvaziadaAoEntrarEComDicaAoSair)
{
    const QString dica = QStringLiteral("'F3 para busca rápida.'");
    j = abrir<TFormPro>();
    QLineEdit *busca = j->EditBuscaRapida;
    Clicar(j, "tbNovo");
    // The edits receive focus events only while their window is active, and the emptying and the
    // hint depend on those events.
    Reativar(j);
    struct Caso {
        const char *digitado;
        QString aoSair;
    };
    // Leaving with nothing typed gives the hint alone; leaving after "7891" gives that text, " - "
    // and the hint.
    const Caso casos[] = {{"", dica}, {"7891", QStringLiteral("7891 - ") + dica}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.digitado);
        busca->setFocus();
        // In the second round the edit holds the hint left by the first, so this shows that
        // entering really removes it.
        EXPECT_TRUE(busca->text().isEmpty());
        QTest::keyClicks(busca, QString::fromLatin1(c.digitado));
        // Moving the focus to another edit is what makes the quick search put its hint back.
        j->edit(QStringLiteral("DBEditProdes"))->setFocus();
        EXPECT_EQ(busca->text(), c.aoSair);
    }
    delete j;
}

} // namespace

namespace {

// Leaving the packaging panel or the supplier group clears it; a warning it shows does not.
TEST_F(FormProTest, SairDoPainelOLimpa)
{
    j = abrir<TFormPro>();
    digitarProduto(QStringLiteral("CAFE TORRADO 500G"));
    Reativar(j);
    QLineEdit *descricao = j->edit(QStringLiteral("DBEditProdes"));
    struct Caso {
        const char *controle;
        const char *texto;
    };
    // One edit from the packaging panel and one from the supplier group.
    const Caso casos[] = {{"EditUveCodBar", "7891"}, {"EditFpeCodProForn", "X9"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.controle);
        QLineEdit *e = j->edit(QString::fromLatin1(c.controle));
        // Climbs from the edit to the ancestor that is a page of PageControl, indexOf being -1 for
        // the others, and selects that page. An edit on a hidden page would not take the focus,
        // and leaving it could not be tested.
        for (QWidget *p = e->parentWidget(); p; p = p->parentWidget())
            if (const int i = j->PageControl->indexOf(p); i >= 0) j->PageControl->setCurrentIndex(i);
        e->setFocus();
        e->setText(QString::fromLatin1(c.texto));
        descricao->setFocus();
        EXPECT_TRUE(e->text().isEmpty());
    }
    // a refusal's warning keeps the panel as typed
    j->edit(QStringLiteral("EditUveDes"))->setText(QStringLiteral("UNIDADE"));
    QLineEdit *peso = j->edit(QStringLiteral("EditUvePesoLiq"));
    // The focus is inside the panel when the warning opens, so the warning takes it away just as
    // leaving would; the description must survive that.
    peso->setFocus();
    peso->clear();
    resp.responder(QStringLiteral("OK"));
    j->IncluirEmbalagem();
    EXPECT_EQ(j->edit(QStringLiteral("EditUveDes"))->text(), QStringLiteral("UNIDADE"));
    delete j;
}

} // namespace

namespace {

// "&Gravar" first checks the code typed in the focused code edit: one that does not exist is
// refused with its caption and nothing is written.
TEST_F(FormProTest, GravarConfereOCodigoFocado)
{
    j = abrir<TFormPro>();
    digitarProduto(QStringLiteral("CAFE TORRADO 500G"));
    digitarEmbalagem(QStringLiteral("UNIDADE"));
    digitarFornecedor();
    Reativar(j);
    QLineEdit *marca = j->edit(QStringLiteral("DBEditMarcaCod"));
    // Brings the tab of the brand edit to the front, without which setFocus would not reach it.
    for (QWidget *p = marca->parentWidget(); p; p = p->parentWidget())
        if (const int i = j->PageControl->indexOf(p); i >= 0) j->PageControl->setCurrentIndex(i);
    marca->setFocus();
    // The check looks at the focused edit, so with the focus elsewhere the rest of the test would
    // prove nothing.
    ASSERT_EQ(j->focusWidget(), marca);
    // No brand has the code 99; the product is otherwise complete, so the refusal can come only
    // from this field.
    marca->setText(QStringLiteral("99"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbGravar");
    EXPECT_MENSAGEM(QStringLiteral("Código \"Marca\" inexistente!"));
    EXPECT_TRUE(j->Edicao.editando());
    EXPECT_EQ(contar(QStringLiteral("select count(*) from pro")), 0);
    // With an existing code the same window saves, which shows that the refusal lost nothing of
    // what was typed.
    marca->setText(QStringLiteral("1"));
    Clicar(j, "tbGravar");
    EXPECT_FALSE(j->Edicao.editando()) << resp.ultimoTexto().toStdString();
    delete j;
}

} // namespace
