// The label layout registers: the thermal-printer layout with its three element lists saved
// together (and a failed save that says why and keeps what was typed), and the general sheet
// layouts with their test sheet read back from the PDF.
#include "registers/products/labels/FormLayEtiqZebra.h"
#include "registers/products/labels/FrmConfGEtiq.h"
#include "registers/products/labels/FrmConfGEtiqFolha.h"
#include "registers/products/labels/ModeloLayEtiq.h"

#include "framework/core/Excecao.h"
#include "framework/output/PaginaDesenhada.h"
#include "registers/parties/CadastroTeste.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// The first company is the current one in these tests. The second owns the layouts and settings
// that must neither be deleted by the first nor get in its way.
constexpr int kEmpresaLayEtiq = 9702;
constexpr int kOutraEmpresaLayEtiq = 9703;

// The text pdftotext reads from the test sheet of a layout.
QString textoFolhaTeste(const TLayoutGeralEtiqueta &layout)
{
    // The folder and the PDF are deleted when the function returns, which is after pdftotext has
    // finished with them.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("etiquetas.pdf"));
    DesenharPaginasPDF(pdf, QPageLayout::Portrait, [&](TPaginaDesenhada &p) { DesenharTesteEtiquetas(p, layout); });
    QProcess p;
    // pdftotext has to be installed and on the path. "-layout" keeps the texts placed as on the
    // sheet, and the final "-" sends them to standard output, where they are read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Counts runs of exactly this many equal digits. The digit tests on both sides reject longer runs
// and neighbouring digits: for '1' and 10, a run of ten ones counts and a run of eleven does not.
int blocosFolhaTeste(const QString &texto, QChar digito, int caracteres)
{
    return int(texto.count(QRegularExpression(QStringLiteral("(?<![0-9])%1{%2}(?![0-9])").arg(digito).arg(caracteres))));
}

TEST(FolhaTesteEtiquetas, LinhasDeDigitosEmCadaEtiqueta)
{
    TLayoutGeralEtiqueta l;
    l.margemSuperior = 1;
    l.margemEsquerda = 1;
    l.largura = 6.5;
    l.altura = 4;
    l.margemSuperiorEtiqueta = 0.2;
    l.margemEsquerdaEtiqueta = 0.2;
    l.caracteres = 10;
    struct Caso {
        // The names are easy to mix up: linhasEtiqueta is the rows of labels on the sheet, while
        // linhas is the lines of text inside one label.
        int linhasEtiqueta, colunas, linhas;
        QList<std::pair<QChar, int>> esperado;   // digit, blocks of it
    };
    const Caso casos[] = {
        {2, 3, 4, {{u'1', 6}, {u'2', 6}, {u'3', 6}, {u'4', 6}, {u'5', 0}}},
        {1, 1, 12, {{u'1', 4}, {u'9', 1}}},   // lines 1, 10, 11 and 12 all print the digit 1
        {0, 3, 4, {{u'1', 0}}},
        {2, 0, 4, {{u'1', 0}}},
        {2, 3, 0, {{u'1', 0}}},
    };
    for (const Caso &c : casos) {
        l.linhasEtiqueta = c.linhasEtiqueta;
        l.colunasEtiqueta = c.colunas;
        l.linhas = c.linhas;
        const QString texto = textoFolhaTeste(l);
        for (const auto &[digito, n] : c.esperado)
            EXPECT_EQ(blocosFolhaTeste(texto, digito, 10), n) << c.linhasEtiqueta << "x" << c.colunas << "x" << c.linhas << " " << texto.toStdString();
    }
    EXPECT_EQ(LinhaTesteEtiqueta(12, 3), QStringLiteral("111"));
}

// Fixture for both layout windows. It types into the real fields and presses the real buttons,
// then compares the window's lists with the rows in the database.
class LayoutEtiquetaTest : public CadastroTeste {
protected:
    void SetUp() override
    {
        CadastroTeste::SetUp();
        EmpresaAtual = kEmpresaLayEtiq;
        // The view has a single constant row and reads no table. It is there to exist and to offer
        // the columns prodes and codbar to the elements.
        ExecutarComando(QStringLiteral("create or replace view vw_layetiq_teste as select 1 as procod, 'X'::text as prodes, '7891234567895'::text as codbar"));
        // Both companies are cleared because the deletion test inserts fixed codes, 97021 and
        // 97031, which a run that stopped halfway could have left behind.
        ExecutarComando(QStringLiteral("delete from layetiq where leempparcod in (:0, :1)"), {kEmpresaLayEtiq, kOutraEmpresaLayEtiq});
    }
    void TearDown() override
    {
        CadastroTeste::TearDown();
        EmpresaAtual = 0;
    }
    // Replaces the text of a field the way a user does. Selecting everything first drops the old
    // text, and taking the focus makes the previous field run whatever it does on being left,
    // which setText() would skip.
    static void digitar(QLineEdit *e, const QString &texto)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, texto);
    }
    // A new layout typed in the window: header and one element of each list.
    void novoLayout(TFormLayEtiqZebra *j, const QString &view, const QString &porta = QStringLiteral("arquivo:/tmp/zv_layetiq.prn"))
    {
        Clicar(j, "tbNovo");
        digitar(j->EditDescricao, QStringLiteral("GONDOLA"));
        digitar(j->EditPorta, porta);
        digitar(j->EditView, view);
        // The position in the list is also the number stored in lemodelo: the tests save index 3
        // and read 3 back.
        j->ComboModelo->setCurrentIndex(3);
        digitar(j->EditColunas, QStringLiteral("2"));
        // For each kind of element the entry fields are filled first, and the Inclui method then
        // moves them into its list. Nothing is in the database until tbGravar is clicked.
        j->cbCampoIT->setCurrentText(QStringLiteral("prodes"));
        digitar(j->EditVerticalIT, QStringLiteral("20"));
        j->IncluiIT();
        j->cbCampoICB->setCurrentText(QStringLiteral("codbar"));
        digitar(j->EditAltura, QStringLiteral("100"));
        j->IncluiICB();
        digitar(j->EditLargura, QStringLiteral("480"));
        digitar(j->EditNumero, QStringLiteral("1"));
        j->IncluiICX();
    }
};

