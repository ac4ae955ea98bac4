// The label engine on the real database and the simulated device: the bytes of each printer
// language against a golden file, copies filling the layout's columns, and the refusals that
// send nothing (no layout, no requests, a view that is not there, a port that is not allowed).
#include "registers/products/labels/DMEtiqueta.h"
#include "registers/products/labels/DispositivoEtiqueta.h"
#include "registers/products/labels/ListaImpressaoEtiqueta.h"

#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "registers/parties/CadastroTeste.h"
#include "registers/products/labels/FormImprEtiq.h"
#include "support/BancoTeste.h"
#include "support/EscolhaPesquisa.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QTableWidget>
#include <QToolButton>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Company that owns the layouts built here. SetUp deletes its layetiq rows, so the number must
// stay apart from the companies of other tests, such as 9702 and 9703 of the layout register
// tests.
constexpr int kEmpresaEtiq = 9701;

// The golden files beside this test in the source tree, found from the test program's folder
// upwards (the build folder lives inside the source tree or beside it).
QString pastaEtiquetasEsperadas()
{
    QDir d(QCoreApplication::applicationDirPath());
    // Six folders at most are tried on the way up, and the "/.." candidate looks one folder above
    // the current one, so the last turn still reaches a seventh.
    for (int i = 0; i < 6; ++i) {
        for (const QString &raiz : {d.absolutePath(), d.absolutePath() + QStringLiteral("/..")}) {
            const QString p = raiz + QStringLiteral("/tests/registers/products/labels/etiquetas");
            if (QDir(p).exists()) return QDir(p).absolutePath();
        }
        // cdUp() answers false at the root of the file system, which ends the climb before its six
        // turns.
        if (!d.cdUp()) break;
    }
    // An empty path means the folder was not found. The caller asserts on it, so a run from a
    // strange folder stops there rather than comparing against nothing.
    return {};
}

