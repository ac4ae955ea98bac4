// The read-only price windows over one small book: the price query with its plan columns,
// the price checker, the price list by product and the quotation of the book's columns; what
// each shows, refuses and exports, and that a typed text never reaches the statement.
#include "pricing/queries/ConsultasPrecoDados.h"
#include "registers/parties/CadastroTeste.h"

#include "framework/crud/BarraStatus.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "pricing/queries/ConsultasPreco.h"
#include "pricing/queries/FormConsultaPreco.h"
#include "pricing/queries/FormConsultaPrecoProduto.h"
#include "pricing/queries/FormLLP.h"
#include "pricing/queries/FormListaPrecoProduto.h"
#include "pricing/queries/FormTabPreco.h"
#include "framework/forms/AberturaJanelas.h"
#include "support/LerArquivo.h"

#include <QCheckBox>
#include <functional>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace {

// Each test gets its own fixture object and runs over the small book of ConsultasPrecoDados.h. The
// static helpers read grids as text and open built statements directly, so a test can check a
// window and the SQL behind it separately.
class ConsultasPrecoTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        // The base set-up runs before the book is created, because CriarDadosConsultaPreco
        // executes SQL straight away. Its last step sets the global EmpresaAtual to 9881, so
        // windows must be opened after it.
        CadastroTeste::SetUp();
        CriarDadosConsultaPreco();
    }
    void TearDown() override
    {
        // EmpresaAtual is a global that outlives the fixture; without this reset the next test in
        // the process would start in company 9881.
        EmpresaAtual = 0;
        CadastroTeste::TearDown();
    }
    // A column without a header item gives a null QString, which compares equal to an empty title.
    // A check against QString() therefore passes in both cases.
    static QString Titulo(QTableWidget *g, int c) { return g->horizontalHeaderItem(c) ? g->horizontalHeaderItem(c)->text() : QString(); }
    // QTableWidget::item returns null for an empty cell and also for row -1, so the -1 of Linha
    // can be passed in directly: the comparison then fails on an empty text instead of crashing.
    static QString Celula(QTableWidget *g, int l, int c) { return g->item(l, c) ? g->item(l, c)->text() : QString(); }
    // The row of the grid whose column holds the text; -1 when none.
    static int Linha(QTableWidget *g, int c, const QString &texto)
    {
        // The text must match the whole cell, and the first row wins when several match.
        for (int l = 0; l < g->rowCount(); ++l)
            if (Celula(g, l, c) == texto) return l;
        return -1;
    }
    // Takes the statement with its values kept apart, binds them before opening, and hands the
    // open query to the caller. It uses the default connection, which the open-transaction test
    // relies on to read from outside the other session.
    static std::unique_ptr<TConsulta> Abrir(const TSQLMontado &s)
    {
        auto q = std::make_unique<TConsulta>(s.sql);
        q->definirParametros(s.valores);
        q->abrir();
        return q;
    }
    // The export dialog answered with a text file, then "Exportação Concluída!"
    void exportarTexto()
    {
        // Both answers are queued before the click that opens the dialog, in the order the windows
        // appear. The buttons are found by their exact text: "Ok" belongs to the export dialog,
        // "OK" to the message after it.
        resp.responderCom([](QWidget *d) {
            for (auto *b : d->findChildren<QRadioButton *>())
                if (b->text().contains(QStringLiteral(".txt"))) b->setChecked(true);
            for (auto *b : d->findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("Ok")) b->click();
        });
        resp.responder(QStringLiteral("OK"));
    }
    static QString ArquivoExportado(const QString &prefixo)
    {
        // QDir::Time sorts the newest file first, so first() is the latest export even if older
        // ones with the same prefix remain in the folder.
        const QFileInfoList l = QDir(PastaAreaTrabalho()).entryInfoList({prefixo + QStringLiteral("*.txt")}, QDir::Files, QDir::Time);
        return l.isEmpty() ? QString() : l.first().absoluteFilePath();
    }
};