TEST_F(LayoutEtiquetaTest, NovoLayoutGravaOsElementosComOCodigoDaSequencia)
{
    QPointer<TFormLayEtiqZebra> j = abrir<TFormLayEtiqZebra>();
    novoLayout(j, QStringLiteral("vw_layetiq_teste"));
    // the entry's defaults and a second text of the same field replacing the first
    ASSERT_EQ(j->elementos().textos.size(), 1);
    // Reverso, the bar code type and exibeCodigo were not typed by novoLayout, so these values
    // come from the window's own defaults.
    EXPECT_EQ(j->elementos().textos[0].reverso, QStringLiteral("N"));
    EXPECT_EQ(j->elementos().barras[0].tipo, QStringLiteral("E30"));
    EXPECT_EQ(j->elementos().barras[0].exibeCodigo, QStringLiteral("S"));
    // The field identifies a text in the list: including prodes again leaves one text, with its
    // vertical position changed from 20 to 35.
    j->cbCampoIT->setCurrentText(QStringLiteral("prodes"));
    digitar(j->EditVerticalIT, QStringLiteral("35"));
    j->IncluiIT();
    ASSERT_EQ(j->elementos().textos.size(), 1);
    EXPECT_EQ(j->elementos().textos[0].vertical, 35);
    // no field, no number
    resp.responder(QStringLiteral("OK"));
    // Including an element empties its entry fields, so a second call straight after has no field
    // to work with. The box below is refused for its number in the same way.
    j->IncluiIT();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o campo.")));
    Reativar(j);
    resp.responder(QStringLiteral("OK"));
    j->IncluiICX();
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Informe o Número.")));
    Reativar(j);

    Clicar(j, "tbGravar");
    // Returning to Consulta is the sign that the save went through. A refused save stays in
    // Insercao, as the next test checks.
    EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Consulta);
    const int codigo = j->QueryCadastro.campo(QStringLiteral("lecod")).inteiro();
    EXPECT_GT(codigo, 0);
    EXPECT_EQ(ValorInteiro(SelecionarValor(QStringLiteral("select lemodelo from layetiq where lecod = :0 and leempparcod = :1"),
                                           {codigo, kEmpresaLayEtiq})),
              3);
    // Each text is a table with its conditions, appended to the same count. All of them take the
    // layout's code as :0 and the company as :1, and look for a value typed in the window, so one
    // match proves that the element was saved under the new code.
    for (const char *tabela : {"layetiq_it where itlecod = :0 and itempparcod = :1 and itvertical = 35",
                               "layetiq_icb where icblecod = :0 and icbempparcod = :1 and icbalturacodbarras = 100",
                               "layetiq_icx where icxlecod = :0 and icxempparcod = :1 and icxlargura = 480"})
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from ") + QString::fromLatin1(tabela), QVariantList{codigo, kEmpresaLayEtiq}), 1) << tabela;
    EXPECT_EQ(j->GridIT->rowCount(), 1) << "the lists reloaded from the database";

    // a box deleted from the list by a double click goes at the next save
    Clicar(j, "tbAlterar");
    // Two answers are queued for one action: the first picks deletion for the box and the second
    // confirms it.
    resp.responder(QStringLiteral("Excluir"));
    resp.responder(QStringLiteral("Sim"));
    j->CopiaICX(0);
    // The box has left the window's list, but its row stays in the database until the save below.
    EXPECT_TRUE(j->elementos().caixas.isEmpty());
    Clicar(j, "tbGravar");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from layetiq_icx where icxlecod = :0"), codigo), 0);
    // The text is still there exactly once, so saving again neither lost it nor stored it a second
    // time.
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from layetiq_it where itlecod = :0"), codigo), 1);
    delete j;
}