// A file that cannot be opened and an empty file both read as empty bytes. A test that must know
// whether printing created the file asks QFile::exists instead.
QByteArray lerArquivoEtiqueta(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fixture with one company, one small table behind a view and one temporary folder. layout()
// stores a layout whose port is a file named after its own code, so two layouts do not write over
// each other and arquivo() finds the output again.
class EtiquetaTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        // The current company is global state. It matches the company layout() stores with each
        // layout, and TearDown puts it back to 0 so that it does not leak into the next test.
        EmpresaAtual = kEmpresaEtiq;
        // The table outlives the run, hence "if not exists" here and the delete that follows,
        // which brings it back to the three rows below each time.
        ExecutarComando(QStringLiteral("create table if not exists etiq_teste_dados (procod integer, prodes text, preco text, codbar text)"));
        ExecutarComando(QStringLiteral("delete from etiq_teste_dados"));
        // Product 43 has quotation marks inside its description, the character that is awkward in
        // a quoted printer command. Product 44 is not requested by any test, so its text must not
        // reach an output file. The refusal test counts on exactly three rows.
        ExecutarComando(QStringLiteral("insert into etiq_teste_dados values (42, 'SABAO EM PO 1KG', 'R$ 12,90', '7891234567895'), "
                                       "(43, 'AMACIANTE \"LAVANDA\" 2L', 'R$ 9,99', '7891234567901'), (44, 'NAO PEDIDO', '0', '0')"));
        ExecutarComando(QStringLiteral("create or replace view vw_etiq_teste as select procod, prodes, preco, codbar from etiq_teste_dados"));
        // Only the headers are removed. Later layouts take new codes from the sequence, so they do
        // not meet element rows stored under an earlier code.
        ExecutarComando(QStringLiteral("delete from layetiq where leempparcod = :0"), kEmpresaEtiq);
        // The simulated ports point into this folder, so without it no test could read back what
        // was printed.
        ASSERT_TRUE(m_pasta.isValid());
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
    }

    // A layout of the language with a text, a reversed text, a bar code and a box, two columns
    // 50 mm apart, printing to the simulated device; answers its code.
    // product 42 and its packaging 9421 on sale in the company
    static void produtoSabao()
    {
        // Three linked rows: the product, its sale flag 'S' in this company and packaging 9421.
        // The window tests type only 42 and expect the search to fill in 9421. "on conflict do
        // nothing" lets the rows be there already.
        ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref) values (42, 'SABAO EM PO 1KG', 'SB1') on conflict do nothing"));
        ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estdispven) values (:0, 42, 'S') on conflict do nothing"), kEmpresaEtiq);
        ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvetipo, uvecodbar, uvedispven) "
                                       "values (9421, 42, 'UNIDADE', 'P', '7891234567895', 'S') on conflict do nothing"));
    }
    // Stores the header and four elements of a layout and returns its code. The golden cases pair
    // modelo 1 with bar code type "F", 2 and 4 with "E30", and 3 with "E". The port test is for a
    // null string: leaving porta out gives the simulated device, while an empty but non-null
    // string would be stored as it is.
    int layout(int modelo, const QString &tipoBarras, const QString &view = QStringLiteral("vw_etiq_teste"), const QString &porta = {})
    {
        // The code is drawn before the insert because the port's file name and the element rows
        // are built from it.
        const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('seq_layetiq')")));
        ExecutarComando(QStringLiteral("insert into layetiq (lecod, leempparcod, ledes, leview, lemodelo, leporta, lecolunas, le_dif_colunas) "
                                       "values (:0, :1, 'TESTE', :2, :3, :4, 2, 500)"),
                        {codigo, kEmpresaEtiq, view, modelo, porta.isNull() ? porta_(codigo) : porta});
        // The element tables take the company first and the code second, the reverse of the
        // layetiq insert above. No columns are named here, so the values depend on the column
        // order of the table. The last value is 'S' in one text and 's' in the other, which puts
        // both spellings in the golden files.
        ExecutarComando(QStringLiteral("insert into layetiq_it values (:0, :1, 'prodes', 0, 2, 1, 1, 20, 30, 0, 'S'), "
                                       "(:2, :3, 'preco', 3, 4, 2, 2, 60, 30, 0, 's')"),
                        {kEmpresaEtiq, codigo, kEmpresaEtiq, codigo});
        ExecutarComando(QStringLiteral("insert into layetiq_icb values (:0, :1, 'codbar', 0, :2, 3, 2, 120, 30, 100, 'S')"),
                        {kEmpresaEtiq, codigo, tipoBarras});
        ExecutarComando(QStringLiteral("insert into layetiq_icx values (:0, :1, 1, 10, 10, 480, 280, 3, 3)"), {kEmpresaEtiq, codigo});
        return codigo;
    }
    // The prefix selects the simulated device and the rest is the file path, so layout 15 prints
    // to etiqueta_15.prn in the temporary folder.
    QString porta_(int codigo) const { return PrefixoDispositivoSimulado + arquivo(codigo); }
    QString arquivo(int codigo) const { return m_pasta.filePath(QStringLiteral("etiqueta_%1.prn").arg(codigo)); }

    // Runs f and returns the text of the Excecao it throws, or a null string when it ends
    // normally, so comparing with QString() checks success. Any other kind of exception passes
    // through and fails the test.
    static QString mensagem(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const Excecao &x) {
            return x.mensagem();
        }
        return {};
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // folder, and the folder is deleted with the object.
    QTemporaryDir m_pasta;
};

