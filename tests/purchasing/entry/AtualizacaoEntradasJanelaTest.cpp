// The entry update window's data and release: the pending selection by supplier and date, the
// lot pendency and the dearer-item highlight, the release of every marked invoice, nothing
// marked, costs unchecked and "No", and an invoice another user released meanwhile named and
// not released twice.
#include "EntradaTeste.h"

#include "framework/core/Excecao.h"
#include "pricing/RotinasPreco.h"
#include "purchasing/entry/DMAtuEntr.h"
#include "purchasing/entry/FormAtuEntr.h"
#include "support/DireitosTeste.h"
#include "support/RespondedorDialogos.h"
#include "support/Usuario.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

// Checks the goods entry release at two levels: directly on TDMAtuEntr, then through
// TFormAtuEntr's buttons and grid. Both follow the same path: a TFiltroAtuEntr or the window's
// fields select invoices into Notas, the Marcada flags in that list choose among them, and the
// release turns the chosen ones from "NA" to "SA" in the database. Dialogs are answered from the
// shared RespondedorDialogos queue, so answers must be queued before the click that opens them.
// SetUp empties that queue and TearDown requires it to be used up.
class AtualizacaoEntradasJanelaTest : public EntradaTeste {
protected:
    void SetUp() override
    {
        EntradaTeste::SetUp();
        RegistrarRotinasPreco();
        RespondedorDialogos::instancia().limpar();
        ExecutarComando(QStringLiteral("update opnf set opnfbloqest = 'N' where opnfcod = 98316"));
        // Three pending invoices and one already updated ("SA"), spread over two suppliers, so
        // that the status filter and the supplier filter each have something to leave out.
        notaAtu(99880, 9831, "NA", "12");
        notaAtu(99881, 9831, "NA", "10");
        notaAtu(99882, 9832, "NA", "10");
        notaAtu(99883, 9831, "SA", "10");
        // the previous purchase cost of 99880's item was 10: it is now dearer
        ExecutarComando(QStringLiteral("insert into nfisugpr (nfisugprnfcod, nfisugprseq, nfisugprprocod, nfisugpruvecod, nfisugprcustocompraant) "
                                       "values (99880, 1, 98301, 98301, 10), (99881, 1, 98301, 98301, 10)"));
    }
    void TearDown() override
    {
        // A dialog nobody queued an answer for fails the test and its text is printed; the next
        // check catches the reverse, a queued answer that no dialog took.
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(RespondedorDialogos::instancia().pendentes(), 0);
    }
    // an entry of one 98301 item of unit cost `custo` (quantity 1, multiplier 1)
    static void notaAtu(int nfcod, int fornecedor, const char *status, const char *custo)
    {
        // The invoice number is the code less 99000, so 99881 becomes number 881, series 1. The
        // tests rely on this when they look for "881/1" and for last entry 880.
        ExecutarComando(QStringLiteral("insert into nf (nfcod, nfempparcod, nfparcod, nfnum, nfserie, nfopnfcod, nfsta, nfdtemi, nfvl, nfcadhorario) "
                                       "values (:0, 9830, :1, :2, '1', 98316, :3, current_date, :4, localtimestamp)"),
                        {nfcod, fornecedor, nfcod - 99000, QString::fromLatin1(status), QString::fromLatin1(custo)});
        // With quantity and multiplier 1, the single value :3 serves as unit price, total,
        // purchase cost and real cost alike.
        ExecutarComando(QStringLiteral("insert into nfi (nfinfcod, nfinfempparcod, nfinfparcod, nfinfnum, nfinfserie, nfiseq, nfiprocod, nfiuvecod, "
                                       "nfiqtde, nfiuvemult, nfivlunit, nfivl, nficustocompra, nficustoreal, nficadhorario) "
                                       "values (:0, 9830, :1, :2, '1', 1, 98301, 98301, 1, 1, :3, :3, :3, :3, localtimestamp)"),
                        {nfcod, fornecedor, nfcod - 99000, QString::fromLatin1(custo)});
    }
    static QString status(int nfcod) { return ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0"), nfcod)).trimmed(); }
    static QList<int> codigos(const TDMAtuEntr &dm)
    {
        QList<int> r;
        for (const auto &n : dm.Notas) r << n.Codigo;
        return r;
    }
};

TEST_F(AtualizacaoEntradasJanelaTest, SelecaoPendentesPorFornecedorEData)
{
    TDMAtuEntr dm(Empresa);
    TFiltroAtuEntr f;
    f.De = f.Ate = QDate::currentDate();
    dm.Selecionar(f);
    EXPECT_EQ(codigos(dm), (QList<int>{99881, 99880, 99882}));   // by supplier, newest first
    // Position 1 is 99880, because 99881 of the same supplier is listed before it.
    EXPECT_EQ(dm.Notas.at(1).Destaque, 1);                         // 12 against 10
    EXPECT_EQ(dm.Notas.at(0).Destaque, 0);
    f.Fornecedor = 9832;
    dm.Selecionar(f);
    EXPECT_EQ(codigos(dm), QList<int>{99882});
    // yesterday only: none; any date: all again; updated ones
    f.Fornecedor = 0;
    f.De = f.Ate = QDate::currentDate().addDays(-1);
    dm.Selecionar(f);
    EXPECT_TRUE(dm.Notas.isEmpty());
    // De and Ate still hold yesterday here, so finding 99883 also shows that QualquerData
    // overrides the date range.
    f.QualquerData = true;
    f.Pendentes = false;
    dm.Selecionar(f);
    EXPECT_EQ(codigos(dm), QList<int>{99883});
    // an item dearer than before is red, one cheaper green
    const auto itens = dm.Itens(99880);
    ASSERT_EQ(itens.size(), 1);
    EXPECT_EQ(itens.first().Comparacao(), 1);
    EXPECT_EQ(itens.first().CustoCompra, Decimal(12));
    // The variation is a percentage of the previous cost: (12 - 10) / 10 = 20%.
    EXPECT_EQ(itens.first().VariacaoCusto, Decimal(20));
    // a lot-controlled item without its lots: gray
    ExecutarComando(QStringLiteral("update est set estusacontrolelote = 'S' where estprocod = 98301 and estempparcod = 9830"));
    f.Pendentes = true;
    dm.Selecionar(f);
    // Every invoice of the fixture holds product 98301, so whichever comes first must carry the
    // pendency.
    EXPECT_TRUE(dm.Notas.first().PendenciaLote);
}

TEST_F(AtualizacaoEntradasJanelaTest, LiberaAsMarcadasENomeiaAsLiberadasPorOutro)
{
    TDMAtuEntr dm(Empresa);
    TFiltroAtuEntr f;
    f.QualquerData = true;
    // Keeps 99882 out of the list, which is why it must still be "NA" at the end although every
    // listed invoice gets marked.
    f.Fornecedor = 9831;
    dm.Selecionar(f);
    // Nothing is marked yet, so the call must throw; ADD_FAILURE is reached only if it returns.
    try {
        dm.Liberar(true);
        ADD_FAILURE();
    } catch (const Excecao &e) {
        EXPECT_EQ(e.mensagem(), QStringLiteral("Marque as entradas que serão liberadas."));
    }
    for (auto &n : dm.Notas) n.Marcada = true;
    // another user released 99881 after this list was read
    ExecutarComando(QStringLiteral("update nf set nfsta = 'SA' where nfcod = 99881"));
    // The list in memory still shows 99881 as pending, so Liberar can only learn of the other
    // release from the database. It returns such invoices instead of throwing, and still releases
    // the rest.
    const auto puladas = dm.Liberar(true);
    ASSERT_EQ(puladas.size(), 1);
    EXPECT_EQ(puladas.first().Codigo, 99881);
    EXPECT_TRUE(TDMAtuEntr::MensagemNaoLiberadas(puladas).endsWith(QStringLiteral("\r\n881/1")));
    EXPECT_EQ(status(99880), QStringLiteral("SA"));
    EXPECT_EQ(status(99882), QStringLiteral("NA"));
    // released once: one last entry written for 99880 only
    EXPECT_EQ(Contar(QStringLiteral("select estnfultentr from est where estprocod = 98301 and estempparcod = 9830")), 880);
}

TEST_F(AtualizacaoEntradasJanelaTest, NotaExcluidaEntreAsMarcadasRecusa)
{
    TDMAtuEntr dm(Empresa);
    TFiltroAtuEntr f;
    f.QualquerData = true;
    dm.Selecionar(f);
    for (auto &n : dm.Notas) n.Marcada = true;
    // Only the copy in memory changes; the database row stays "NA". The refusal therefore comes
    // from the status held in the list.
    dm.Notas.last().Status = QStringLiteral("EX");   // the second, not the first
    EXPECT_THROW(dm.Liberar(true), Excecao);
    // 99880 stands before the refused invoice in the list, so its unchanged status shows that one
    // bad invoice stops the whole batch, not just itself.
    EXPECT_EQ(status(99880), QStringLiteral("NA"));
}

TEST_F(AtualizacaoEntradasJanelaTest, JanelaLiberaDuasDoFornecedor)
{
    auto &r = RespondedorDialogos::instancia();
    UsuarioLogado = QStringLiteral("atu98");
    ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('atu98', '', 9834) on conflict do nothing"));
    // The rights are granted under the same key that definirChaveMenu gives the window, and before
    // it is shown, since the buttons' enabled state is checked right after.
    DarDireitos(UsuarioLogado, QStringLiteral("formatuentr"), true, true, true);
    auto *f = new TFormAtuEntr;
    f->definirChaveMenu(QStringLiteral("formatuentr"));
    f->show();
    EXPECT_TRUE(f->tbLiberar->isEnabled());
    EXPECT_TRUE(f->tbSugestao->isEnabled());
    // nothing selected nor marked
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    r.responder(QStringLiteral("OK"));
    f->tbLiberar->click();
    // All the dialog texts are joined because the wanted message need not be the last one shown.
    EXPECT_TRUE(r.textos().join(u'|').contains(QStringLiteral("Marque as entradas que serão liberadas."))) << r.textos().join(u'|').toStdString();
    r.limpar();
    f->cbQualquerdata->setChecked(true);
    f->EditForCod->setText(QStringLiteral("9831"));
    f->tbSelecionar->click();
    // An assertion that stops the test, as the following lines index rows 0 and 1.
    ASSERT_EQ(f->DM().Notas.size(), 2);
    f->MarcarNota(0, true);
    f->MarcarNota(1, true);
    // costs unchecked and "No": nothing happens, the marks stay
    f->cbAtualizarCustos->setChecked(false);
    // Queued first because click() returns only after the release has run its dialogs.
    r.responder(QStringLiteral("Não"));
    f->tbLiberar->click();
    EXPECT_TRUE(f->DM().Notas.at(0).Marcada);
    EXPECT_EQ(status(99880), QStringLiteral("NA"));
    // The marks kept after the "No" are used as they are; nothing is marked again before this
    // second attempt.
    f->cbAtualizarCustos->setChecked(true);
    r.responder(QStringLiteral("Sim"));
    r.responder(QStringLiteral("OK"));
    f->tbLiberar->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Estoque liberado!"))) << r.ultimoTexto().toStdString();
    EXPECT_EQ(status(99880), QStringLiteral("SA"));
    EXPECT_EQ(status(99881), QStringLiteral("SA"));
    EXPECT_EQ(status(99882), QStringLiteral("NA"));
    // A successful release also clears the supplier field.
    EXPECT_TRUE(f->EditForCod->text().isEmpty());
    // "Atualizado": no release, the report still
    f->rbAtualizado->setChecked(true);
    EXPECT_FALSE(f->tbLiberar->isEnabled());
    EXPECT_TRUE(f->tbSugestao->isEnabled());
    r.responder(QStringLiteral("OK"));
    f->tbSugestao->click();
    EXPECT_TRUE(r.ultimoTexto().endsWith(QStringLiteral("Selecione ao menos uma entrada.")));
    f->close();
}

// The mark column as the user works it: a double click or Space flips a note once, the
// title marks them all and then none.
TEST_F(AtualizacaoEntradasJanelaTest, DuploCliqueEEspacoMarcamUmaVez)
{
    UsuarioLogado = QStringLiteral("atu98");
    ExecutarComando(QStringLiteral("insert into usu (usulogin, ususenha, usufunparcod) values ('atu98', '', 9834) on conflict do nothing"));
    DarDireitos(UsuarioLogado, QStringLiteral("formatuentr"), true, true, true);
    auto *f = new TFormAtuEntr;
    f->definirChaveMenu(QStringLiteral("formatuentr"));
    Usuario u(f);
    // The caption may carry the "&" of its keyboard shortcut, which is removed to get the label as
    // the user reads it.
    u.clicar(f->cbQualquerdata->text().remove(u'&'));
    u.preencher(QStringLiteral("EditForCod"), QStringLiteral("9831"));
    u.clicar(QStringLiteral("tbSelecionar"));
    ASSERT_EQ(u.linhas(QStringLiteral("DBGridFornNF")), 2);
    const QString grade = QStringLiteral("DBGridFornNF");
    // Puts the mark cells of both rows before the slash and the Marcada flags after it, so grid
    // and data are compared together: "X|/10" means only row 0 is marked, in both.
    auto marcas = [&] {
        return u.celula(grade, 0, 0) + u'|' + u.celula(grade, 1, 0) + u'/' + QString::number(f->DM().Notas.at(0).Marcada) +
               QString::number(f->DM().Notas.at(1).Marcada);
    };
    u.duploCliqueCelula(grade, 0, 2);
    EXPECT_EQ(marcas(), QStringLiteral("X|/10"));
    u.espacoNaCelula(grade, 1, 3);
    EXPECT_EQ(marcas(), QStringLiteral("X|X/11"));
    // This time on the mark column itself, where a click and a double click could each flip the
    // mark. Two flips would leave row 0 at "X"; a single one clears it.
    u.duploCliqueCelula(grade, 0, 0);
    EXPECT_EQ(marcas(), QStringLiteral("|X/01"));
    const QHeaderView *titulo = f->DBGridFornNF->horizontalHeader();
    // The middle of the first column's title, in the coordinates of the header's viewport, which
    // is the widget that receives the click.
    const QPoint ponto(titulo->sectionViewportPosition(0) + titulo->sectionSize(0) / 2, titulo->height() / 2);
    QTest::mouseClick(titulo->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
    // Starting from one marked and one unmarked row, the title marks both rather than inverting
    // each; only when all are marked does the next click clear them.
    EXPECT_EQ(marcas(), QStringLiteral("X|X/11"));
    QTest::mouseClick(titulo->viewport(), Qt::LeftButton, Qt::NoModifier, ponto);
    EXPECT_EQ(marcas(), QStringLiteral("|/00"));
    f->close();
}

} // namespace