TEST_F(LayoutEtiquetaTest, GravacaoRecusadaAvisaEMantemOQueFoiDigitado)
{
    QPointer<TFormLayEtiqZebra> j = abrir<TFormLayEtiqZebra>();
    struct Caso {
        QString view, porta, mensagem;
        // Marks the case whose data is valid and whose failure comes from the database. The other
        // cases are refused for their view or port.
        bool falhaNoBanco;
    };
    const Caso casos[] = {
        {QStringLiteral("vw_nao_existe"), QStringLiteral("arquivo:/tmp/zv_layetiq.prn"), QStringLiteral("View vw_nao_existe não existe."), false},
        {QStringLiteral("vw_layetiq_teste\"; drop table pro; --"), QStringLiteral("arquivo:/tmp/x.prn"),
         QStringLiteral("View vw_layetiq_teste\"; drop table pro; -- não existe."), false},
        {QStringLiteral("vw_layetiq_teste"), QStringLiteral("/dev/usb/lp0"), QStringLiteral("Impressora inválida: \"/dev/usb/lp0\"."), false},
        // a failure while the elements are written rolls the layout back too
        {QStringLiteral("vw_layetiq_teste"), QStringLiteral("arquivo:/tmp/zv_layetiq.prn"), QStringLiteral("caixa recusada"), true},
    };
    // The function only raises an error. It does nothing until a trigger calls it, so it can be
    // created before the cases that must not meet it.
    ExecutarComando(QStringLiteral("create or replace function f_layetiq_teste_recusa() returns trigger language plpgsql as "
                                   "$$ begin raise exception 'caixa recusada'; end $$"));
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        // The trigger is dropped only after the loop, so this case has to stay last and be the
        // only one of its kind: a later case would run with the trigger active, and a second one
        // would fail to create it again.
        if (c.falhaNoBanco)
            ExecutarComando(QStringLiteral("create trigger t_layetiq_teste_recusa before insert on layetiq_icx for each row "
                                           "execute function f_layetiq_teste_recusa()"));
        resp.limpar();
        const int antes = Contar(QStringLiteral("select count(*) from layetiq"));
        // Typing the next field leaves "View", which already warns about a view that does not
        // exist. The answer is queued for those cases alone; the others show no message there.
        if (c.view.contains(u'"') || c.view == QStringLiteral("vw_nao_existe")) resp.responder(QStringLiteral("OK"));   // leaving "View"
        novoLayout(j, c.view, c.porta);
        Reativar(j);
        // Clears what was left from filling in the window, so that the text checked below comes
        // from the save.
        resp.limpar();
        resp.responder(QStringLiteral("OK"));
        Clicar(j, "tbGravar");
        EXPECT_TRUE(resp.ultimoTexto().contains(c.mensagem)) << resp.ultimoTexto().toStdString();
        Reativar(j);
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from layetiq")), antes);
        // The trigger refuses the box, not the text, so no text rows here means that whatever the
        // save had written was undone with it.
        EXPECT_EQ(Contar(QStringLiteral("select count(*) from layetiq_it where itempparcod = :0"), kEmpresaLayEtiq), 0);
        // The window stays in insertion with the header and the three lists as typed, so the user
        // can correct the cause and save again.
        EXPECT_EQ(j->QueryCadastro.estado(), EstadoDataSet::Insercao);
        EXPECT_EQ(j->QueryCadastro.campo(QStringLiteral("ledes")).texto(), QStringLiteral("GONDOLA"));
        EXPECT_EQ(j->elementos().textos.size(), 1);
        EXPECT_EQ(j->elementos().barras.size(), 1);
        EXPECT_EQ(j->elementos().caixas.size(), 1);
        EXPECT_EQ(j->GridICX->rowCount(), 1);
        resp.limpar();
        // The refused record is dropped so that the next case can start a new one from the
        // consultation state.
        j->QueryCadastro.cancelar();
    }
    // Left in place, the trigger would refuse boxes in every later test that uses this database.
    // The function may stay, since it is created with "or replace".
    ExecutarComando(QStringLiteral("drop trigger t_layetiq_teste_recusa on layetiq_icx"));
    delete j;
}