TEST_F(EtiquetaTest, CadaLinguagemGeraOsBytesEsperados)
{
    const QString esperadas = pastaEtiquetasEsperadas();
    ASSERT_FALSE(esperadas.isEmpty());
    struct Caso {
        int modelo;
        const char *barras, *arquivo;
    };
    // The bar code type goes with the language. A new language needs a line here and a golden file
    // of the same name.
    const Caso casos[] = {{1, "F", "ppla.prn"}, {2, "E30", "pplb.prn"}, {3, "E", "zpl.prn"}, {4, "E30", "epl2.prn"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.arquivo);
        const int codigo = layout(c.modelo, QString::fromLatin1(c.barras));
        TDMEtiqueta dm;
        QStringList log;
        dm.ImprimirEtiquetas(codigo, {{QStringLiteral("42"), 3}}, 0, [&](const QString &l) { log << l; });
        // 3 copies in 2 columns: two printed rows, two labels and then one
        EXPECT_EQ(dm.linhasImpressas(), 2);
        // The log closes a label with a line of 43 equal signs, and count() compares whole lines,
        // so this is the number of labels: 3, against 2 printed rows. The 43 is a line length and
        // has nothing to do with product 43.
        EXPECT_EQ(log.count(QString(43, u'=')), 3);
        EXPECT_EQ(log.first(), QStringLiteral("Item: 42"));
        EXPECT_EQ(log.at(1), QStringLiteral("Num. Cópias: 3"));
        // dm is still alive here, so the bytes must have reached the file by the time
        // ImprimirEtiquetas returns.
        const QByteArray bytes = lerArquivoEtiqueta(arquivo(codigo));
        // With this variable set, the run records the golden files instead of checking them, and
        // the comparison below then holds by construction. f goes out of scope at the end of the
        // block, which closes the file before it is read again.
        if (qEnvironmentVariableIsSet("ZV_GRAVAR_ETIQUETAS")) {
            QFile f(esperadas + u'/' + QString::fromLatin1(c.arquivo));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        EXPECT_EQ(bytes, lerArquivoEtiqueta(esperadas + u'/' + QString::fromLatin1(c.arquivo)));
    }
}

TEST_F(EtiquetaTest, CopiasPorChaveEColunas)
{
    const int codigo = layout(4, QStringLiteral("E30"));
    struct Caso {
        QList<TZebraItem> itens;
        int linhas, etiquetas;
    };
    // The rows are the labels divided by the 2 columns, rounded up: 1 label takes 1 row, 1 + 2 = 3
    // labels take 2 rows, and 2 + 2 = 4 labels also take 2, because the 5 copies of product 99 add
    // nothing.
    const Caso casos[] = {
        {{{QStringLiteral("42"), 0}}, 1, 1},                                        // 0 copies still print one
        {{{QStringLiteral("42"), 1}, {QStringLiteral("42"), 2}}, 2, 3},             // one product, two packagings: both quantities
        {{{QStringLiteral("42"), 2}, {QStringLiteral("43"), 2}, {QStringLiteral("99"), 5}}, 2, 4},   // 99 is not in the view
    };
    for (const Caso &c : casos) {
        // A new engine for each case, so that linhasImpressas() cannot carry rows over from the
        // case before.
        TDMEtiqueta dm;
        QStringList log;
        dm.ImprimirEtiquetas(codigo, c.itens, 0, [&](const QString &l) { log << l; });
        EXPECT_EQ(dm.linhasImpressas(), c.linhas);
        EXPECT_EQ(log.count(QString(43, u'=')), c.etiquetas);
        // Row 44 is in the view but not among the requests, so finding its text would mean that
        // the view was printed without filtering by product.
        EXPECT_FALSE(lerArquivoEtiqueta(arquivo(codigo)).contains("NAO PEDIDO"));
    }
}

TEST_F(EtiquetaTest, RecusasNaoEnviamNada)
{
    const int bom = layout(3, QStringLiteral("E"));
    const int semView = layout(3, QStringLiteral("E"), QStringLiteral("vw_etiq_nao_existe"));
    // A view name that would end a quoted identifier and drop the data table if it were pasted
    // into a statement. It must come back whole in the message, as a name that was not found.
    const int aspas = layout(3, QStringLiteral("E"), QStringLiteral("vw_etiq_teste\"; drop table etiq_teste_dados; --"));
    const int semProcod = layout(3, QStringLiteral("E"), QStringLiteral("vw_etiq_sem_procod"));
    // The view is created after the layout that names it. That works because layetiq holds only
    // the name, which is looked up when printing.
    ExecutarComando(QStringLiteral("create or replace view vw_etiq_sem_procod as select prodes from etiq_teste_dados"));
    const int portaRuim = layout(3, QStringLiteral("E"), QStringLiteral("vw_etiq_teste"), QStringLiteral("/dev/usb/lp0"));
    const int semModelo = layout(0, QStringLiteral("E"));
    const QList<TZebraItem> um = {{QStringLiteral("42"), 1}};
    struct Caso {
        int layout;
        QList<TZebraItem> itens;
        QString mensagem;
    };
    // Each case has one thing wrong, so the message tells which check refused it. bom is used
    // twice, with no requests and with product 77, which the view does not hold; neither may
    // print.
    const Caso casos[] = {
        {0, um, QStringLiteral("Selecione um Layout de Etiqueta.")},
        {bom, {}, QStringLiteral("Informe os registros que serão impressos.")},
        {semView, um, QStringLiteral("View vw_etiq_nao_existe não existe.")},
        {aspas, um, QStringLiteral("View vw_etiq_teste\"; drop table etiq_teste_dados; -- não existe.")},
        {semProcod, um, QStringLiteral("A view vw_etiq_sem_procod não tem a coluna procod.")},
        {portaRuim, um, QStringLiteral("Impressora inválida: \"/dev/usb/lp0\".")},
        {semModelo, um, QStringLiteral("Modelo de impressora de etiquetas inválido no layout: 0.")},
        {bom, {{QStringLiteral("77"), 1}}, QStringLiteral("A view: vw_etiq_teste não trouxe nenhum dos produtos selecionados.")},
    };
    for (const Caso &c : casos) {
        TDMEtiqueta dm;
        EXPECT_EQ(mensagem([&] { dm.ImprimirEtiquetas(c.layout, c.itens); }), c.mensagem);
        // The simulated device writes this file, so its absence shows that the refusal came before
        // anything was sent.
        EXPECT_FALSE(QFile::exists(arquivo(c.layout))) << c.mensagem.toStdString();
    }
    // The three rows are still there, so the drop inside the quoted view name was not run.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from etiq_teste_dados")), 3);

    // an element naming a column the view lacks is refused before the port opens
    ExecutarComando(QStringLiteral("insert into layetiq_it (itempparcod, itlecod, itcampo) values (:0, :1, 'preco_atacado')"), {kEmpresaEtiq, bom});
    TDMEtiqueta dm;
    EXPECT_EQ(mensagem([&] { dm.ImprimirEtiquetas(bom, um); }), QStringLiteral("A view vw_etiq_teste não tem o(s) campo(s): preco_atacado."));
    // This holds only because the earlier cases with bom were refused as well. A case that printed
    // it successfully would leave the file behind and break this check.
    EXPECT_FALSE(QFile::exists(arquivo(bom)));
}

// The label printing window's list: its checks in order, one row per product and packaging,
// and one request per product carrying the copies of both its packagings.
TEST_F(EtiquetaTest, ListaDaJanelaDeImpressao)
{
    // Product 45 is registered but absent from the view, which makes it the product that can be
    // listed but not printed.
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref) values (42, 'SABAO EM PO 1KG', 'SB1'), (45, 'FORA DA VIEW', 'FV') "
                                   "on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvetipo, uvecodbar) values (9421, 42, 'UNIDADE', 'P', '7891234567895'), "
                                   "(9422, 42, 'CAIXA 12X', 'A', '17891234567892'), (9451, 45, 'UNIDADE', 'P', '') on conflict do nothing"));
    const int codigo = layout(3, QStringLiteral("E"));
    TListaImpressaoEtiqueta lista;
    // Passes the three texts as a user would type them: product, packaging and quantity. The
    // answer is the refusal message, or an empty string when the row was taken.
    auto incluir = [&](const char *p, const char *e, const char *q) {
        return mensagem([&] { lista.IncluirItem(QString::fromLatin1(p), QString::fromLatin1(e), QString::fromLatin1(q)); });
    };
    // The product, packaging and quantity are valid here, so the refusal can only be about the
    // layout.
    EXPECT_EQ(incluir("42", "9421", "1"), QStringLiteral("Informe o Layout de Etiqueta."));
    // Pedidos() has its own wording for a list without a layout, different from that of
    // IncluirItem and without a final period.
    EXPECT_EQ(mensagem([&] { lista.Pedidos(); }), QStringLiteral("Selecione um Layout de Etiqueta"));
    lista.DefinirLayout(codigo, kEmpresaEtiq);
    EXPECT_EQ(mensagem([&] { lista.Pedidos(); }), QStringLiteral("Informe os produtos que serão impressos."));
    EXPECT_EQ(incluir("", "9421", "1"), QStringLiteral("Informe o produto."));
    EXPECT_EQ(incluir("42", "", "1"), QStringLiteral("Informe a embalagem de venda."));
    EXPECT_EQ(incluir("42", "9421", "0"), QStringLiteral("Informe uma quantidade válida."));
    EXPECT_EQ(incluir("42", "9421", "x"), QStringLiteral("Informe uma quantidade válida."));
    EXPECT_TRUE(lista.linhas().isEmpty());

    EXPECT_EQ(incluir("42", "9421", "5"), QString());
    // Replacing matters for the total: 42 ends with 1 + 2 = 3 copies, where adding up would give 5
    // + 1 + 2 = 8.
    EXPECT_EQ(incluir("42", "9421", "1"), QString());   // the same packaging: its quantity replaced
    // A product the view lacks is accepted into the list and marked with presente = false, rather
    // than refused.
    EXPECT_EQ(incluir("45", "9451", "2"), QString());
    EXPECT_EQ(incluir("42", "9422", "2"), QString());
    ASSERT_EQ(lista.linhas().size(), 3);
    EXPECT_TRUE(lista.linhas()[0].presente);
    EXPECT_EQ(lista.linhas()[0].prodes, QStringLiteral("SABAO EM PO 1KG"));
    EXPECT_FALSE(lista.linhas()[1].presente);
    const QList<TZebraItem> pedidos = lista.Pedidos();
    // Three rows become two requests, because packagings 9421 and 9422 both belong to product 42.
    // Product 45 is still requested although it is not in the view.
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].Codigo, QStringLiteral("42"));
    EXPECT_EQ(pedidos[0].Copias, 3);

    TDMEtiqueta dm;
    QStringList log;
    dm.ImprimirEtiquetas(lista.layout(), pedidos, 0, [&](const QString &l) { log << l; });
    // Only the 3 copies of product 42 are printed. The 2 asked for product 45 find no row in the
    // view, and the rest of the list prints all the same.
    EXPECT_EQ(log.count(QString(43, u'=')), 3);
    // The interval is typed in seconds and returned in milliseconds. Text that is not a number
    // falls back to one second.
    EXPECT_EQ(TListaImpressaoEtiqueta::IntervaloMs(QStringLiteral("abc")), 1000);
    EXPECT_EQ(TListaImpressaoEtiqueta::IntervaloMs(QStringLiteral("2")), 2000);
}