TEST_F(ConsultasPrecoTest, ConsultaDePrecosColunasDosPlanosMarkupEExportacao)
{
    // The QPointer turns null if the window is destroyed on its own, and deleting a null pointer
    // at the end does nothing.
    QPointer<TFormConsultaPreco> j = abrir<TFormConsultaPreco>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Cotação de Preço"));
    EXPECT_EQ(j->PanelTitulo->text(), QStringLiteral("CONSULTA DE PREÇOS [v16.09.29.01]"));
    // no book: refused
    resp.responder(QStringLiteral("OK"));
    j->bbSelClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione o livro de preço"))) << resp.ultimoTexto().toStdString();
    // A refused selection must leave no query behind, not even an empty one.
    EXPECT_EQ(j->consulta(), nullptr);

    j->EditLP.codigo->setText(QString::number(kLivroConsulta));
    j->bbSelClick();
    QTableWidget *g = j->DBGridPrecos;
    // Plan column n sits at grid column n + 5: six fixed columns and eight plan columns make 14,
    // whether or not a column has a plan.
    ASSERT_EQ(g->columnCount(), 14);
    // titles from the first plan of each column; a column without plan has an empty title
    EXPECT_EQ(Titulo(g, 6), QStringLiteral("C1 - 00"));
    EXPECT_EQ(Titulo(g, 7), QStringLiteral("C2 - 30"));
    EXPECT_EQ(Titulo(g, 8), QString());
    // One row per packaging, not per product: three of the rice and one for each of the other
    // three products.
    EXPECT_EQ(g->rowCount(), 6);
    const int fardo = Linha(g, 2, QStringLiteral("FD 6X5KG"));
    ASSERT_GE(fardo, 0);
    EXPECT_EQ(Celula(g, fardo, 4), QStringLiteral("150,00"));   // 25 x 6
    EXPECT_EQ(Celula(g, fardo, 5), QStringLiteral("25,00"));    // per unit
    EXPECT_EQ(Celula(g, fardo, 6), QStringLiteral("150,00"));   // 0 % of financial charge
    // Two plans share column 2. The 30-day one, with 5 %, gives 150 x 1.05 = 157.50; taking the
    // 45-day one would show another figure.
    EXPECT_EQ(Celula(g, fardo, 7), QStringLiteral("157,50"));   // + 5 %, the first plan of column 2
    EXPECT_EQ(Celula(g, fardo, 8), QString());
    // markup over the purchase cost; 0 without cost
    TConsulta *q = j->consulta();
    QHash<int, QString> markup;
    // Only one-unit packagings are collected, since the hash keeps one value per product and the
    // rice has three rows.
    for (q->primeiro(); !q->eof(); q->proximo())
        if (q->inteiro(QStringLiteral("uvemult")) == 1) markup[q->inteiro(QStringLiteral("procod"))] = q->decimal(QStringLiteral("markup")).paraTexto();
    // (25 - 20) / 20 = 25 %. The 10 % IPI of this product stays out of the cost; with it the cost
    // would be 22 and the markup lower.
    EXPECT_EQ(markup.value(98811), QStringLiteral("25"));
    EXPECT_EQ(markup.value(98812), QStringLiteral("60"));
    // The oil has cost 0, where the division has no result, so the query must answer 0 rather than
    // fail.
    EXPECT_EQ(markup.value(98813), QStringLiteral("0"));

    // the filters are bound: stock, supplier, product
    const struct {
        const char *nome;
        std::function<void(TFiltroConsultaPreco &)> ajuste;
        int linhas;
    } filtros[] = {{"sem estoque", [](TFiltroConsultaPreco &f) { f.estoque = TEstoqueConsulta::SemEstoque; }, 2},
                   {"com estoque", [](TFiltroConsultaPreco &f) { f.estoque = TEstoqueConsulta::ComEstoque; }, 4},
                   {"fornecedor", [](TFiltroConsultaPreco &f) { f.fornecedor = 98891; }, 3},
                   {"produto", [](TFiltroConsultaPreco &f) { f.produto = 98812; }, 1},
                   {"marca", [](TFiltroConsultaPreco &f) { f.marca = 98802; }, 2},
                   {"subcategoria", [](TFiltroConsultaPreco &f) { f.subcategoria = 98802; }, 1}};
    for (const auto &c : filtros) {
        // A new filter for each case keeps one adjustment from narrowing the next; only the book
        // is common to them.
        TFiltroConsultaPreco f;
        f.livro = kLivroConsulta;
        c.ajuste(f);
        EXPECT_EQ(Abrir(SQLConsultaPreco(f))->quantidadeLinhas(), c.linhas) << c.nome;
    }

    // the export reads back
    exportarTexto();
    j->tbExportarClick();
    EXPECT_TRUE(resp.ultimoTexto().contains(QStringLiteral("Exportação Concluída!"))) << resp.ultimoTexto().toStdString();
    const QString arquivo = ArquivoExportado(QStringLiteral("Consulta de Preço "));
    ASSERT_FALSE(arquivo.isEmpty());
    // The text looked for is plain ASCII, so this check holds whatever encoding the accented
    // letters have.
    const QString texto = QString::fromLatin1(LerArquivo(arquivo));
    EXPECT_TRUE(texto.contains(QStringLiteral("ARROZ CONSULTA 5KG"))) << texto.left(400).toStdString();
    QFile::remove(arquivo);
    delete j;
}

