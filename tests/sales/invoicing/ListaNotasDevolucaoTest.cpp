/*
 * Checks the list of invoices open to a return, first as a query and then through its dialog. A
 * case fills a TFiltroListaNF, MontarListaNF turns it into SQL text with bound values, and
 * Listadas compares the codes read back. The rule that accepts or refuses a chosen invoice is
 * called directly through AceitarNotaListaNF and again through TFormLNF. DevolverTudo writes a
 * return straight into the tables and needs the operations that SetUp adds. Dialog answers are
 * queued before the action that opens the dialog.
 */
#include "CancelamentoNotaTeste.h"

#include "framework/data/Campo.h"
#include "framework/data/DataSet.h"
#include "framework/search/PadraoPesquisa.h"
#include "sales/invoicing/FormLNF.h"
#include "sales/invoicing/ListaNotasDevolucao.h"
#include "support/EscolhaPesquisa.h"

#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QSet>

namespace {

class ListaNotasDevolucaoTest : public BaseCancelamento {
protected:
    // nfcod of every invoice the list gives
    static QSet<int> Listadas(const TFiltroListaNF &f)
    {
        // The result is a set, so order is ignored and an invoice that came back twice would count
        // once. Where the number of rows matters, the tests ask the dialog's query for it.
        const TConsultaMontada c = MontarListaNF(f);
        auto q = AbrirConsulta(c.sql, QVariant(c.parametros));
        QSet<int> r;
        for (q->primeiro(); !q->eof(); q->proximo()) r << q->inteiro(QStringLiteral("nfcod"));
        return r;
    }
    static TFiltroListaNF Filtro(QChar modo)
    {
        // Only the mode and the company are filled in. The other filters keep their defaults, so
        // each case adds one restriction at a time.
        TFiltroListaNF f;
        f.modo = modo;
        f.empresa = Empresa;
        return f;
    }
    // A return of every unit of the sale invoice (the returned quantities count while it is not "EX").
    static int DevolverTudo(int venda)
    {
        // The bound value links the return to its sale through nfdevolnfcod, and "returning" hands
        // back the generated code for the items. Partner 901 matters later: a supplier filter for
        // 902 must leave this invoice out.
        const int dev = ValorInteiro(SelecionarValor(QStringLiteral(
            "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod, nfdevolnfcod) "
            "values (nextval('nf_nfcod_seq'), 900, 901, 555, '9', 'FT', 9060, :0) returning nfcod"), venda));
        // Here :0 is the new return and :1 the sale copied from. With the two values swapped, the
        // select would read the return, which has no items yet, and copy nothing.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfiprocod, nfiuvecod, nfiqtde) select :0, nfiprocod, nfiuvecod, nfiqtde "
                                       "from nfi where nfinfcod = :1"),
                        {dev, venda});
        return dev;
    }
    void SetUp() override
    {
        BaseCancelamento::SetUp();
        // Both operations are entries (nature 'E') and differ in opnftopnfcod. Mode "F" is
        // expected to list invoices of either one, mode "L" only the one made with 9060.
        ExecutarComando(QStringLiteral("insert into opnf (opnfcod, opnfdes, opnfnat, opnfsta, opnfesp, opnftopnfcod) values "
                                       "(9060, 'DEVOLUCAO DE VENDA', 'E', 'GC', 'NF', 'DC'), (9061, 'COMPRA', 'E', 'GC', 'NF', 'CO')"));
    }
};