TEST_F(LayoutEtiquetaTest, ExclusaoSoDaEmpresaAtualEComOsElementos)
{
    ExecutarComando(QStringLiteral("insert into layetiq (lecod, leempparcod, ledes, leview, lemodelo, leporta) values "
                                   "(97021, :0, 'MEU', 'vw_layetiq_teste', 3, 'arquivo:/tmp/a.prn'), "
                                   "(97031, :1, 'DA OUTRA', 'vw_layetiq_teste', 3, 'arquivo:/tmp/b.prn')"),
                    {kEmpresaLayEtiq, kOutraEmpresaLayEtiq});
    ExecutarComando(QStringLiteral("insert into layetiq_it (itempparcod, itlecod, itcampo) values (:0, 97021, 'prodes'), (:1, 97031, 'prodes')"),
                    {kEmpresaLayEtiq, kOutraEmpresaLayEtiq});
    // The deletion function is called directly with the other company's layout, and the lambda
    // turns its exception into a text to compare. The count that follows shows that its element
    // was not touched either.
    EXPECT_EQ([] {
        try {
            ExcluirLayEtiq(kEmpresaLayEtiq, 97031);
        } catch (const Excecao &e) {
            return e.mensagem();
        }
        return QString();
    }(),
              QStringLiteral("Exclusão Rejeitada. O Layout de Etiqueta 97031 não pertence a esta empresa."));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from layetiq_it where itlecod = 97031")), 1);

    QPointer<TFormLayEtiqZebra> j = abrir<TFormLayEtiqZebra>();
    // The query is closed, given the code and then the company, and opened again. Opening it is
    // enough to load the element lists, as the single row in GridIT shows.
    j->QueryCadastro.fechar();
    j->QueryCadastro.definirParametro(0, 97021);
    j->QueryCadastro.definirParametro(1, kEmpresaLayEtiq);
    j->QueryCadastro.abrir();
    EXPECT_EQ(j->GridIT->rowCount(), 1);
    EXPECT_EQ(j->ComboModelo->currentIndex(), 3);
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Tem certeza que deseja excluir o registro: MEU?")));
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from layetiq where lecod = 97021")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from layetiq_it where itlecod = 97021")), 0);
    delete j;
}