TEST_F(ConsultasPrecoTest, VerificadorDePrecoCodigoDeBarrasExatoOutrosDentro)
{
    // The last three texts hold characters with a meaning in SQL. A quote pasted into the
    // statement would break it, and an unescaped "_" would match every description instead of
    // none.
    const struct {
        const char *texto;
        int linhas;
        const char *primeira;   // prodes of the first row
    } casos[] = {{"7890000988116", 1, "ARROZ CONSULTA 5KG"}, // the barcode, exactly: only that packaging
                 {"789000098811", 0, ""},                   // part of a barcode finds nothing
                 {"9881", 6, "ARROZ CONSULTA 5KG"},         // part of the code: every packaging
                 {"FC-", 1, "FEIJAO CONSULTA 1KG"},         // reference inside
                 {"CONSULTA 9", 1, "OLEO CONSULTA 900ML"},  // description inside
                 {"O'BRIEN", 0, ""},
                 {"100%", 0, ""},
                 {"_", 0, ""}};
    for (const auto &c : casos) {
        auto q = Abrir(SQLConsultaPrecoProduto(QString::fromLatin1(c.texto), kEmpresaConsulta));
        EXPECT_EQ(q->quantidadeLinhas(), c.linhas) << c.texto;
        if (c.linhas > 0) {
            q->primeiro();
            EXPECT_EQ(q->texto(QStringLiteral("prodes")), QString::fromLatin1(c.primeira)) << c.texto;
        }
    }
    // the checker: a barcode's packaging first, else the packagings containing the text
    EXPECT_EQ(ConsultarPrecoProduto(QStringLiteral("7890000988116"), kEmpresaConsulta)->quantidadeLinhas(), 1);
    EXPECT_EQ(ConsultarPrecoProduto(QStringLiteral("FC-"), kEmpresaConsulta)->quantidadeLinhas(), 1);
    EXPECT_EQ(ConsultarPrecoProduto(QStringLiteral("NADA'%"), kEmpresaConsulta)->quantidadeLinhas(), 0);
    // another company's default book shows nothing here
    EXPECT_EQ(Abrir(SQLConsultaPrecoProduto(QStringLiteral("ARROZ"), 1))->quantidadeLinhas(), 0);

    QPointer<TFormConsultaPrecoProduto> j = abrir<TFormConsultaPrecoProduto>();
    EXPECT_TRUE(j->isMaximized());
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Consulta de Preço por Produto [v17.08.28.01]"));
    QTest::keyClicks(j->EditParametro, QStringLiteral("7890000988116"));
    QTest::keyClick(j->EditParametro, Qt::Key_Return);
    // The checker shows the short description, prodesreduzida, not the full "ARROZ CONSULTA 5KG".
    EXPECT_EQ(j->DBEditProDes->text(), QStringLiteral("ARROZ 5KG"));
    EXPECT_EQ(j->DBEditUveDes->text(), QStringLiteral("FD 6X5KG"));
    // The price is per unit even though the barcode is that of the pack of six, whose packaging
    // price is 150,00.
    EXPECT_EQ(j->DBEditPreco->text(), QStringLiteral("R$ 25,00"));
    // The field is emptied and keeps the focus, so the next barcode can be read without touching
    // the mouse or the keyboard.
    EXPECT_TRUE(j->EditParametro->text().isEmpty());
    EXPECT_EQ(j->focusWidget(), j->EditParametro);
    // typed letters become capitals; nothing found
    resp.responder(QStringLiteral("OK"));
    QTest::keyClicks(j->EditParametro, QStringLiteral("nao existe'%"));
    QTest::keyClick(j->EditParametro, Qt::Key_Return);
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Produto não cadastrado."))) << resp.ultimoTexto().toStdString();
    // The price of the previous product must go when nothing is found, or 25,00 would be read as
    // the answer to the new text.
    EXPECT_TRUE(j->DBEditPreco->text().isEmpty());
    EXPECT_EQ(j->focusWidget(), j->EditParametro);
    delete j;
}