TEST_F(ListaNotasDevolucaoTest, ModosListamCadaTipoEADevolvidaNaoEAceita)
{
    // In spite of its name, parcial never gets a return. It stays whole and serves as the invoice
    // that can still be chosen.
    const int devolvida = Faturar(92001);
    const int semNFe = Faturar(92002);
    const int parcial = Faturar(92003);
    ExecutarComando(QStringLiteral("delete from nfe where nfenfcod = :0"), semNFe);
    const int retorno = DevolverTudo(devolvida);
    const int compra = ValorInteiro(SelecionarValor(QStringLiteral(
        "insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfsta, nfopnfcod) values "
        "(nextval('nf_nfcod_seq'), 900, 902, 8001, '1', 'FT', 9061) returning nfcod")));

    // sale invoices with an NF-e row, returned or not; the return invoices; the entry invoices
    EXPECT_EQ(Listadas(Filtro(QLatin1Char('N'))), (QSet<int>{devolvida, parcial}));
    EXPECT_EQ(Listadas(Filtro(QLatin1Char('L'))), (QSet<int>{retorno}));
    // the entry invoices of every kind but "DB", "TR" and "AJ": narrowed to one supplier by the caller
    auto f = Filtro(QLatin1Char('F'));
    // The purchase has no nfi rows and is still expected, so the entry list must not depend on
    // items.
    EXPECT_EQ(Listadas(f), (QSet<int>{compra, retorno}));
    f.adicional = FiltroFornecedorListaNF(902);
    EXPECT_EQ(Listadas(f), (QSet<int>{compra}));
    // The supplier filter is still in f and gave exactly this invoice a moment ago, so an empty
    // list can only come from the status 'NA'.
    ExecutarComando(QStringLiteral("update nf set nfsta = 'NA' where nfcod = :0"), compra);
    EXPECT_TRUE(Listadas(f).isEmpty());

    // the returned one is listed but refused; the other can be chosen; mode "N" asks Total/Parcial
    EXPECT_EQ(MensagemRecusa([&] { AceitarNotaListaNF(QLatin1Char('N'), 1, devolvida); }),
              QStringLiteral("Esta nota já foi devolvida completamente."));
    // The second argument is the Total/Parcial choice. -1 means that none was made and is refused
    // even though this invoice has units left; 0 and 1 are valid choices.
    EXPECT_EQ(MensagemRecusa([&] { AceitarNotaListaNF(QLatin1Char('N'), -1, parcial); }), QStringLiteral("Selecione Devolução Total/Parcial"));
    EXPECT_TRUE(AceitarNotaListaNF(QLatin1Char('N'), 0, parcial));
    EXPECT_EQ(QtdeRestanteNotaListaNF(parcial), Decimal(5));
    // a cancelled return gives its quantities back
    ExecutarComando(QStringLiteral("update nf set nfsta = 'EX' where nfcod = :0"), retorno);
    // These are the arguments refused above. Only the status of the return changed in between, so
    // the check has to look at the returns again on each call.
    EXPECT_TRUE(AceitarNotaListaNF(QLatin1Char('N'), 1, devolvida));
}

TEST_F(ListaNotasDevolucaoTest, CarregamentoEBuscaSoComValoresLigados)
{
    const int nota = Faturar(92011);
    ExecutarComando(QStringLiteral("update nf set nfcarcod = 77 where nfcod = :0"), nota);
    auto f = Filtro(QLatin1Char('N'));
    // The loading is compared as a number: "0077" must find nfcarcod 77.
    f.carregamento = QStringLiteral("0077");
    EXPECT_EQ(Listadas(f), (QSet<int>{nota}));
    f.carregamento = QStringLiteral("78");
    EXPECT_TRUE(Listadas(f).isEmpty());
    // The refusal comes from MontarListaNF itself, before any query is opened. "-1" would convert
    // to an integer, yet it is refused because only digits are accepted.
    for (const char *ruim : {"77 or 1=1", "7a", "-1"}) {
        f.carregamento = QString::fromLatin1(ruim);
        EXPECT_EQ(MensagemRecusa([&] { MontarListaNF(f); }), QStringLiteral("Informe somente números no carregamento.")) << ruim;
    }
    // The last bad value must go, or it would be refused again before the search is reached.
    f.carregamento.clear();
    f.colunaBusca = QStringLiteral("pardes");
    f.busca = PadraoPesquisa(QStringLiteral("CLIENTE AGUA"), true, QStringLiteral("pardes"));
    EXPECT_TRUE(Listadas(f).isEmpty());   // the name has "ÁGUA"
    f.busca = PadraoPesquisa(QStringLiteral("CLIENTE"), true, QStringLiteral("pardes"));
    EXPECT_EQ(Listadas(f), (QSet<int>{nota}));
    // A column name cannot be a bound value, so an unacceptable one has to be refused while the
    // SQL is built. The wording of the message is left open.
    f.colunaBusca = QStringLiteral("nfnum; drop table nf");
    EXPECT_FALSE(MensagemRecusa([&] { MontarListaNF(f); }).isEmpty());
}