TEST_F(LayoutEtiquetaTest, LayoutGeralGravaTestaERecusaExclusaoEmUso)
{
    QPointer<TFrmConfGEtiq> j = abrir<TFrmConfGEtiq>();
    // Fills in a new sheet layout, saves it and returns the key the window shows afterwards. The
    // test runs it twice with the same data, so only the key tells the two layouts apart.
    auto preencher = [&] {
        Clicar(j, "tbNovo");
        digitar(j->EditDescricao, QStringLiteral("FOLHA TESTE"));
        digitar(j->ComboImpressora->lineEdit(), QStringLiteral("PDF"));
        digitar(j->ComboPagina->lineEdit(), QStringLiteral("A4"));
        digitar(j->ComboFonte->lineEdit(), QStringLiteral("Courier"));
        // The numbers are typed with a decimal comma, as the user writes them. "6,50" must reach
        // the database as 6.5, which the count below looks for.
        const std::pair<const char *, const char *> valores[] = {{"EditMS", "1,00"}, {"EditME", "1,00"}, {"EditEW", "6,50"}, {"EditEH", "4,00"},
                                                                 {"EditEMS", "0,20"}, {"EditEME", "0,20"}, {"EditEQL", "4"}, {"EditECAR", "10"},
                                                                 {"EditLE", "2"},    {"EditCE", "3"}};
        // The fields are looked up by object name, so each name in the list has to match one in
        // the window.
        for (const auto &[nome, valor] : valores) digitar(j->findChild<QLineEdit *>(QString::fromLatin1(nome)), QString::fromLatin1(valor));
        Clicar(j, "tbGravar");
        return j->QueryCadastro.campo(QStringLiteral("confgetiqid")).inteiro();
    };
    // two layouts of one description: each shows its own new key
    const int primeiro = preencher();
    const int segundo = preencher();
    EXPECT_GT(primeiro, 0);
    EXPECT_GT(segundo, primeiro);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from confgetiq where confgetiqid = :0 and confgetiqle = 2 and confgetiqew = 6.5 "
                                    "and confgetiqdt is not null"),
                     segundo),
              1);

    QString texto;
    // Stands in for the A4 output: the pages are drawn to a temporary PDF and the texts drawn are
    // collected, so the test sheet can be read without a print window.
    DefinirExecutorA4([&](const QString &titulo, QPageLayout::Orientation o, const TDesenhoPaginas &desenhar) {
        EXPECT_EQ(titulo, QStringLiteral("Etiquetas"));
        QStringList textos;
        QTemporaryDir pasta;
        DesenharPaginasPDF(pasta.filePath(QStringLiteral("t.pdf")), o, desenhar, &textos);
        texto = textos.join(u'\n');
    });
    Clicar(j, "tbTestar");
    // The executor holds references to local variables of this test, so it has to be removed
    // before they go out of scope.
    DefinirExecutorA4(nullptr);
    EXPECT_EQ(texto.count(QStringLiteral("4444444444")), 6) << texto.toStdString();

    // the company's volume-label layout cannot go; another company's setting does not hold it
    for (const int empresa : {kEmpresaLayEtiq, kOutraEmpresaLayEtiq}) {
        ExecutarComando(QStringLiteral("insert into par (parcod, pardes) values (:0, 'EMPRESA ETIQUETAS') on conflict do nothing"), empresa);
        ExecutarComando(QStringLiteral("insert into emp (empparcod) values (:0) on conflict do nothing"), empresa);
        ExecutarComando(QStringLiteral("insert into conf (confempparcod) values (:0) on conflict do nothing"), empresa);
    }
    // The two layouts are crossed on purpose: the current company uses the second one and the
    // other company uses the first.
    ExecutarComando(QStringLiteral("update conf set conflaycntuetiq = :0 where confempparcod = :1"), {segundo, kEmpresaLayEtiq});
    ExecutarComando(QStringLiteral("update conf set conflaycntuetiq = :0 where confempparcod = :1"), {primeiro, kOutraEmpresaLayEtiq});
    // The first answer confirms the deletion and the second closes the message that refuses it, so
    // the layout's use is checked after the user has said yes.
    resp.responder(QStringLiteral("Sim"));
    resp.responder(QStringLiteral("OK"));
    Clicar(j, "tbExcluir");
    EXPECT_TRUE(resp.ultimoTexto().endsWith(QStringLiteral("Este layout está sendo utilizado para imprimir etiquetas!")));
    Reativar(j);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from confgetiq where confgetiqid = :0"), segundo), 1);
    j->QueryCadastro.fechar();
    j->QueryCadastro.definirParametro(0, primeiro);
    j->QueryCadastro.abrir();
    // One answer is enough this time. The first layout is in use only by the other company, so the
    // deletion goes through without a message.
    resp.responder(QStringLiteral("Sim"));
    Clicar(j, "tbExcluir");
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from confgetiq where confgetiqid = :0"), primeiro), 0);
    delete j;
}

} // namespace