// While another workstation saves a formation of the book (its transaction open), the checker
// and the quotation show the prices before it, book and channel tables agreeing; after the
// commit, the new ones.
TEST_F(ConsultasPrecoTest, PrecosDeUmaGravacaoAbertaSoAparecemAposOCommit)
{
    // A second connection plays the other workstation. It sees only committed rows, so the book
    // must already be committed by the set-up; otherwise the update would match nothing and the
    // price would never reach 30.
    auto outra = BancoTeste::novaConexao(QStringLiteral("formacao"));
    TConsulta(QStringLiteral("begin"), outra.get()).executar();
    TConsulta upd(QStringLiteral("update preco set precovlvendaatual = 30 where precolpcod = 98801 and precoprocod = 98811"), outra.get());
    upd.executar();
    // Both lambdas open a new query on every call, so the same reading can be repeated before and
    // after the commit.
    const auto precoChecker = [&] {
        auto q = Abrir(SQLConsultaPrecoProduto(QStringLiteral("7890000988111"), kEmpresaConsulta));
        q->primeiro();
        return q->decimal(QStringLiteral("vlbase")).paraTexto();
    };
    const auto precoCotacao = [&] {
        TFiltroCotacao f;
        f.livro = kLivroConsulta;
        f.empresa = kEmpresaConsulta;
        f.produto = 98811;
        f.embalagem = 988111;
        // The update touches preco alone, yet the quotation has to follow it to 30.00 once
        // committed.
        const TSQLMontado s = SQLCotacaoPreco(f, ColunasLivroCotacao(kLivroConsulta));
        auto q = Abrir(s);
        q->primeiro();
        return q->texto(QStringLiteral("v2"));   // the 30-day column, +0 %
    };
    EXPECT_EQ(precoChecker(), QStringLiteral("25"));
    EXPECT_EQ(precoCotacao(), QStringLiteral("25.00"));
    TConsulta(QStringLiteral("commit"), outra.get()).executar();
    EXPECT_EQ(precoChecker(), QStringLiteral("30"));
    EXPECT_EQ(precoCotacao(), QStringLiteral("30.00"));
}