TEST_F(EtiquetaTest, JanelaListaEImprime)
{
    produtoSabao();
    const int codigo = layout(2, QStringLiteral("E30"));
    QPointer<TFormImprEtiq> j = abrir<TFormImprEtiq>();
    // The answer is queued before the click, since the message box opens during the click and has
    // to find its answer waiting.
    resp.responder(QStringLiteral("OK"));
    j->tbImprimir->click();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Selecione um Layout de Etiqueta")));
    Reativar(j);

    j->EditLayout->setText(QString::number(codigo));
    // setText() does not emit editingFinished, so the signal is sent by hand to make the window
    // take the layout.
    emit j->EditLayout->editingFinished();
    j->ProximoModoBusca();   // "Pro.": by product code
    j->EditProduto->setText(QStringLiteral("42"));
    j->BuscarProduto();
    EXPECT_EQ(j->EditEmbalagem->text(), QStringLiteral("9421"));
    j->EditQtde->setText(QStringLiteral("0"));
    resp.responder(QStringLiteral("OK"));
    j->IncluirItem();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe uma quantidade válida.")));
    Reativar(j);
    // Only the quantity is typed again, so the row below also shows that the refused attempt kept
    // the product and the packaging.
    j->EditQtde->setText(QStringLiteral("3"));
    j->IncluirItem();
    ASSERT_EQ(j->GridLista->rowCount(), 1);
    EXPECT_EQ(j->GridLista->item(0, 3)->text(), QStringLiteral("SABAO EM PO 1KG"));
    EXPECT_TRUE(j->EditProduto->text().isEmpty());

    j->EditIntervalo->setText(QStringLiteral("0"));
    j->tbImprimir->click();
    EXPECT_TRUE(j->MemoComandos->toPlainText().contains(QStringLiteral("Num. Cópias: 3")));
    // 3 copies in 2 columns make two printed rows, and the print command appears once for each:
    // one row with two labels and one with a single label.
    EXPECT_EQ(lerArquivoEtiqueta(arquivo(codigo)).count("P1\r\n"), 2);
    EXPECT_EQ(j->GridLista->rowCount(), 1);   // the list keeps its rows
    delete j;
}