TEST_F(ListaNotasDevolucaoTest, JanelaRecusaNotaDevolvidaEFicaAberta)
{
    const int devolvida = Faturar(92021);
    DevolverTudo(devolvida);
    TFormLNF j;
    j.Modo = QLatin1Char('N');
    j.Preparar();
    EXPECT_EQ(j.windowTitle(), QStringLiteral("Lançamento de Devolução de Nota Fiscal"));
    ASSERT_FALSE(j.QueryNF().vazio());
    EXPECT_EQ(j.QueryNF().campo(QStringLiteral("nfcod")).inteiro(), devolvida);
    EXPECT_FALSE(j.QueryNFItens().vazio());
    // The message box opens inside Aceitar, so its answer has to be waiting beforehand.
    RespondedorDialogos::instancia().responder(QStringLiteral("OK"));
    j.Aceitar();
    EXPECT_TRUE(RespondedorDialogos::instancia().ultimoTexto().endsWith(QStringLiteral("Esta nota já foi devolvida completamente.")))
        << RespondedorDialogos::instancia().ultimoTexto().toStdString();
    EXPECT_EQ(j.result(), 0);   // not accepted: the dialog goes on
    // mode "L" clears the Total/Parcial choice
    TFormLNF l;
    l.Modo = QLatin1Char('L');
    l.Preparar();
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Listando Notas Fiscais de Devolução"));
    EXPECT_EQ(l.Devolucao(), -1);
    EXPECT_EQ(l.QueryNF().quantidadeRegistros(), 1);
}

// "Listagem de Carregamentos" (the button, or a space in the code) puts the loading chosen into
// the edit, describes it and lists its invoices; a click on a title looks a value up in it.
TEST_F(ListaNotasDevolucaoTest, ListagemDeCarregamentosEBuscaPeloTitulo)
{
    // loadings are listed by their sale invoices
    ExecutarComando(QStringLiteral("update opnf set opnftopnfcod = 'VE' where opnfcod = 9001"));
    const int nota = Faturar(92031);
    const int outra = Faturar(92032);
    CriarCarregamento(95031);
    ExecutarComando(QStringLiteral("update car set carsta = 'FT' where carcod = 95031"));
    ExecutarComando(QStringLiteral("update nf set nfcarcod = 95031 where nfcod = :0"), nota);
    auto &r = RespondedorDialogos::instancia();
    // Both ways of opening the list must end alike. Each pass has its own dialog, so the first
    // choice cannot carry over to the second.
    for (bool espaco : {false, true}) {
        TFormLNF j;
        j.Modo = QLatin1Char('N');
        j.Preparar();
        EXPECT_EQ(j.BotaoListaCarregamento->toolTip(), QStringLiteral("Listagem de Carregamentos"));
        ASSERT_EQ(j.QueryNF().quantidadeRegistros(), 2);
        r.limpar();
        r.responderCom(EscolherNaLista(QStringLiteral("95031"), 0));
        if (espaco) {
            j.EditCarCod->setFocus();
            QTest::keyClick(j.EditCarCod, Qt::Key_Space);
        } else {
            j.BotaoListaCarregamento->click();
        }
        EXPECT_EQ(j.EditCarCod->text(), QStringLiteral("95031")) << espaco;
        ASSERT_EQ(j.QueryNF().quantidadeRegistros(), 1) << espaco;
        EXPECT_EQ(j.QueryNF().campo(QStringLiteral("nfcod")).inteiro(), nota);
    }
    // the title search: the other invoice's number
    TFormLNF j;
    j.Modo = QLatin1Char('N');
    j.Preparar();
    int coluna = -1;
    // The column is found by its visible title and not by a fixed position. If the title is
    // missing, coluna stays -1 and the assertion stops the test before the index is used.
    for (int c = 0; c < j.DBGridNF->model()->columnCount(); ++c)
        if (j.DBGridNF->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QStringLiteral("Número")) coluna = c;
    ASSERT_GE(coluna, 0);
    const QString numero = ValorTexto(SelecionarValor(QStringLiteral("select nfnum::text from nf where nfcod = :0"), outra));
    r.limpar();
    r.responderCom([numero](QWidget *d) {
        auto *caixa = qobject_cast<QInputDialog *>(d);
        ASSERT_TRUE(caixa);
        caixa->setTextValue(numero);
        caixa->accept();
    });
    // The signal is emitted directly, which runs the title search without a mouse position. The
    // search moves the current cell to the row found, in the column that was clicked.
    emit j.DBGridNF->horizontalHeader()->sectionClicked(coluna);
    EXPECT_EQ(j.QueryNF().campo(QStringLiteral("nfcod")).inteiro(), outra);
    EXPECT_EQ(j.DBGridNF->currentIndex().column(), coluna);
}

} // namespace