TEST_F(ConsultasPrecoTest, ListaDePrecoPorProduto)
{
    // an empty text passes "%%"; the typed signs are escaped
    EXPECT_EQ(FiltroProdutoListaPreco(QString()), QStringLiteral("%%"));
    // The C++ literal doubles the backslashes: the value is %50\%\_%, where only the outer signs
    // act as wildcards.
    EXPECT_EQ(FiltroProdutoListaPreco(QStringLiteral("50%_")), QStringLiteral("%50\\%\\_%"));
    // The two settings are written before the window opens, because the columns are checked right
    // after opening, with no search in between.
    ExecutarComando(QStringLiteral("update conf set conf_exibe_ipi_tabela_preco = 'N', conf_exibe_ean_tabela_preco = 'S' where confempparcod = 9881"));
    QPointer<TFormListaPrecoProduto> j = abrir<TFormListaPrecoProduto>();
    QTableWidget *g = j->DBGridPreco;
    EXPECT_FALSE(g->isColumnHidden(3));   // barcode shown
    EXPECT_TRUE(g->isColumnHidden(10));   // "Aliq.IPI" hidden
    QTest::keyClick(j->EditParametro, Qt::Key_Return);
    ASSERT_EQ(g->rowCount(), 6);
    EXPECT_EQ(Celula(g, 0, 0), QStringLiteral("98814"));   // by product descending
    // "Preço c/Imp" still carries the IPI: 25 + 10 %
    const int arroz = Linha(g, 4, QStringLiteral("PCT 5KG"));
    ASSERT_GE(arroz, 0);
    EXPECT_EQ(Celula(g, arroz, 11), QStringLiteral("27,50"));
    EXPECT_EQ(Titulo(g, 11), QStringLiteral("Preço c/Imp"));
    // "Sem Estoque": stock zero or below
    j->rgEstoque[2]->click();
    EXPECT_EQ(g->rowCount(), 2);
    // Back to the first option, or the column search below would run only over products without
    // stock.
    j->rgEstoque[0]->click();
    // typing in a column searches it: the reference "FC"
    j->DBGridPrecoTitleClick(1);
    j->DBGridPreco->setCurrentCell(0, 1);
    j->TeclarGrade(u'f');
    j->TeclarGrade(u'c');
    EXPECT_EQ(j->StatusBar1->textoPainel(0), QStringLiteral("Busca por REFERÊNCIA:"));
    EXPECT_EQ(j->StatusBar1->textoPainel(1), QStringLiteral("FC"));
    EXPECT_EQ(g->rowCount(), 1);
    j->TeclarGrade(u'%');   // a typed sign is searched as itself
    // The text is now "FC%". As a wildcard it would still find the reference FC-2; taken literally
    // it finds nothing.
    EXPECT_EQ(g->rowCount(), 0);
    // nothing found
    resp.responder(QStringLiteral("OK"));
    j->EditParametro->setText(QStringLiteral("NADA DISSO"));
    j->Pesquisar();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Não existem produtos com estes parâmetros, tente outros filtros."))) << resp.ultimoTexto().toStdString();
    delete j;
}