// The product code is searched by the mode: a bar code of one packaging fills product and
// packaging, one on two packagings lists them, a reference finds its product, nothing found
// opens the general search.
TEST_F(EtiquetaTest, BuscaDoProdutoPorModo)
{
    // The brand goes in first because both products refer to it in promarcascod.
    ExecutarComando(QStringLiteral("insert into marcas (marcascod, marcasdes) values (1, 'MARCA') on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into pro (procod, prodes, proref, promarcascod) values (42, 'SABAO EM PO 1KG', 'SB1', 1), "
                                   "(43, 'DETERGENTE 500ML', 'DT5', 1) on conflict do nothing"));
    ExecutarComando(QStringLiteral("insert into est (estempparcod, estprocod, estdispven) values (:0, 42, 'S'), (:0, 43, 'S') on conflict do nothing"),
                    kEmpresaEtiq);
    // Packagings 9431 and 9432 of product 43 share one bar code. That is what makes the search
    // ambiguous and brings up the list.
    ExecutarComando(QStringLiteral("insert into uve (uvecod, uveprocod, uvedes, uvetipo, uvecodbar, uvedispven) values "
                                   "(9421, 42, 'UNIDADE', 'P', '7891234567895', 'S'), (9431, 43, 'UNIDADE', 'P', '7890000000017', 'S'), "
                                   "(9432, 43, 'CAIXA', 'A', '7890000000017', 'S') on conflict do nothing"));
    QPointer<TFormImprEtiq> j = abrir<TFormImprEtiq>();
    EXPECT_EQ(j->bbModo->text(), QStringLiteral("C.B."));
    struct Caso {
        const char *nome;
        int avancos;                  // arrow clicks from "C.B."
        const char *digitado;
        const char *escolha;          // the list answered, or none
        const char *produto, *embalagem;
    };
    const Caso casos[] = {
        {"código de barras de uma embalagem", 0, "7891234567895", nullptr, "42", "9421"},
        {"código de barras em duas embalagens", 0, "7890000000017", "DETERGENTE", "43", "9431"},
        {"referência", 2, "SB1", nullptr, "42", "9421"},
        {"nada encontrado", 0, "999", "SABAO", "42", "9421"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        while (j->modoBusca() != TFormImprEtiq::ModoBusca::CodigoBarras) j->ProximoModoBusca();
        // The modes go round in a cycle, so the loop above can reach "C.B." from any of them. Two
        // steps from there is the search by reference, and one step is "Pro.".
        for (int i = 0; i < c.avancos; ++i) j->ProximoModoBusca();
        // Three of the four cases expect 42 and 9421, so fields left filled by one case would let
        // the next pass without finding anything.
        for (QLineEdit *e : {j->EditProduto, j->EditEmbalagem, j->EditProDes}) e->clear();
        if (c.escolha) resp.responderCom(EscolherNaLista(QString::fromLatin1(c.escolha), 2));
        j->EditProduto->setText(QString::fromLatin1(c.digitado));
        j->BuscarProduto();
        // The queued choice is used up only if the list opened. Cases without a choice queue
        // nothing and expect the search to finish without a list.
        EXPECT_EQ(resp.pendentes(), 0) << "the list opened";
        EXPECT_EQ(j->EditProduto->text(), QString::fromLatin1(c.produto));
        EXPECT_EQ(j->EditEmbalagem->text(), QString::fromLatin1(c.embalagem));
    }
    // entering the panel sets the copies to 1; leaving it for the layout empties the entry line
    Reativar(j);
    // The focus starts outside the product panel, so that the move to EditProduto counts as
    // entering it and turns the 7 into 1.
    j->EditLayout->setFocus();
    j->EditQtde->setText(QStringLiteral("7"));
    j->EditProduto->setFocus();
    EXPECT_EQ(j->EditQtde->text(), QStringLiteral("1"));
    j->EditProduto->setText(QStringLiteral("42"));
    j->EditEmbalagem->setText(QStringLiteral("9421"));
    j->EditProDes->setText(QStringLiteral("SABAO EM PO 1KG UNIDADE"));
    j->EditQtde->setFocus();
    EXPECT_EQ(j->EditProduto->text(), QStringLiteral("42")) << "moving inside the panel keeps it";
    j->EditLayout->setFocus();
    for (QLineEdit *e : {j->EditProduto, j->EditEmbalagem, j->EditProDes}) EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();

    // "Pro." takes digits only
    j->ProximoModoBusca();
    // One step gives "Pro." because the last case above ran in "C.B.". Adding a last case with
    // another number of steps would change the mode found here.
    ASSERT_EQ(j->bbModo->text(), QStringLiteral("Pro."));
    j->EditProduto->clear();
    // Sent as key presses, since setText() does not go through the filtering that typing does. The
    // "a" is dropped and the digits on both sides of it stay.
    QTest::keyClicks(j->EditProduto, QStringLiteral("4a2"));
    EXPECT_EQ(j->EditProduto->text(), QStringLiteral("42"));
    delete j;
}

// A layout chosen from the list of its "..." button is taken at once: the item then goes into
// the list without "Informe o Layout de Etiqueta.".
TEST_F(EtiquetaTest, LayoutEscolhidoNaListaETomado)
{
    produtoSabao();
    const int codigo = layout(2, QStringLiteral("E30"));
    QPointer<TFormImprEtiq> j = abrir<TFormImprEtiq>();
    // The button is found by its object name, so renaming bbLayout in the window breaks this test
    // at run time and not when it is built.
    auto *lista = j->findChild<QToolButton *>(QStringLiteral("bbLayout"));
    ASSERT_TRUE(lista);
    resp.responderCom(EscolherNaLista(QString::number(codigo), 0));
    QTest::mouseClick(lista, Qt::LeftButton);
    EXPECT_EQ(resp.pendentes(), 0) << "the list opened";
    // Unlike the test above that types the code, no editingFinished is emitted here: choosing from
    // the list has to register the layout by itself.
    ASSERT_EQ(j->EditLayout->text().trimmed(), QString::number(codigo));
    Reativar(j);
    j->ProximoModoBusca();   // "Pro.": by product code
    j->EditProduto->setText(QStringLiteral("42"));
    j->BuscarProduto();
    j->EditQtde->setText(QStringLiteral("2"));
    // The messages are counted before the item goes in, so an unchanged count afterwards proves
    // that no refusal was shown.
    const int mensagens = resp.textos().size();
    j->IncluirItem();
    EXPECT_EQ(resp.textos().size(), mensagens) << resp.textos().join(u'|').toStdString();
    ASSERT_EQ(j->GridLista->rowCount(), 1);
    EXPECT_EQ(j->GridLista->item(0, 3)->text(), QStringLiteral("SABAO EM PO 1KG"));
    delete j;
}

} // namespace