TEST_F(ConsultasPrecoTest, CotacaoDePrecoColunasCanaisFornecedorELimite)
{
    QPointer<TFormLLP> j = abrir<TFormLLP>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Cotação de Preço - [ZORVANE]"));
    EXPECT_EQ(j->RgCanal[2]->text(), QStringLiteral("Força de Vendas (Palm)"));
    resp.responder(QStringLiteral("OK"));
    j->bbSelClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione o livro de preço"))) << resp.ultimoTexto().toStdString();

    j->EditLP.codigo->setText(QString::number(kLivroConsulta));
    j->bbSelClick();
    QTableWidget *g = j->DBGridB;
    // three columns titled by their descriptions, by ascending days
    ASSERT_EQ(g->columnCount(), 11);
    // The order comes from the days, 0, 30 and 60. By code, "PRAZO 60 C" (98801) would come first.
    EXPECT_EQ(Titulo(g, 8), QStringLiteral("A VISTA C"));
    EXPECT_EQ(Titulo(g, 9), QStringLiteral("PRAZO 30 C"));
    EXPECT_EQ(Titulo(g, 10), QStringLiteral("PRAZO 60 C"));
    EXPECT_EQ(g->rowCount(), 6);
    // Column 2 joins product, brand and packaging, so the whole text is needed to tell the
    // one-unit row from the packs of 6 and 12.
    const int arroz = Linha(g, 2, QStringLiteral("ARROZ CONSULTA 5KG MARCA ALFA PCT 5KG"));
    ASSERT_GE(arroz, 0) << Celula(g, 0, 2).toStdString();
    EXPECT_EQ(Celula(g, arroz, 8), QStringLiteral("24.25"));   // 25 - 3 %
    EXPECT_EQ(Celula(g, arroz, 9), QStringLiteral("25.00"));
    EXPECT_EQ(Celula(g, arroz, 10), QStringLiteral("26.00"));  // + 4 %
    // Stock 100 less 10 reserved, divided by a packaging of one unit.
    EXPECT_EQ(Celula(g, arroz, 7), QStringLiteral("90"));   // free stock in packagings
    EXPECT_EQ(j->StatusBar1->textoPainel(0), QStringLiteral("Busca por PRODUTO:"));

    // "Contribuinte" clear: the channel's "_ncontr" table
    ExecutarComando(QStringLiteral("update tp_bl_ncontr set tp_cl_98803 = 99 where tp_cl_lpcod = 98801 and tp_cl_procod = 98811 and tp_cl_ssegcod = 988111"));
    j->RgCanal[1]->setChecked(true);
    j->cbContribuinte->setChecked(false);
    j->bbSelClick();
    EXPECT_EQ(Celula(g, Linha(g, 2, QStringLiteral("ARROZ CONSULTA 5KG MARCA ALFA PCT 5KG")), 9), QStringLiteral("99.00"));
    EXPECT_TRUE(j->Filtro().contribuinte == false);
    j->cbContribuinte->setChecked(true);
    j->bbSelClick();
    EXPECT_EQ(Celula(g, Linha(g, 2, QStringLiteral("ARROZ CONSULTA 5KG MARCA ALFA PCT 5KG")), 9), QStringLiteral("25.00"));

    // a supplier through fae lists its product
    j->EditFornCod.codigo->setText(QStringLiteral("98890"));
    j->bbSelClick();
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(Celula(g, 0, 0), QStringLiteral("98814"));
    // The supplier is cleared so that the next selection covers the whole book again.
    j->EditFornCod.codigo->clear();

    // typing in the description column searches it, the typed signs as themselves
    j->bbSelClick();
    g->setCurrentCell(0, 2);
    for (QChar c : QStringLiteral("feij")) j->TeclarGrade(c);
    EXPECT_EQ(j->StatusBar1->textoPainel(0), QStringLiteral("Busca por DESCRIÇÃO:"));
    EXPECT_EQ(j->StatusBar1->textoPainel(1), QStringLiteral("FEIJ"));
    EXPECT_EQ(g->rowCount(), 1);
    // "FEIJ_" as a wildcard would still match FEIJAO.
    j->TeclarGrade(u'_');
    EXPECT_EQ(g->rowCount(), 0);
    delete j;

    // 101 matches show the first 100
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, promarcascod) select 99000 + n, 'MASSA ' || n, 98801 from generate_series(1, 101) n"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvetipo, uveun, uvemult, uvedivunit, uvedispven, uvecom) "
                                   "select 9900000 + n, 99000 + n, 'PCT', 'P', 'PC', 1, 1, 'S', 'S' from generate_series(1, 101) n"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estqtde, estdispven) select 9881, 99000 + n, 1, 'S' from generate_series(1, 101) n"));
    ExecutarComando(QStringLiteral("insert into preco (precolpcod, precoprocod, precovlvendaatual) select 98801, 99000 + n, 3 from generate_series(1, 101) n"));
    TFiltroCotacao f;
    f.livro = kLivroConsulta;
    f.empresa = kEmpresaConsulta;
    TSQLMontado s = SQLCotacaoPreco(f, ColunasLivroCotacao(kLivroConsulta));
    // An empty description search is bound as a lone "%". Replacing that value narrows the
    // statement to the new products without opening a window, so the limit of 100 is seen to
    // belong to the SQL and not to the grid.
    s.valores[s.valores.indexOf(QVariant(QStringLiteral("%")))] = QStringLiteral("MASSA%");
    EXPECT_EQ(Abrir(s)->quantidadeLinhas(), 100);
}

TEST_F(ConsultasPrecoTest, TabelaDePrecosParametrosDoServidorDeRelatorios)
{
    QStringList pedidos;
    DefinirEnderecoRelatorioWeb([](const QString &relatorio, const QString &parametros) { return relatorio + u'?' + parametros; });
    // The lambda keeps a reference to the local pedidos, so the hook must be removed before the
    // test returns. Returning null stands for a viewer that could not open, which brings the
    // message answered further down.
    DefinirAberturaVisualizadorRelatorio([&](const QString &endereco) -> QWidget * {
        pedidos << endereco;
        return nullptr;
    });
    ExecutarComando(QStringLiteral("insert into par (parcod, pardes, parfan) values (98899, 'USUARIO DA TABELA', 'ANA') on conflict do nothing"));
    // The logged user is a global, saved here and put back at the end. The name sent as P_USU is
    // parfan, "ANA", not the description in pardes.
    const int usuario = ParceiroUsuarioLogado;
    ParceiroUsuarioLogado = 98899;
    QPointer<TFormTabPreco> j = abrir<TFormTabPreco>();
    EXPECT_EQ(j->windowTitle(), QStringLiteral("Tabela de Preços"));
    EXPECT_EQ(j->PanelTitulo->text(), QStringLiteral("TABELA DE PREÇOS"));
    EXPECT_EQ(j->RgCanal[2]->text(), QStringLiteral("Força de Vendas (Palm)"));
    // no book: the warning, and nothing asked of the report server
    resp.responder(QStringLiteral("OK"));
    j->tbImprimirClick();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione o livro de preço"))) << resp.ultimoTexto().toStdString();
    EXPECT_TRUE(pedidos.isEmpty());
    // every filter empty
    j->EditLP.codigo->setText(QString::number(kLivroConsulta));
    j->RGFormato->setCurrentIndex(1);
    resp.responder(QStringLiteral("OK"));   // no viewer in the test
    j->tbImprimirClick();
    ASSERT_EQ(pedidos.size(), 1);
    QStringList nomes;
    // The address is cut at "?" and then at "&", keeping only the names. An empty filter must send
    // no parameter at all, so supplier and section are absent here.
    for (const QString &par : pedidos[0].section(u'?', 1).split(u'&', Qt::SkipEmptyParts)) nomes << par.section(u'=', 0, 0);
    EXPECT_EQ(nomes.join(u' '), QStringLiteral("formato P_USU P_EMPCOD P_GRUPO P_LP_COD P_CANAL P_PROD_SEM_ESTOQUE"));
    // The comparison stops after P_CANAL; the value of the stock condition is checked at the end
    // of the test.
    EXPECT_TRUE(pedidos[0].startsWith(QStringLiteral("kx_tabpreco_paisagem?formato=pdf&P_USU=ANA&P_EMPCOD=9881&P_GRUPO=1&P_LP_COD=98801&P_CANAL=TL&")));
    // three suppliers chosen, a section, the counter channel without contributor, grouped by
    // supplier, products without stock listed
    j->EditForn.codigo->setText(QStringLiteral("VÁRIOS"));
    // With several suppliers the code field shows only "VÁRIOS", and the list of codes sent as
    // P_FORNCOD is taken from the description field.
    j->EditForn.descricao->setText(QStringLiteral("98890,98891,1"));
    j->EditSecpCod.codigo->setText(QStringLiteral("98801"));
    j->RgCanal[1]->setChecked(true);
    j->RgGrupo[1]->setChecked(true);
    j->cbContribuinte->setChecked(false);
    j->cbSemEstoque->setChecked(true);
    // Requisicao builds the request without opening the viewer, so no answer has to be queued.
    const TRelatorioJasper r = j->Requisicao();
    QStringList pares;
    for (const auto &[n, v] : r.Parametros()) pares << n + u'=' + v;
    // mid(1) drops the first pair, and the others are compared in order. P_GRUPO is the option's
    // index plus one, P_NCONTR appears because "Contribuinte" is clear, and P_PROD_SEM_ESTOQUE is
    // left out while products without stock are listed.
    EXPECT_EQ(pares.mid(1).join(u' '), QStringLiteral("P_FORNCOD=98890,98891,1 P_SECPCOD=98801 P_EMPCOD=9881 P_GRUPO=2 P_LP_COD=98801 P_NCONTR=S P_CANAL=BL"));
    j->cbSemEstoque->setChecked(false);
    // Clearing the box adds the condition again as the last parameter, which is why back() is
    // read.
    EXPECT_EQ(j->Requisicao().Parametros().back().second, QString::fromLatin1(kCondicaoSemEstoque));
    DefinirEnderecoRelatorioWeb({});
    DefinirAberturaVisualizadorRelatorio({});
    ParceiroUsuarioLogado = usuario;
    delete j;
}

} // namespace
